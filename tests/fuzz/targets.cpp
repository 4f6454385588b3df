/*
 * Holds the fuzz targets, functions that take arbitrary bytes, pass them to one of the game's
 * readers and check promises about the result. Input that a reader refuses is no failure; a broken
 * promise is, and Require() throws for it. Most targets write what was read and read it again, so
 * the writers are tested along with the readers. The answer and cache targets share Client, which
 * also carries the cache over a simulated restart. Targets() hands the table to the fuzzer and to
 * the corpus test.
 */
#include "fuzz/targets.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "ads/xpromo/controls/touch_counter_recorder.h"
#include "ads/xpromo/stages/page_messages.h"
#include "backend/cache/cache_files.h"
#include "backend/cache/cache_serializer.h"
#include "backend/cache/response_object_handler.h"
#include "backend/client/answer.h"
#include "backend/client/server.h"
#include "backend/json/json.h"
#include "core/save_data/buckets.h"
#include "core/save_data/save_data_manager.h"
#include "core/utils/json_serializer.h"
#include "engine/engine.h"
#include "engine/scene/scene_object.h"
#include "gameplay_kit/ghosts/ghost_player.h"
#include "platform/clock.h"
#include "platform/flat_json.h"
#include "platform/preferences.h"
#include "platform/service.h"

namespace fuzz {

using namespace VNCore;
using namespace VNServer::Server;
using Utils::JsonSerializer;
namespace Json = VNServer::Json;

namespace {

// The promise completes the sentence in the message, so it is worded as a statement that should
// hold.
void Require(bool holds, const char* promise) {
    if (!holds) throw std::logic_error(std::string("it is not true that ") + promise);
}

void SaveJson(std::string_view bytes) {
    // This overload takes the input as binary data. Its result is not looked at; the call only has
    // to return.
    JsonSerializer::JsonDecode(std::as_bytes(std::span(bytes)));
    const Value value = JsonSerializer::JsonDecode(bytes);
    const auto compact = JsonSerializer::JsonEncode(value);
    const auto pretty = JsonSerializer::JsonEncode(value, true);
    Require(compact && pretty, "what was read can be written");
    // The two texts differ only in layout, so they must decode to equal values.
    Require(JsonSerializer::JsonDecode(*compact) == JsonSerializer::JsonDecode(*pretty), "layout changes no value");

    // Buckets keep their lists as texts, and trust any text to come back.
    const Value text = JsonSerializer::JsonDecode(JsonSerializer::JsonEncode(List{bytes}).value());
    Require(text.Is<List>() && text.As<List>()->size() == 1, "any text can be saved");
}

void BackendJson(std::string_view bytes) {
    // As with the binary form above, this reader only has to cope with the input.
    Json::DecodeAsset(bytes);
    Require(Json::Decode(Json::Encode(bytes)).has_value(), "any text can be sent");
    const auto value = Json::Decode(bytes);
    if (!value) return;
    const std::string text = Json::Encode(*value);
    Require(std::ranges::all_of(text, [](unsigned char byte) { return byte < 128; }), "the text is ASCII");
    const auto again = Json::Decode(text);
    // Texts are compared instead of values, because a signature covers the exact bytes.
    Require(again && Json::Encode(*again) == text, "a text that was signed is written the same again");
}

// BackendAnswer() and AskAgain() both use this, so the second request matches the one whose answer
// was cached.
Request ProductsRequest() {
    return {.endpoint = "products", .cacheToDisk = true};
}

/// Has a player, so that requests are queued; but it never sends them, and touches no file.
struct Client {
    Client() { server.AuthDetails().authPlayerId = "player"; }

    /// Asks as the game does, so that whatever was cached is found and handed over.
    void AskAgain() {
        const auto read = [](const Response& response) {
            // The hits are thrown away; turning the cached data into documents is what is being
            // tried.
            response->GetHits<VNServer::Requests::ServerObjectDocument>();
        };
        server.QueueRequest(ProductsRequest(), "", {}, read, read);
        server.QueueRequest({.endpoint = "games-settings", .cacheObjectIDs = {"settings"}}, "", {}, read, read);
    }

