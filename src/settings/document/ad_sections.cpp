#include "settings/document/ad_sections.h"

namespace VNGameSettings::GameSettings {

void AdPlacementProviderWaterfall::AddMappings() const {
    AddMapping("interstitial", interstitial);
    AddMapping("playable", playable);
    AddMapping("reward", reward);
    AddMapping("banner", banner);
}

void InterstitialLocation::AddMappings() const {
    AddMapping("location", location);
    AddMapping("canShow", canShow);
    AddMapping("cooldown", cooldown);
}

void RewardAdBlockerSettings::AddMappings() const {
    AddMapping("enabled", enabled);
    AddMapping("duration", duration);
    AddMapping("overtimeToKill", overtimeToKill);
    AddMapping("retryInterval", retryInterval);
}

void AdSettings::AddMappings() const {
    AddMapping("interstitialGlobalCoolDown", interstitialGlobalCoolDown);
    AddMapping("rewardAdInterstitialCooldown", rewardAdInterstitialCooldown);
    AddMapping("firstTimeInterstitialStartDelay", firstTimeInterstitialStartDelay);
    AddMapping("interstitialStartDelay", interstitialStartDelay);
    AddMapping("bannerCountUpTime", bannerCountUpTime);
    AddMapping("regularBannersEnabled", regularBannersEnabled);
    AddMapping("rectangularBannersEnabled", rectangularBannersEnabled);
    AddMapping("interstitialLocationSettings", interstitialLocationSettings);
    AddMapping("rewardAdBlockerSettings", rewardAdBlockerSettings);
}

void CrossPromotionSettings::AddMappings() const {
    AddMapping("maxAdDownloadTime", maxAdDownloadTime);
    AddMapping("imageBackupDisplayTime", ambientImageBackupDisplayTime);
    AddMapping("noAdsGivesBootAds", noAdsGivesBootAds);
    AddMapping("videoCacheExpireTime", videoCacheExpireTime);
}

void XPromoSettings::AddMappings() const {
    AddMapping("privacyURL", privacyURL);
    AddMapping("testingAdsResetTime", testingAdsResetTime);
    AddMapping("systemMemorySize", systemMemorySize);
    AddMapping("systemVersion", systemVersion);
    AddMapping("interstitialNoFillAllowed", interstitialNoFillAllowed);
    AddMapping("rewardNoFillAllowed", rewardNoFillAllowed);
    AddMapping("simulationMode", simulationMode);
}

}  // namespace VNGameSettings::GameSettings
