#pragma once

namespace platform {

/// The device's vibration motor. Main thread only.
class Haptics {
public:
    virtual ~Haptics() = default;

    /// The short buzz that the system gives a key press.
    virtual void PerformKeyFeedback() = 0;
};

}  // namespace platform
