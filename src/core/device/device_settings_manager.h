#pragma once

#include <string>

#include "core/device/device_settings.h"
#include "engine/scene/component.h"

namespace VNCore::Utils {

/// Owns the device's settings object and receives the native plug-in's later answers.
class DeviceSettingsManager final : public engine::Component {
public:
    static constexpr const char* OBJECT_NAME = "DeviceSettingsManager";

    DeviceSettings& Settings() { return m_settings; }

    /// The plug-in's messages "_OnProductLocaleFetched" and "_OnIDFAReceived". Their names lose the underscore here,
    /// since C++ keeps such names for itself.
    void OnProductLocaleFetched(const std::string& countryCode) {
        DeviceSettings::SendRecievedCountryCodeEvent(countryCode);
    }
    void OnIDFAReceived(const std::string& result) { m_settings.HandleIDFAResponseReceived(result); }

private:
    void OnCreate() override;
    void HandleMessage(std::string_view message, const std::string& text);

    AndroidDeviceSettings m_settings;
};

}  // namespace VNCore::Utils
