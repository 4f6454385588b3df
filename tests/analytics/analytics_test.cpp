#include "analytics/analytics_test.h"

#include "settings/game_settings_manager.h"
#include "settings/sections.h"

namespace test {

void AnalyticsTest::UpdateSettings(std::string_view changes) {
    OverlaySettings(changes);
    // One past the request delay makes the settings stale. Reading them afterwards prompts the new
    // request, and the step gives its answer time to arrive, so the order matters.
    Clock().JumpEpoch(VNGameSettings::GameSettings::GameSettingsManager::GAME_SETTINGS_REQUEST_DELAY + 1);
    VNGameSettings::Sections::Current();
    Step(SETTLE_SECONDS);
}

std::vector<List> AnalyticsTest::ListsSentTo(std::string_view path, std::string_view name) {
    std::vector<List> lists;
    for (const auto& exchange : Backend().Received(path)) {
        const Value args = VNServer::Json::Decode(exchange.args).value();
        // Throws if the request has no list of that name, so a test fails here instead of
        // comparing an empty result.
        lists.push_back(std::get<List>(args.As<Table>()->Get(name).Content()));
    }
    return lists;
}

std::string AnalyticsTest::TextOf(const Value& table, std::string_view key) {
    return std::get<std::string>(std::get<Table>(table.Content()).Get(key).Content());
}

Texts AnalyticsTest::CallArguments(std::string_view service, std::string_view call, const std::string& argument) {
    Texts texts;
    for (const auto& found : platform::CallLog::Find(service, call)) {
        texts.push_back(found.args.at(argument).As<std::string>());
    }
    return texts;
}

std::vector<Table> AnalyticsTest::Records(std::string_view eventName) const {
    std::vector<Table> records = m_records;
    std::erase_if(records, [&](const Table& record) { return TextOf(record, "event_info_type") != eventName; });
    return records;
}

}  // namespace test
