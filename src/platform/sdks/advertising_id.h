#pragma once

#include <functional>
#include <string>

namespace platform {

/// The device's resettable id for advertisers.
class AdvertisingId {
public:
    /// An id that cannot be had is "". One of only zeros and dashes means that the player has opted out.
    using Callback =
        std::function<void(const std::string& advertisingId, bool trackingEnabled, const std::string& error)>;

    virtual ~AdvertisingId() = default;

    /// Answers on the main thread, on a later frame.
    virtual void Request(Callback answer) = 0;
};

}  // namespace platform
