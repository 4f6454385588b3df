#pragma once

#include <functional>
#include <string_view>

namespace platform {

/// The crash-report SDK.
class CrashReporter {
public:
    enum class DependencyStatus { AVAILABLE, DISABLED, MISSING, UPDATE_REQUIRED };

    virtual ~CrashReporter() = default;

    /// Answers later, and possibly on another thread.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> completion) = 0;
    /// Takes the SDK's default instance, which starts the reporting. Safe on any thread.
    virtual void UseDefaultInstance() = 0;

    /// A line that goes along with the next report.
    virtual void Log(std::string_view line) = 0;
    /// Reports a failure that the game survived.
    virtual void LogException(std::string_view message) = 0;
};

}  // namespace platform
