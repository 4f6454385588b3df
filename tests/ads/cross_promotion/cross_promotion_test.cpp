/*
 * Builds the scripted cross-promotion answer and boots the framework on it. Serve turns places and
 * ads into backend records, with locations as helper objects and ads as hits. BootWith serves
 * before booting, while Refetch serves a newer revision and then makes the manager ask again.
 * Tests reach the results through Manager, Display and At.
 */
#include "ads/cross_promotion/cross_promotion_test.h"

#include <stdexcept>

#include "backend/records/player.h"
#include "backend/server_events.h"
#include "core/utils/json_serializer.h"
#include "engine/assets/resources.h"
#include "local_backend/local_backend.h"

namespace test {

using namespace VNCore;

namespace {

constexpr auto RED_PICTURE = R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4">
                                  <rect width="4" height="4" fill="#FF0000"/></svg>)";

Table Record(const std::string& type, const std::string& id, std::int64_t revision, Table fields,
             const Table& changes) {
    fields.Set("object_type", type);
    fields.Set("object_id", id);
    fields.Set("updated_on", revision);
    // Laid last, so a test can replace any member, even the type or the id set above.
    for (const auto& [key, value] : changes) fields.Set(key, value);
    return fields;
}

}  // namespace

CrossPromotionTest::CrossPromotionTest() {
    // A test has to script the answer before the framework boots and asks for it.
    m_bootAtOnce = false;
    m_setup.config = R"({"backend": {"contentUrl": "https://cdn.test"}})";
}

void CrossPromotionTest::Serve(const std::vector<Place>& places) {
    Table hits;
    Table helpers;
    for (const Place& place : places) {
        const Table rules{{"name", place.name}, {"show_ads", true}, {"custom_settings", place.customSettings}};
        helpers.Set(place.name, Record("cross_promotion_location", place.name, m_revision, rules, place.changes));
        for (const Ad& ad : place.ads) {
            // The picture's path is relative and is completed with the contentUrl above, while the
            // video and the link are whole addresses.
            const Table usual{{"name", ad.name},
                              {"location_id", place.name},
                              {"video_url", "https://cdn.test/v/" + ad.name + ".mp4"},
                              {"backup_image_url", "i/" + ad.name + ".png"},
                              {"actioned_url", "https://store.test/" + ad.name}};
            // Includes the place, so an ad "a" in both Ambient and Banner makes two records,
            // Ambient_a and Banner_a.
            const std::string id = place.name + "_" + ad.name;
            hits.Set(id, Record("cross_promotion_ad", id, m_revision, usual, ad.changes));
        }
    }

    using local_backend::LocalBackend;
    const auto resources = Utils::JsonSerializer::JsonEncode(Table{{"hits", hits}, {"helper_objects", helpers}});
    // Cleared first, so that an answer scripted earlier does not remain beside the new one.
    platform::Service<LocalBackend>().ClearScripts();
    platform::Service<LocalBackend>().ScriptResources("cross-promotion", resources.value(), LocalBackend::ALWAYS);
}

void CrossPromotionTest::ServeVideos() {
    // One real film answers for each video address under v/, whatever the ad's name.
    Network().On("cdn.test/v/", 200, engine::Resources::ReadFile("Content/cross-promotion/sock-sleuth").value().bytes);
}

void CrossPromotionTest::BootWith(const std::vector<Place>& places) {
    // Set before Boot, since pictures are downloaded as soon as the answer is in.
    Network().On("cdn.test/i/", 200, RED_PICTURE);
    Serve(places);
    Boot();
    FinishLoading();
    Step(2);
}

void CrossPromotionTest::Refetch(const std::vector<Place>& places) {
    // Raised before Serve, which stamps it into the records: the first answer has 1, the next 2.
    // With an equal revision the cached records would stay.
    ++m_revision;
    Serve(places);
    // The player is blank; the event alone causes the fetch.
    VNServer::Events::ServerEvents::SendNewPlayerEvent(VNServer::Requests::Player());
    Step(2);
}

VNCrossPromotion::CrossPromotion::CrossPromotionManager& CrossPromotionTest::Manager() {
    return Arbor::CrossPromotion()->Manager();
}

VNCrossPromotion::CrossPromotion::CrossPromotionDisplay& CrossPromotionTest::Display() {
    return Arbor::CrossPromotion()->Display();
}

CrossPromotionTest::Location& CrossPromotionTest::At(const std::string& name) {
    Location* location = Manager().GetLocationSettings(name);
    // Stops the test with the name of the place, where returning a reference through null would be
    // undefined.
    if (!location) throw std::runtime_error("there is no location " + name);
    return *location;
}

}  // namespace test
