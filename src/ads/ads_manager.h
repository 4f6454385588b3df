#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "ads/systems/ad_system_banners.h"
#include "ads/systems/ad_system_interstitials.h"
#include "ads/systems/ad_system_reward_videos.h"
#include "engine/scene/component.h"

namespace VNAds::Ads {

/// The advertising module. It owns the three ad systems and the providers that the settings choose for them, passes
/// time, pause and consent on, and switches interstitials and banners off while the player owns the no-ads item.
class AdsManager final : public engine::Component {
public:
    using VideoResult = Ads::VideoResult;

    /// Any of the three may be null.
    void Initialise(AdSystemRewardVideos::IDelegate* rvDel, AdSystemInterstitials::IDelegate* intDel,
                    XPromoManager* xPromoManager);
    void CoreInitialisationCompleted();
    void DoOnApplicationPause(bool isPaused);

    bool CanShowIntersitial(const std::string& location) const { return m_intsSystem.CanShowIntersitial(location); }
    void TryToShowInterstitial(const std::string& location, engine::Action onFinish) {
        m_intsSystem.TryToShowInterstitial(location, std::move(onFinish));
    }

    bool CanShowRewardAd(const std::string& location) const { return m_rvsSystem.CanShowRewardAd(location); }
    void ShowRewardAdAd(const std::string& location, VideoCallback onFinish) {
        m_rvsSystem.ShowRewardAd(location, std::move(onFinish));
    }

    void EnableBannerAds(bool enabled) { m_bannersSystem.EnableBannerAds(enabled); }
    void SetBannerSizeToRegular() { m_bannersSystem.SetBannerSizeToRegular(); }
    void SetBannerSizeToRectangular() { m_bannersSystem.SetBannerSizeToRectangular(); }
    void SetBannerSize(BannerSize size) { m_bannersSystem.SetBannerSize(size); }
    void SetBannerPosition(BannerPosition pos) { m_bannersSystem.SetBannerPosition(pos); }

private:
    void OnEnable() override;
    void OnStart() override { ConfigureAdsEnabled(); }
    void OnUpdate() override;
    void OnDisable() override;

    void InitialiseAdSystems(AdSystemRewardVideos::IDelegate* rvDel, AdSystemInterstitials::IDelegate* intDel,
                             XPromoManager* xPromoManager);
    /// The first usable provider of the system's waterfall, or null.
    AdsProviderBase* GetAdSystemProvider(const AdSystemBase& system);
    /// Systems that name the same provider share it.
    AdsProviderBase* ClassifyProvider(const std::string& name);
    AdsProviderBase* InitializeProvider(std::unique_ptr<AdsProviderBase> provider);

    void ConfigureAdsEnabled();
    void SetAdsEnabled(bool enabled);
    void SetConsent(bool canTrack);
    void HandleProductsStateUpdated();

    std::vector<std::unique_ptr<AdsProviderBase>> m_providers;
    AdSystemInterstitials m_intsSystem;
    AdSystemRewardVideos m_rvsSystem;
    AdSystemBanners m_bannersSystem;
    std::array<AdSystemBase*, 3> m_adSystems{&m_intsSystem, &m_rvsSystem, &m_bannersSystem};
};

}  // namespace VNAds::Ads
