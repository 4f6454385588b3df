/*
 * Declares an analytics provider that displays events instead of sending them. Session calls and
 * the logging hooks all lead to Show, which works on the stored lines and a text object created on
 * demand.
 */
#pragma once

#include "analytics/events/provider.h"

namespace engine {
class Text;
}

namespace VNAnalytics::Analytics {

/// Lists the latest events on the screen, for a developer who registers it and has a "DebugPopupCanvas" in the scene.
class AnalyticDebugProvider final : public Provider {
public:
    static constexpr auto NAME = "Debug";
    static constexpr auto OBJECT_NAME = "AnalyticsDebug";
    static constexpr float VISIBLE_TIME = 10;

    AnalyticDebugProvider() : Provider(NAME) {}

    // The switch is static, so it applies to all instances and can be set before one exists.
    static void EnableOnScreenDebug(bool enabled) { s_activeScreenDebug = enabled; }

    void StartSession() override { Show("START SESSION"); }
    void FlushSession() override { Show("FLUSH SESSION"); }

private:
    struct AnalyticEvent {
        // Holds the whole formatted line, parameters included, not just the name.
        std::string eventName;
        // Taken from Time::Now and compared with VISIBLE_TIME, so both use the same unit.
        double timeStamp = 0;
    };

    void LogEventInternal(std::string_view eventName, const EventParameters& parameters) override;
    void LogAdEventInternal(std::string_view eventName) override;
    void LogErrorEventInternal(std::string_view eventName, std::string_view errorDescription) override;
    void StartTimedEventInternal(std::string_view eventName, const EventParameters& parameters) override;
    void StopTimedEventInternal(std::string_view eventName) override;

    void Show(std::string line);

    static inline bool s_activeScreenDebug = false;

    std::vector<AnalyticEvent> m_firedEvents;
    engine::Handle<engine::Text> m_text;
};

}  // namespace VNAnalytics::Analytics
