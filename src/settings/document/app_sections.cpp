#include "settings/document/app_sections.h"

#include "platform/device.h"
#include "platform/service.h"

namespace VNGameSettings::GameSettings {

void ForceConnectionSettings::AddMappings() const {
    AddMapping("showAfterXBoots", showAfterXBoots);
    AddMapping("showAfterXSessions", showAfterXSessions);
    AddMapping("showAfterXGames", showAfterXGames);
    AddMapping("enabled", enabled);
}

void TolvaSettings::AddMappings() const {
    AddMapping("productCodeForLocaleIOS", productCodeForLocaleIOS);
}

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
    AddMapping("defaultTimeOut", defaultTimeOut);
    AddMapping("defaultPositiveMutationsCount", defaultPositiveMutationsCount);
}

void SubscriptionSettings::AddMappings() const {
    AddMapping("subscriptionInventoryItemClientID", subscriptionInventoryItemClientID);
}

void PushNotificationInfo::AddMappings() const {
    AddMapping("timeInMilliSeconds", timeInMilliSeconds);
    AddMapping("title", title);
    AddMapping("message", message);
}

void PushNotificationSettings::AddMappings() const {
    AddMapping("registerForNotifications", registerForNotifications);
    AddMapping("bootsRequired", bootsRequired);
    AddMapping("sessionsRequired", sessionsRequired);
    AddMapping("playsRequired", playsRequired);
}

void WebImageSettings::AddMappings() const {
    AddMapping("imageCacheTimeout", imageCacheTimeout);
}

void LoadGameSettings::AddMappings() const {
    AddMapping("timeoutOnSubsequentBoots", timeoutOnSubsequentBoots);
}

}  // namespace VNGameSettings::GameSettings
