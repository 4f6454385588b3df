#pragma once

#include <cstdint>
#include <string>

namespace platform {

/// Messages that the system shows later, while the game is away. Main thread only.
class Notifications {
public:
    struct Notification {
        std::int64_t delaySeconds = 0;
        std::string title;
        std::string body;
        bool silent = false;
    };

    virtual ~Notifications() = default;

    /// Returns the id by which it can be cancelled.
    virtual int Schedule(const Notification& notification) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
};

}  // namespace platform
