/*
 * Provider and cross-promotion events come in through separate thin handlers, which add their
 * AdSource and pass on to one shared set, so an ad is started, rewarded, skipped or failed in the
 * same way from either source. The class is also the delegate of the waiting pop-up, which calls
 * back to try again or to end the request. There is one callback, one pop-up handle and one
 * current location, so a single request is served at a time.
 */
#pragma once

#include "ads/systems/ad_system_full_screen.h"
#include "ads/ui/reward_ad_blocker.h"
#include "ads/video_result.h"

namespace VNAds::Ads {

/// Plays a video for a reward and tells the requester how it ended. Videos have no pacing, and the no-ads item leaves
/// them on.
class AdSystemRewardVideos final : public AdSystemFullScreen, public UI::RewardAdBlocker::IDelegate {
public:
    static constexpr int ERROR_CODE_NO_INTERNET = 520;

    using AdPlacement = Ads::AdPlacement;

    struct IDelegate {
        virtual ~IDelegate() = default;
        virtual engine::Asset<engine::Prefab> GetRewardAdBlocker() const = 0;
    };

    AdSystemRewardVideos() : AdSystemFullScreen("Reward Videos", REWARD) {}

    using AdSystemBase::Initialise;
    /// The delegate is asked during this call only.
    void Initialise(AdsProviderBase* adsProvider, XPromoManager* xPromoManager, const IDelegate* del);

    bool CanShowRewardAd(const std::string& location) const;
    /// `onFinish` runs once, unless a later request replaces it first. With neither an ad nor the waiting pop-up, it
    /// runs at once with Failed.
    void ShowRewardAd(const std::string& location, VideoCallback onFinish);

    void RetryRewardVideo() override;
    // The pop-up calls this from its update once the overtime has passed without an answer to the
    // last attempt. It ends the request as an ordinary failure.
    void KillRewardAdBlocker() override { Fail(VideoResult::Failed); }
    // Answers the pop-up's delegate interface with the lifeline this object already has as a
    // Tracked.
    engine::Lifeline GetLifeline() const override { return Tracked::GetLifeline(); }

private:
    std::vector<std::string> GetWaterfallFromAdsPlacementProvider(const Waterfalls& waterfalls) const override;
    void DealProviderAd() override { m_adsProvider->DealRewards(); }
    std::unique_ptr<AdSchema> GetNewAdSchema(AdSource source) const override;
    // The base asks without a location, so the answer is for the current request:
    // m_currentAdLocation has to be set before this is called.
    bool IsProviderAdAvailable() const override { return CanProviderShowAt(m_currentAdLocation); }
    bool CanProviderShowAt(const std::string& location) const;

    void ListenToProvider();
    void ProviderAdStartedEvent() { AdStartedEvent(AdSource::PROVIDER); }
    void ProviderAdShowFailedEvent(int code, const std::string& error) {
        AdShowFailedEvent(code, error, AdSource::PROVIDER);
    }
    // The placement is dropped, because the shared handler takes only the source.
    void ProviderAdClickedEvent(const AdPlacement& /*placement*/) { AdClickedEvent(AdSource::PROVIDER); }
    void ProviderAdRewardedEvent(const AdPlacement& /*placement*/) { AdRewardedEvent(AdSource::PROVIDER); }
    void ProviderAdSkippedEvent() { AdSkippedEvent(AdSource::PROVIDER); }

    void ListenToXPromo();
    void XPromoAdStartedEvent() { AdStartedEvent(AdSource::XPROMO); }
    void XPromoAdShowFailedEvent(int code, const std::string& error) {
        AdShowFailedEvent(code, error, AdSource::XPROMO);
    }
    void XPromoAdClickedEvent() { AdClickedEvent(AdSource::XPROMO); }
    void XPromoAdRewardedEvent() { AdRewardedEvent(AdSource::XPROMO); }
    void XPromoAdSkippedEvent() { AdSkippedEvent(AdSource::XPROMO); }

    void AdLoadedEvent();
    void AdStartedEvent(AdSource source);
    // A click only sends an event here. The callback stays in place, since the video has yet to
    // end.
    void AdClickedEvent(AdSource source) { SendCalyxAdEvent(AdInteraction::CLICKED, source); }
    void AdRewardedEvent(AdSource source);
    void AdSkippedEvent(AdSource source);
    void AdShowFailedEvent(int code, const std::string& error, AdSource source);

    void ShowRewardAdBlocker();
    void RemoveRewardAdBlocker();
    void Fail(VideoResult result);
    void CallRewardCallback(VideoResult result);

    engine::Asset<engine::Prefab> m_prefabRewardAdBlocker;
    VideoCallback m_adCallback;
    engine::Handle<UI::RewardAdBlocker> m_rewardAdBlocker;
};

}  // namespace VNAds::Ads
