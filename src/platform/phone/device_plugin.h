#pragma once

#include <string>

namespace platform {

/// The native plug-in that reads the device's settings. Main thread only.
class DevicePlugin {
public:
    virtual ~DevicePlugin() = default;

    /// A tag such as "en-GB" or "zh-Hant-TW".
    virtual std::string GetLanguageCode() const = 0;
    virtual std::string GetCountry() const = 0;

    virtual int GetNumKeyboards() const = 0;
    /// A tag with "_" or "-" between its parts.
    virtual std::string GetKeyboardLanguage(int index) const = 0;

    virtual bool CheckWriteExternalPermission() const = 0;
    /// Explains the request with these texts first.
    virtual void RequestWriteExternalStoragePermission(const std::string& title, const std::string& body,
                                                       const std::string& okay) = 0;
};

}  // namespace platform
