/*
 * Turns a test's campaigns into the catalogue that the backend serves, and turns recorded events,
 * opened links and loaded plug-ins into values that are easy to compare. Serve and AddContent
 * replace resources by name, so they have to run before the client fetches them.
 */
#include "xpromo/xpromo_test.h"

#include <dlfcn.h>

#include "platform/desktop/machine.h"

namespace test {

using VNCore::List;
using VNCore::Table;

// Each campaign gives one creative and as many slots as it asks for, joined by the creative's id.
// Unset timers go out as -1.
void XPromoTest::Serve(const std::vector<Campaign>& campaigns) {
    List creatives;
    List slots;
    for (const Campaign& campaign : campaigns) {
        List stages;
        for (const Stage& stage : campaign.stages) {
            const List timers{Table{{"key", "close"}, {"value", stage.close}},
                              Table{{"key", "skip"}, {"value", stage.skip}},
                              Table{{"key", "duration"}, {"value", stage.duration}}};
            // The type comes from the name alone, whatever the bytes are. Without a dot, rfind
            // gives npos, and npos + 1 is 0, so the whole url is the extension.
            const std::string extension = stage.url.substr(stage.url.rfind('.') + 1);
            stages.emplace_back(Table{
                {"url", stage.url}, {"asset_type", extension == "html" ? "html5" : extension}, {"timers", timers}});
        }
        creatives.emplace_back(Table{{"name", campaign.name}, {"ad_type", campaign.adType}, {"stages", stages}});
        // Last slot first, so that the client has to sort them.
        for (int slot = campaign.slots - 1; slot >= 0; --slot) {
            slots.emplace_back(Table{{"xpromo_campaign_id", campaign.name},
                                     {"xpromo_creative_id", "xpromo_creative_" + campaign.name},
                                     {"xpromo_campaign_impression_index", slot},
                                     {"campaign_type", campaign.type},
                                     {"click_url", campaign.clickUrl},
                                     {"max_bid", campaign.bid},
                                     {"min_ltv", campaign.minLtv},
                                     {"probability", campaign.probability}});
        }
    }
    // A null among the slots, which the client has to survive in every test.
    slots.emplace_back(nullptr);
    const Table catalogue{{"creatives", creatives}, {"campaigns", Table{{"ordered_campaigns", slots}}}};
    engine::Resources::Add("Configs/XPromoCatalogue.json", *VNCore::Utils::JsonSerializer::JsonEncode(catalogue));
}

std::string XPromoTest::AddContent(const std::string& name, std::string bytes) {
    engine::Resources::Add("Content/" + name, std::move(bytes));
    return name;
}

XPromoTest::Texts XPromoTest::Touches() const {
    Texts touches;
    for (const std::string& record : Records("\"ad_touches\"")) {
        std::string text = fmt::format("{} {}", *Member(record, "app_ad_stage_index").AsInteger(),
                                       *Member(record, "app_ad_partition_index").AsInteger());
        const VNCore::Value data = Member(record, "app_ad_data");
        // A record without data gives just its two numbers, such as "1 0".
        const std::string cells = data.IsNull() ? "" : VNCore::Utils::FromBase64(*data.As<std::string>()).value();
        for (std::size_t cell = 0; cell < cells.size(); ++cell) {
            // As a signed char a full cell, 0xFF, would be -1 and be left out below.
            const auto count = static_cast<unsigned char>(cells[cell]);
            // Cells run row by row, five to a row: cell 27 becomes 27 % 5 = 2 and 27 / 5 = 5, or
            // "2,5".
            if (count > 0) text += fmt::format(" {},{}={}", cell % 5, cell / 5, count);
        }
        touches.push_back(text);
    }
    return touches;
}

XPromoTest::Texts XPromoTest::OpenedUrls() {
    Texts urls;
    for (const platform::Call& call : platform::CallLog::Find("UrlOpener")) {
        urls.push_back(call.args.at("url").As<std::string>());
    }
    return urls;
}

bool XPromoTest::IsLoaded(const std::string& plugIn) {
    const std::string path = platform::Machine::ProgramFolder() + "/parade-" + plugIn + ".so";
    // RTLD_NOLOAD gives a handle only if the library is already in the process, so asking does not
    // load it.
    return dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD) != nullptr;
}

}  // namespace test
