#pragma once

#include <string_view>

namespace platform {

/// The app-analytics SDK, which hears of milestones by name alone.
class AppAnalyticsSdk {
public:
    virtual ~AppAnalyticsSdk() = default;

    virtual void LogEvent(std::string_view name) = 0;
};

}  // namespace platform
