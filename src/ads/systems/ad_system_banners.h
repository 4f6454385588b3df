#pragma once

#include "ads/systems/ad_system_base.h"
#include "engine/routines/routine.h"

namespace VNAds::Ads {

/// Keeps one of the provider's banners on screen while banners are wanted. The first load waits, each failure doubles
/// the wait, and no wait ends while a full-screen ad shows.
class AdSystemBanners final : public AdSystemBase {
public:
    static constexpr float AD_RELOAD_WAIT_TIME = 5;

    using BannerSize = Ads::BannerSize;
    using BannerPosition = Ads::BannerPosition;

    AdSystemBanners() : AdSystemBase("Banners") {}

    using AdSystemBase::Initialise;
    void Initialise(AdsProviderBase* adsProvider, XPromoManager* xPromoManager) override;
    void ProductsStateUpdated() override { LoadBanner(); }
    void SetAdsEnabled(bool enabled) override;

    void EnableBannerAds(bool enabled);
    /// Loads or destroys the banner, whichever is wanted.
    void LoadBanner();
    void DestroyBanner();

    void SetBannerSizeToRegular() { SetBannerSize(BannerSize::REGULAR); }
    void SetBannerSizeToRectangular() { SetBannerSize(BannerSize::RECTANGULAR); }
    void SetBannerSize(BannerSize size);
    void SetBannerPosition(BannerPosition pos);

private:
    std::vector<std::string> GetWaterfallFromAdsPlacementProvider(const Waterfalls& waterfalls) const override;
    void DealProviderAd() override { m_adsProvider->DealBanners(); }
    std::unique_ptr<AdSchema> GetNewAdSchema(AdSource source) const override;

    bool IsBannerWanted() const { return m_adsEnabled && m_bannerAdsEnabled; }
    void StartReloadWait();
    static engine::Routine WaitLoadBanner(engine::Handle<AdSystemBanners> self);

    void ProviderAdLoadedEvent();
    void ProviderAdLoadFailedEvent(const std::string& error);
    void ProviderAdClickedEvent();
    void ProviderAdScreenPresentedEvent();
    void ProviderAdScreenDismissedEvent();

    bool m_bannerAdsEnabled = false;
    bool m_bannerLoadingOrShowing = false;
    bool m_firstTimeBannerInit = true;
    float m_adReloadTime = AD_RELOAD_WAIT_TIME;
    engine::RoutineHandle m_reloadWait;
};

}  // namespace VNAds::Ads