    /// Writes the cache as a pause does, and reads it as the next start does.
    void Restart() {
        const auto content = server.GetServerCache().TakeSnapshot().Encode();
        if (!content) return;
        const auto snapshot = CacheSerializer::Decode(*content);
        Require(snapshot.has_value(), "a cache that was written can be read");
        // A new client starts with nothing cached, so what it hands over can only come from the
        // snapshot.
        Client next;
        next.server.GetServerCache().ReadInSnapshot(*snapshot);
        next.AskAgain();
    }

    VNServer::Server::Server server;
};

void BackendAnswer(std::string_view bytes) {
    Answer answer{.httpStatus = 200, .bodyText = std::string(bytes)};
    answer.DecodeBody();
    // Any other body is tried as the inner text, which spares the fuzzer its quoting.
    if (!answer.HasResponse() && !answer.body.Contains("message")) answer.body = {{"response", bytes}};
    if (answer.HasResponse()) answer.DecodeResponse();

    Client client;
    // Both callbacks raise the same counter, so a caller that hears twice, or of success and
    // failure alike, shows up as 2.
    int outcomes = 0;
    const std::string key = client.server.QueueRequest(
        ProductsRequest(), "", [&](const Table&) { ++outcomes; }, [&](const Response&) { ++outcomes; });
    // The client sends nothing by itself, so the request is still in the queue and can be found by
    // its key.
    client.server.DeliverAnswer(answer, **client.server.GetRequestQueue().Find(key));
    // An answer may freeze all requests, and then neither callback is called.
    Require(outcomes == (client.server.GetRequestsFrozen() ? 0 : 1), "the caller hears once");
    client.AskAgain();
    client.Restart();
}

void CacheFile(std::string_view bytes) {
    // No mutation gets past the frame's checksum, so the bytes are also tried as its content.
    const auto snapshot = CacheSerializer::Decode(CacheFiles::Unframe(bytes).value_or(std::string(bytes)));
    if (!snapshot) return;
    Client client;
    client.server.GetServerCache().ReadInSnapshot(*snapshot);
    client.AskAgain();
    client.Restart();
}

void BucketRecord(std::string_view bytes) {
    using SaveData::BucketGameCore;
    constexpr const char* KEY = BucketGameCore::LEVEL_INDEX;
    auto& preferences = platform::Service<platform::Preferences>();
    // The bytes are planted as the bucket's stored text, which the manager below then loads like
    // an earlier save.
    preferences.SetString(BucketGameCore().GetBucketKey(), std::string(bytes));
    SaveData::SaveDataManager saved;
    saved.Initialise(nullptr);
    // One entry is read as every type in turn, whatever it really holds. The list and the
    // dictionary are stored again, so that what was read also passes through the writer.
    saved.GetInt(KEY, "", 0);
    saved.GetFloat(KEY, "", 0);
    saved.GetLong(KEY, "", 0);
    saved.SetList(KEY, "list", saved.GetList(KEY, ""));
    saved.SetDictionary(KEY, "dictionary", saved.GetDictionary(KEY, ""));
    saved.SetInt(BucketGameCore::STAGE_INDEX, "", 7);
    saved.SaveToDisk();

    BucketGameCore next;
    next.LoadFromDisk();
    // A new bucket reads the save back. The 7 can be there only if the planted entries did not
    // stop it from being written.
    Require(next.GetData().Get(BucketGameCore::STAGE_INDEX) == Value(7), "no entry can spoil the next save");
    // The preferences are a service that outlives this call, so they are cleared for the next
    // input.
    preferences.DeleteAll();
}

void PreferencesFile(std::string_view bytes) {
    using nlohmann::json;
    const platform::FlatObject object = platform::ReadFlatObject(bytes);
    json whole = json::object();
    for (const auto& [key, value] : object.entries) {
        whole[key] = std::visit([](const auto& held) { return json(held); }, value);
    }
    // The strict writer throws on a text that is not UTF-8: only damaged entries may hold one, and they are set aside.
    const std::string written = whole.dump(2);
    const platform::FlatObject again = platform::ReadFlatObject(written);
    Require(again.IsWhole() && again.entries.size() == object.entries.size(), "what was read is written whole");
    for (const auto& [key, value] : again.entries) {
        Require(whole.at(key) == std::visit([](const auto& held) { return json(held); }, value),
                "what was read is written and read the same");
    }

    // What a strict reader takes as a flat object of texts and numbers is taken whole.
    const json strict = json::parse(bytes, nullptr, false);
    const bool isFlat = strict.is_object() && std::ranges::all_of(strict.items(), [](const auto& entry) {
                            return entry.value().is_string() || entry.value().is_number();
                        });
    // The parser keeps one entry for a repeated key, so {"a": 1, "a": 2} has size 1 here, and the
    // lenient reader must come to the same count.
    if (isFlat) Require(object.IsWhole() && object.entries.size() == strict.size(), "a sound file loses nothing");
}

struct Rider final : VNGameplay::IGhostPlayerInterface, engine::Tracked {
    void SetRecordData(const engine::Vec3&, const engine::Quat&) override {}
    // Events are the bits of a 32-bit mask, so their numbers run from 0 to 31.
    void TriggerEvent(int eventNumber) override { Require(eventNumber >= 0 && eventNumber < 32, "an event is a bit"); }
    void Finish() override {}
    bool IsMoving() const override { return true; }
    float RubberbandingValue() const override { return 1; }
};

void GhostFile(std::string_view bytes) {
    using VNGameplay::GhostData;
    const auto ghost = GhostData::FromBytes(bytes);
    if (!ghost) return;
    const auto again = GhostData::FromBytes(ghost->ToBytes());
    Require(again && again->frames.size() == ghost->frames.size(), "a ghost that was written can be read");

    Rider rider;
    engine::SceneObject& object = engine::SceneObject::Create("Ghost");
    auto& player = object.AddComponent<VNGameplay::GhostPlayer>();
    player.RegisterAiController(rider);
    player.StartPlayback(std::make_shared<GhostData>(*ghost));
    for (int frame = 0; frame < 3; ++frame) {
        // The cast is to a reference, so it throws if the clock in use is not the stepped one.
        // Three rounds play 0.15 seconds of the ghost.
        dynamic_cast<platform::SteppedClock&>(platform::Service<platform::Clock>()).Advance(0.05);
        engine::Engine::RunFrame(engine::Engine::Draw::NO);
    }
    // The object goes at once, while the rider that its player refers to still exists and before
    // the next input starts.
    object.DestroyNow();
}

void PageMessage(std::string_view bytes) {
    if (const auto message = VNXPromo::UI::PageMessage::Parse(bytes)) {
        TouchCounterRecorder().UpdateCounter(static_cast<float>(message->x), static_cast<float>(message->y));
    }
    const std::string literal = VNXPromo::UI::JavaScriptString(bytes);
    // The search starts behind the opening quote, so the first special character it meets must be
    // the closing quote. That quote must not follow a backslash, which also rules out writing a
    // final backslash doubled, as '\\' ends the same way.
    Require(literal.find_first_of("'\"<\r\n", 1) == literal.size() - 1 && !literal.ends_with("\\'"),
            "nothing breaks out of a script's string");
}

// A name here is also the fuzzer's option, as in --cache, and the name of the corpus folder, so
// all three change together.
constexpr Target TARGETS[] = {
    {"save_json", &SaveJson},       {"backend_json", &BackendJson},    {"answer", &BackendAnswer},
    {"cache", &CacheFile},          {"bucket", &BucketRecord},         {"ghost", &GhostFile},
    {"page_message", &PageMessage}, {"preferences", &PreferencesFile},
};

}  // namespace

// The table is static, so main.cpp can keep a pointer to an entry.
std::span<const Target> Targets() {
    return TARGETS;
}

}  // namespace fuzz
