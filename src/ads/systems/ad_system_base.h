#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/providers/ads_provider_base.h"

namespace VNAnalytics::Analytics {
class AdSchema;
}

namespace VNGameSettings::GameSettings {
struct AdPlacementProviderWaterfall;
}

namespace VNXPromo::XPromoAds {
class XPromoManager;
}

namespace VNAds::Ads {

using VNXPromo::XPromoAds::XPromoManager;

/// What the three ad systems share: a provider, the promotional ads, the ads-enabled flag, and the analytics record of
/// each interaction with an ad.
class AdSystemBase : public engine::Tracked {
public:
    static constexpr const char* VORNEL_XPROMO_ANALYTICS_NAME = "Vornel";

    enum class AdInteraction { SHOWN, CLICKED, REWARDED, SKIPPED, CLOSED, FAILED };
    /// Whose ad it is.
    enum class AdSource { PROVIDER, XPROMO };

    /// Whether a full-screen ad of any system is on screen.
    static bool IsAdShowing() { return s_isAdShowing; }
    /// 32 upper-case hexadecimal digits.
    static std::string GenerateUniqueAdId(std::string_view adId);

    /// The provider and the promotional ads may be null.
    virtual void Initialise(AdsProviderBase* adsProvider);
    virtual void Initialise(AdsProviderBase* adsProvider, XPromoManager* xPromoManager);
    virtual void CoreInitialisationCompleted() {}
    virtual void ProductsStateUpdated() {}
    virtual void SetAdsEnabled(bool enabled) { m_adsEnabled = enabled; }

    const std::string& SystemName() const { return m_systemName; }
    /// The providers that the settings list for this format, best first.
    std::vector<std::string> GetProvidersWaterfall() const;

protected:
    using AdSchema = VNAnalytics::Analytics::AdSchema;
    using Waterfalls = VNGameSettings::GameSettings::AdPlacementProviderWaterfall;

    explicit AdSystemBase(std::string systemName) : m_systemName(std::move(systemName)) {}

    static void OnAdStarted() { s_isAdShowing = true; }
    static void OnAdFinished() { s_isAdShowing = false; }

    virtual std::vector<std::string> GetWaterfallFromAdsPlacementProvider(const Waterfalls& waterfalls) const = 0;
    /// Tells the provider which format it serves.
    virtual void DealProviderAd() = 0;
    virtual std::unique_ptr<AdSchema> GetNewAdSchema(AdSource source) const = 0;
    virtual void SetAdUniqueIDToSchema(AdSource /*source*/, AdSchema& /*adSchema*/) const {}

    std::optional<std::string> GetMediatorName(AdSource source) const;
    /// Promotional ads are then only recorded, and never shown.
    bool IsXPromoSimulationMode() const;
    /// These two say nothing about a provider's ad.
    void SetIsSimulationMode(AdSource source, AdSchema& adSchema) const;
    void SetImpressionsCount(AdSource source, AdSchema& adSchema) const;
    void SendCalyxAdEvent(AdInteraction interaction, AdSource source) const;

    bool m_adsEnabled = true;
    /// The placement of the current or last request.
    std::string m_currentAdLocation;
    engine::Handle<AdsProviderBase> m_adsProvider;
    engine::Handle<XPromoManager> m_xPromoManager;

private:
    static inline bool s_isAdShowing = false;

    std::string m_systemName;
};

}  // namespace VNAds::Ads
