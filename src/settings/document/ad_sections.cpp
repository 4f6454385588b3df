/*
 * Ties the fields of each advertising section to their keys in the settings document, with a
 * Within limit for most numbers. AdSettings also maps other sections as fields, and each of those
 * brings its own AddMappings.
 */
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
    // Takes the same limit as the global cooldowns in AdSettings.
    AddMapping("cooldown", cooldown, Within::PACING);
}

void RewardAdBlockerSettings::AddMappings() const {
    AddMapping("enabled", enabled);
    // The player sits through all three of these times, so they share PLAYER_WAIT and not the
    // PACING of the cooldowns.
    AddMapping("duration", duration, Within::PLAYER_WAIT);
    AddMapping("overtimeToKill", overtimeToKill, Within::PLAYER_WAIT);
    AddMapping("retryInterval", retryInterval, Within::PLAYER_WAIT);
}

void AdSettings::AddMappings() const {
    // The key has a capital D in "CoolDown", unlike the next one; the spelling is part of the
    // document's format.
    AddMapping("interstitialGlobalCoolDown", interstitialGlobalCoolDown, Within::PACING);
    AddMapping("rewardAdInterstitialCooldown", rewardAdInterstitialCooldown, Within::PACING);
    AddMapping("firstTimeInterstitialStartDelay", firstTimeInterstitialStartDelay, Within::PACING);
    AddMapping("interstitialStartDelay", interstitialStartDelay, Within::PACING);
    AddMapping("bannerCountUpTime", bannerCountUpTime, Within::PACING);
    // The only flag in these sections that starts as true.
    AddMapping("regularBannersEnabled", regularBannersEnabled);
    AddMapping("rectangularBannersEnabled", rectangularBannersEnabled);
    AddMapping("interstitialLocationSettings", interstitialLocationSettings);
    // A shared pointer that starts as null, unlike the list above, which starts empty: check it
    // before use.
    AddMapping("rewardAdBlockerSettings", rewardAdBlockerSettings);
}

void CrossPromotionSettings::AddMappings() const {
    AddMapping("maxAdDownloadTime", maxAdDownloadTime, Within::PLAYER_WAIT);
    // The key differs from the field's name here, so renaming either to match the other changes
    // what the document must say.
    AddMapping("imageBackupDisplayTime", ambientImageBackupDisplayTime, Within::PACING);
    AddMapping("noAdsGivesBootAds", noAdsGivesBootAds);
    AddMapping("videoCacheExpireTime", videoCacheExpireTime, Within::LIFETIME);
}

void XPromoSettings::AddMappings() const {
    AddMapping("privacyURL", privacyURL);
    AddMapping("testingAdsResetTime", testingAdsResetTime, Within::PACING);
    // Mapped without a limit, as is the text for the system version.
    AddMapping("systemMemorySize", systemMemorySize);
    AddMapping("systemVersion", systemVersion);
    AddMapping("interstitialNoFillAllowed", interstitialNoFillAllowed);
    AddMapping("rewardNoFillAllowed", rewardNoFillAllowed);
    AddMapping("simulationMode", simulationMode);
}

}  // namespace VNGameSettings::GameSettings
