/*
 * Declares the settings document as one record that holds its sections through shared pointers, so
 * a section that the document lacks can be null. Sections for ads, analytics and the core services
 * are complete types here, while attribution, gameplay and upgrades are only declared and get
 * their bodies in headers that include this one. Code that looks inside one of those must include
 * its header too. The accessors hand out shared, read-only views of single sections.
 */
#pragma once

#include "settings/document/ad_sections.h"
#include "settings/document/analytics_sections.h"
#include "settings/document/app_sections.h"

namespace VNGameSettings::GameSettings {

/// The remote settings: one backend record that tunes every module without a new build. Only `gdpr` and
/// `ratingsSettings` are always there; settings/sections.h reads any section safely.
struct GameSettings : VNServer::Requests::ServerObjectDocument {
    static constexpr auto GAME_ID = "parade";
    static constexpr auto OBJECT_ID = "settings";

    // These are nested types, and a nested type can be defined outside only once the enclosing
    // struct is complete. That is why their headers include this one and not the other way round.
    // A shared pointer may hold such a type while it is still incomplete.
    struct AppsFlyerAttributionSettings;
    struct TenjinAttributionSettings;
    struct CosmeticSettings;
    struct GameplaySettings;
    struct PrizeBoxSettings;
    struct ProgressRewardSettings;
    struct Upgrades;
    struct UpgradeSettings;
    struct VideoRewardButtonSettings;

    std::shared_ptr<AdPlacementProviderWaterfall> adPlacementProviderWaterfall;
    std::shared_ptr<AdSettings> adSettings;
    // Stays "default" when the document names no group.
    std::string abGroup = "default";
    std::shared_ptr<AnalyticsSamplingSettings> analitycsSamplingSettings;
    std::shared_ptr<CrossPromotionSettings> crossPromotionSettings;
    std::shared_ptr<FirehoseSettings> firehoseSettings;
    std::shared_ptr<ForceConnectionSettings> forceConnectionSettings;
    // Created up front, so the consent defaults, such as the list of countries, are there even
    // before any document has been read.
    std::shared_ptr<GDPR> gdpr = std::make_shared<GDPR>();
    // Empty until a document fills it, and IsNewer refuses a document in that state.
    std::string gameID;
    std::shared_ptr<VNIDFASettings> idfaSettings;
    std::shared_ptr<TolvaSettings> tolvaSettings;
    std::shared_ptr<Links> links;
    std::shared_ptr<MarketSettings> marketSettings;
    std::shared_ptr<MutationHistorySettings> mutationHistorySettings;
    // Held by value, so no entry can be null, and a document without notifications leaves the list
    // empty.
    std::vector<PushNotificationInfo> pushNotificationInfos;
    std::shared_ptr<PushNotificationSettings> pushNotificationSettings;
    std::shared_ptr<RatingsSettings> ratingsSettings = std::make_shared<RatingsSettings>();
    std::shared_ptr<SubscriptionSettings> subscriptionSettings;
    std::shared_ptr<WebImageSettings> webImageSettings;
    std::shared_ptr<TenjinAttributionSettings> tenjinAttributionSettings;
    std::shared_ptr<AppsFlyerAttributionSettings> appsFlyerAttributionSettings;
    std::shared_ptr<XPromoSettings> xPromoSettings;
    std::shared_ptr<LoadGameSettings> loadGameSettings;

    std::shared_ptr<GameplaySettings> gameplaySettings;
    std::shared_ptr<Upgrades> upgrades;

    /// Another game's document is never newer.
    bool IsNewer(const ServerObjectBase* other) const override;
    void AddMappings() const override;

    // The caller shares ownership, so the section stays alive even if this document is dropped
    // meanwhile. It is null when the document has no ad section, so check before use.
    std::shared_ptr<const AdSettings> GetAdSettings() const { return adSettings; }
    /// 0 without the ad section.
    std::int64_t GetInterstitialGlobalCoolDown() const;

private:
    // Called at the end of AddMappings; the sections that belong to this game and not to the
    // common set go here.
    void ProjectAddMappings() const;
    /// A number of the wrong kind in a section reads as the default document's, and not as 0.
    std::optional<VNCore::Table> Adjusted(const VNCore::Table& table) const override;
};

namespace GameSettingsExtensions {

// Null when the document lacks the section; the caller must check before reading a field.
inline std::shared_ptr<const ForceConnectionSettings> GetForceConnectionSettings(const GameSettings& settings) {
    return settings.forceConnectionSettings;
}

inline std::shared_ptr<const AdPlacementProviderWaterfall> GetAdPlacementProviderWaterfallSettings(
    const GameSettings& settings) {
    return settings.adPlacementProviderWaterfall;
}

}  // namespace GameSettingsExtensions

}  // namespace VNGameSettings::GameSettings
