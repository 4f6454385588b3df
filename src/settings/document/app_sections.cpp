/*
 * Ties the fields of the service and economy sections to their keys in the settings document and
 * gives the numbers the range they are clamped to. A field without a mapping keeps its default,
 * whatever the document says. The key texts are shared with the backend, so a member can be
 * renamed freely but its key cannot.
 */
#include "settings/document/app_sections.h"

#include "platform/device.h"
#include "platform/service.h"

namespace VNGameSettings::GameSettings {

void ForceConnectionSettings::AddMappings() const {
    AddMapping("showAfterXBoots", showAfterXBoots, Within::COUNT);
    AddMapping("showAfterXSessions", showAfterXSessions, Within::COUNT);
    AddMapping("showAfterXGames", showAfterXGames, Within::COUNT);
    AddMapping("enabled", enabled);
}

void TolvaSettings::AddMappings() const {
    AddMapping("productCodeForLocaleIOS", productCodeForLocaleIOS);
}

// Asks the device at each call and returns a reference into this section, so the text must not be
// used after the section is gone. Any device that is not iOS gets the Android address. The result
// is empty when the document lacks the one chosen.
const std::string& Links::StorePage() const {
    return platform::Service<platform::Device>().isIos ? appstoreIOSURL : appstoreAndroidURL;
}

void Links::AddMappings() const {
    AddMapping("appstoreIOSURL", appstoreIOSURL);
    AddMapping("appstoreAndroidURL", appstoreAndroidURL);
    AddMapping("publishingLink", publishingLink);
    AddMapping("publishingBannerURI", publishingBannerURI);
}

void MarketSettings::AddMappings() const {
    AddMapping("noAdsClientID", noAdsClientID);
}

void MutationHistorySettings::AddMappings() const {
    AddMapping("defaultTimeOut", defaultTimeOut, Within::PACING);
    AddMapping("defaultPositiveMutationsCount", defaultPositiveMutationsCount, Within::COUNT);
}

void SubscriptionSettings::AddMappings() const {
    AddMapping("subscriptionInventoryItemClientID", subscriptionInventoryItemClientID);
}

void PushNotificationInfo::AddMappings() const {
    // The upper limit, 7,776,000,000 milliseconds, does not fit 32 bits, so this field has to stay
    // a 64-bit one.
    AddMapping("timeInMilliSeconds", timeInMilliSeconds, Within::LIFETIME);
    AddMapping("title", title);
    AddMapping("message", message);
}

void PushNotificationSettings::AddMappings() const {
    AddMapping("registerForNotifications", registerForNotifications);
    AddMapping("bootsRequired", bootsRequired, Within::COUNT);
    AddMapping("sessionsRequired", sessionsRequired, Within::COUNT);
    AddMapping("playsRequired", playsRequired, Within::COUNT);
}

void WebImageSettings::AddMappings() const {
    AddMapping("imageCacheTimeout", imageCacheTimeout, Within::LIFETIME);
}

void LoadGameSettings::AddMappings() const {
    // A document that asks for 45000 gets 30000, so a slow backend cannot hold the loading screen
    // longer than that.
    AddMapping("timeoutOnSubsequentBoots", timeoutOnSubsequentBoots, Within::PLAYER_WAIT);
}

}  // namespace VNGameSettings::GameSettings
