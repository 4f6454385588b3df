/*
 * Describes the device through a base class of virtual queries and an Android class that overrides
 * the ones it answers through the native plug-in. The country for a product is delivered by a
 * static event instead of a return value, so a subscriber needs no pointer to the settings object.
 * Both classes fill the same cached keyboard list on the first request. Queries that Android
 * leaves alone, such as tracking and the system version, keep the base's fixed answers.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"

namespace VNCore::Utils {

/// The device's language, country, keyboards and storage permission. This base answers with safe defaults.
class DeviceSettings {
public:
    struct InstalledKeyboard {
        // The separator depends on the source: the base's default is "en_GB", while Android stores
        // tags with hyphens, such as "en-GB".
        std::string languageID;
        /// In the language itself.
        std::string languageDisplayName;

        // Compares both fields, so the same languageID under another display name counts as a
        // different keyboard.
        bool operator==(const InstalledKeyboard&) const = default;
    };

    static inline engine::Event<const std::string&> RecievedCountryCodeNetwork;
    static inline engine::Event<const std::string&> RecievedCountryCode;
    /// Carries whether tracking is allowed.
    static inline engine::Event<bool> IDFAReceived;

    // Each sender refers to its event by name, and the initialiser of a static member sees only
    // what is declared above it, so the senders must stay below the events.
    static constexpr engine::Sender SendRecievedCountryCodeNetworkEvent{RecievedCountryCodeNetwork};
    static constexpr engine::Sender SendRecievedCountryCodeEvent{RecievedCountryCode};
    static constexpr engine::Sender SendIDFAReceivedEvent{IDFAReceived};

    /// The code of a language given by its English name, such as "French" or "ChineseSimplified".
    static std::string LanguageCodeOf(std::string_view systemLanguage);

    virtual ~DeviceSettings() = default;

    // Not const, because the first call fills the cache. The reference points into this object and
    // must not outlive it.
    virtual const std::vector<InstalledKeyboard>& GetKeyboards();
    virtual std::string GetLanguageCode() const { return "en_GB"; }
    // An empty string means that no region is known.
    virtual std::string GetRegion() const { return {}; }
    /// Answers through RecievedCountryCode.
    virtual void RequestProductLocale(const std::string& /*productID*/) { SendRecievedCountryCodeEvent("GB"); }
    virtual void RequestCountryCodeFromNetwork() {}

    virtual bool HasStoragePermission() const { return false; }
    virtual void RequestStoragePermision(const std::string& /*title*/, const std::string& /*body*/,
                                         const std::string& /*okay*/) {}

    virtual void RequestIDFA() {}
    virtual void HandleIDFAResponseReceived(const std::string& /*result*/) {}
    virtual void SetAdvertiserTrackingEnabled(bool /*trackingEnabled*/) {}
    virtual bool IsHardIDFAAvailable() const { return false; }
    virtual bool IsSoftIDFAAvailable() const { return false; }

    virtual float OSVersionNumberAsFloat() const { return 0; }
    virtual std::string ShortOSVersionNumber() const { return {}; }

protected:
    // No value means that nobody has asked yet; an empty vector means that the device was asked
    // and listed none.
    std::optional<std::vector<InstalledKeyboard>> m_keyboards;
};

/// Answers through the native device plug-in.
class AndroidDeviceSettings final : public DeviceSettings {
public:
    // The first two are searched for inside the plug-in's language code; the last two are what
    // GetLanguageCode returns.
    static constexpr const char* CHINESE = "zh";
    static constexpr const char* TRADITIONAL = "Hant";
    static constexpr const char* TRADITIONAL_CHINESE = "zh_Hant";
    static constexpr const char* SIMPLIFIED_CHINESE = "zh_Hans";

    const std::vector<InstalledKeyboard>& GetKeyboards() override;
    std::string GetLanguageCode() const override;
    std::string GetRegion() const override;
    void RequestProductLocale(const std::string& productID) override;
    bool HasStoragePermission() const override;
    void RequestStoragePermision(const std::string& title, const std::string& body, const std::string& okay) override;
};

}  // namespace VNCore::Utils
