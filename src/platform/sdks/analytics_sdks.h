#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// The outside parties that hear how the game is played.
namespace platform {

using SdkParameters = std::map<std::string, std::string>;

/// The game-analytics SDK.
class GameAnalyticsSdk {
public:
    enum class ProgressionStatus { START, COMPLETE, FAIL };

    virtual ~GameAnalyticsSdk() = default;

    /// Harmless to repeat.
    virtual void Initialise() = 0;
    /// The three names go from coarse to fine.
    virtual void NewProgressionEvent(ProgressionStatus status, std::string_view first, std::string_view second,
                                     std::string_view third, std::optional<int> score) = 0;
    virtual void NewDesignEvent(std::string_view name) = 0;
};

/// The social network's app-events SDK.
class AppEventsSdk {
public:
    virtual ~AppEventsSdk() = default;

    /// Harmless to repeat; every caller is answered, on a later frame.
    virtual void Initialise(std::function<void()> completion) = 0;
    virtual bool IsInitialised() const = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(std::string_view name, const std::optional<SdkParameters>& parameters) = 0;
};

/// The platform's own usage statistics.
class UsageAnalytics {
public:
    struct Switches {
        bool analytics = false;
        bool deviceStatistics = false;
        bool performanceReporting = false;
        bool limitUserTracking = true;
    };

    virtual ~UsageAnalytics() = default;

    /// The same for the whole run.
    virtual std::int64_t SessionNumber() const = 0;
    virtual void Apply(const Switches& switches) = 0;
};

}  // namespace platform
