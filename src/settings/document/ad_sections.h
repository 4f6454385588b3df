#pragma once

#include "settings/document/section.h"

// The sections that steer advertising and cross-promotion.
namespace VNGameSettings::GameSettings {

/// For each kind of ad, the providers' names in the order in which they are tried.
struct AdPlacementProviderWaterfall : Section {
    std::vector<std::string> interstitial;
    std::vector<std::string> playable;
    std::vector<std::string> reward;
    std::vector<std::string> banner;

    void AddMappings() const override;
};

/// One placement's rule.
struct InterstitialLocation : Section {
    std::string location;
    bool canShow = false;
    std::int64_t cooldown = 0;

    void AddMappings() const override;
};

/// The overlay shown while a rewarded video is awaited.
struct RewardAdBlockerSettings : Section {
    bool enabled = false;
    std::int64_t duration = 0;
    std::int64_t overtimeToKill = 0;
    std::int64_t retryInterval = 0;

    void AddMappings() const override;
};

/// The pacing of interstitials and banners.
struct AdSettings : Section {
    std::int64_t interstitialGlobalCoolDown = 0;
    std::int64_t rewardAdInterstitialCooldown = 0;
    std::int64_t firstTimeInterstitialStartDelay = 0;
    std::int64_t interstitialStartDelay = 0;
    std::int64_t bannerCountUpTime = 0;
    bool regularBannersEnabled = true;
    bool rectangularBannersEnabled = false;
    std::vector<InterstitialLocation> interstitialLocationSettings;
    std::shared_ptr<RewardAdBlockerSettings> rewardAdBlockerSettings;

    void AddMappings() const override;
};

struct CrossPromotionSettings : Section {
    std::int64_t maxAdDownloadTime = 0;
    std::int64_t ambientImageBackupDisplayTime = 0;
    bool noAdsGivesBootAds = false;
    std::int64_t videoCacheExpireTime = 0;

    void AddMappings() const override;
};

/// Our own promotional ads.
struct XPromoSettings : Section {
    std::string privacyURL;
    int testingAdsResetTime = 0;
    int systemMemorySize = 0;
    std::string systemVersion;
    bool interstitialNoFillAllowed = false;
    bool rewardNoFillAllowed = false;
    bool simulationMode = false;

    void AddMappings() const override;
};

}  // namespace VNGameSettings::GameSettings
