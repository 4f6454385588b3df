#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/sdks/analytics_sdks.h"

namespace platform {

/// The install-attribution SDK, which tells which campaign brought a player.
class AttributionSdk {
public:
    /// Called on the main thread, on a later frame than the start.
    struct Callbacks {
        using TextCallback = std::function<void(const std::string&)>;

        /// The start request was answered.
        std::function<void()> requestResponse;
        TextCallback conversionDataSuccess;
        TextCallback conversionDataFail;
        TextCallback appOpenAttribution;
        TextCallback appOpenAttributionFailure;
    };

    virtual ~AttributionSdk() = default;

    virtual void Initialise(std::string_view developerKey, std::string_view appId, Callbacks callbacks) = 0;
    virtual void Start() = 0;
    virtual void Stop(bool stopped) = 0;

    /// The SDK's id of this device; empty until the SDK is initialised.
    virtual std::string DeviceId() const = 0;
    virtual void SetCustomerUserId(std::string_view id) = 0;
    virtual void SendEvent(std::string_view name, const SdkParameters& values) = 0;

    virtual void Log(std::string_view method, std::string_view text) = 0;
    virtual SdkParameters ParseCallback(std::string_view text) const = 0;
};

}  // namespace platform
