#pragma once

#include "ads/systems/ad_system_full_screen.h"
#include "ads/systems/ads_check_can_show.h"
#include "engine/assets/asset.h"
#include "engine/routines/routine.h"

namespace engine {
class Prefab;
}

namespace VNAds::UI {
class ClearInterstitialPopUp;
}

namespace VNAds::Ads {

/// Shows interstitials where the pacing allows. When an ad is slow to start, a placeholder lets the player go on.
class AdSystemInterstitials final : public AdSystemFullScreen {
public:
    static constexpr float INTERSTITIAL_CLEAR_POP_UP_WAIT_TIME = 0.5f;

    struct IDelegate {
        virtual ~IDelegate() = default;
        virtual engine::Asset<engine::Prefab> GetInterstitialClearPrefab() const = 0;
    };

    AdSystemInterstitials() : AdSystemFullScreen("Interstitials", INTERSTITIAL) {}

    using AdSystemBase::Initialise;
    /// The delegate is asked during this call only.
    void Initialise(AdsProviderBase* adsProvider, XPromoManager* xPromoManager, const IDelegate* del);

    /// Promotional ads do not count here.
    bool CanShowIntersitial(const std::string& location) const;
    /// `onFinish` runs once: at once when no ad may show, else when the ad or the placeholder is over.
    void TryToShowInterstitial(const std::string& location, engine::Action onFinish);
    /// The provider loads by itself.
    void LoadInterstitial() {}

private:
    std::vector<std::string> GetWaterfallFromAdsPlacementProvider(const Waterfalls& waterfalls) const override;
    void DealProviderAd() override { m_adsProvider->DealInterstial(); }
    std::unique_ptr<AdSchema> GetNewAdSchema(AdSource source) const override;
    bool IsProviderAdAvailable() const override { return CanProviderShowAt(m_currentAdLocation); }
    bool CanProviderShowAt(const std::string& location) const;

    void ListenToProvider();
    void ProviderAdReadyEvent() {}
    void ProviderAdLoadFailedEvent(const std::string& /*error*/) { CallInterstitialCallback(); }
    void ProviderAdShowSuccessEvent();
    void ProviderAdShowFailEvent(const std::string& error) { AdShowFailEvent(error, AdSource::PROVIDER); }
    void ProviderAdClickedEvent() { AdClickedEvent(AdSource::PROVIDER); }
    void ProviderAdStartedEvent() { AdStartedEvent(AdSource::PROVIDER); }
    void ProviderAdFinishedEvent(const std::string& /*adUnit*/) { AdFinishedEvent(AdSource::PROVIDER); }

    void ListenToXPromo();
    void XPromoAdStartedEvent() { AdStartedEvent(AdSource::XPROMO); }
    void XPromoAdFinishedEvent() { AdFinishedEvent(AdSource::XPROMO); }
    void XPromoAdShowFailEvent(const std::string& error) { AdShowFailEvent(error, AdSource::XPROMO); }
    void XPromoAdClickedEvent() { AdClickedEvent(AdSource::XPROMO); }

    void AdStartedEvent(AdSource source);
    void AdFinishedEvent(AdSource source);
    void AdShowFailEvent(const std::string& error, AdSource source);
    void AdClickedEvent(AdSource source);
    void SendLocationEvent(const char* eventName) const;

    static engine::Routine ShowInterstitialClearPopUp(engine::Handle<AdSystemInterstitials> self);
    void ClearInterstitialClearPopUp();
    void CallInterstitialCallback();

    engine::Asset<engine::Prefab> m_prefabInterstitialClear;
    engine::Action m_adCallback;
    AdsCheckCanShow m_adsCheckCanShow;
    /// AdStartedShow has muted the game, and no ad has started or failed since.
    bool m_awaitingAd = false;
    engine::RoutineHandle m_interstitialClearPopUpCoroutine;
    engine::Handle<UI::ClearInterstitialPopUp> m_clearInterstitialPopUp;
};

}  // namespace VNAds::Ads
