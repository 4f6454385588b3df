#pragma once

#include <gmock/gmock.h>

#include "analytics/analytics_access.h"
#include "analytics/events/provider.h"
#include "analytics/records/base_provider.h"
#include "core/utils/json_serializer.h"
#include "drive/drive.h"
#include "engine/assets/resources.h"
#include "engine/scene/prefab.h"
#include "support/framework_test.h"

namespace test {

/// The framework, not yet booted, with analytics of the test's own in the hub, which keeps the first that it is given.
class CoreTest : public FrameworkTest {
protected:
    CoreTest() { m_bootAtOnce = false; }

    void SetUp() override {
        FrameworkTest::SetUp();
        m_handler.RegisterProvider(std::make_unique<Listener>(m_events));
        m_manager.RegisterProvider(std::make_unique<VNAnalytics::Analytics::DebugProvider>());
        VNAnalytics::Analytics::DebugProvider::DebugAnalyticSent.Subscribe(
            &m_manager, [this](const VNCore::Table& record) { m_records.push_back(Json(record)); });
        VNCore::Arbor::InitialiseAnalyticsArbor(&m_handler, &m_manager);
    }

    void BootAndLoad() {
        Boot();
        FinishLoading();
    }

    /// Replaces both the default settings and those that the local backend serves.
    static void UseSettings(const std::string& json) {
        engine::Resources::Add("Configs/DefaultGameSettings.json", json);
    }

    static engine::Asset<engine::Prefab> Template(std::string_view json) {
        return engine::Prefab::FromData(engine::Data::Parse(json, "the test"));
    }

    /// Each as its name, a space and the JSON of its parameters.
    std::vector<std::string> NamedEvents(std::string_view name) const { return Containing(m_events, name); }
    /// Each as JSON.
    std::vector<std::string> Records(std::string_view part) const { return Containing(m_records, part); }

private:
    using Lines = std::vector<std::string>;

    struct Listener final : VNAnalytics::Analytics::Provider {
        explicit Listener(Lines& target) : Provider("Test"), lines(target) {}
        void LogEventInternal(std::string_view name, const VNAnalytics::Analytics::EventParameters& values) override {
            lines.push_back(std::string(name) + " " + Json(values.value_or(VNCore::Table())));
        }
        Lines& lines;
    };

    static std::string Json(const VNCore::Table& table) { return *VNCore::Utils::JsonSerializer::JsonEncode(table); }

    static Lines Containing(Lines lines, std::string_view part) {
        std::erase_if(lines, [&](const std::string& line) { return line.find(part) == std::string::npos; });
        return lines;
    }

    Lines m_events;
    Lines m_records;
    VNAnalytics::Analytics::AnalyticsHandler m_handler;
    VNAnalytics::Analytics::AnalyticsManager m_manager;
};

}  // namespace test
