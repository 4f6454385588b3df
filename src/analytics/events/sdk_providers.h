#pragma once

#include "analytics/events/provider.h"

namespace VNAnalytics::Analytics {

/// Passes level progression to the game-analytics SDK.
class GAProvider final : public Provider {
public:
    static constexpr auto NAME = "GA";

    GAProvider();

    void SendProgressionEvent(int levelNumber, int stageNumber, ProgressPhase progressPhase,
                              ProgressState progressState, int score) override;

private:
    void LogAdEventInternal(std::string_view eventName) override;
};

/// Passes every event to the app-events SDK. Those that come before the SDK is ready are dropped.
class FacebookProvider final : public Provider {
public:
    static constexpr auto NAME = "Facebook";

    FacebookProvider();

    /// Tells the SDK that the application is in use, if it is ready to hear it.
    static void FBInitCallback();

private:
    void LogEventInternal(std::string_view eventName, const EventParameters& parameters) override;
    void LogAdEventInternal(std::string_view eventName) override;
};

}  // namespace VNAnalytics::Analytics
