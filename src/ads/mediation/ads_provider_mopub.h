#pragma once

#include <optional>
#include <string>

#include "ads/mediation/mopub_impression_data_wrapper.h"
#include "ads/providers/ads_provider_base.h"
#include "ads/providers/exponential_retry.h"
#include "backend/requests/ad_requests.h"
#include "platform/sdks/mediation_sdk.h"

namespace VNAds::Ads {

/// The provider over the mediation SDK, with one ad unit for each format. From the SDK's start on it keeps an
/// interstitial and a rewarded video loaded, and reports what each shown ad earns.
class AdsProviderMoPub final : public AdsProviderBase {
public:
    static constexpr const char* PROVIDER_NAME = "Mopub";
    /// The SDK tells why a video did not play in words only.
    static constexpr int ERROR_CODE_FAILED_TO_PLAY = 0;

    static bool CanUseProvider() { return true; }

    void Init(engine::SceneObject& parentObject) override;
    void OnApplicationPause(bool isPaused) override;
    void Update(float time) override;
    void SetConsent(bool consented) override;
    std::string GetProviderName() const override { return PROVIDER_NAME; }

    void DealInterstial() override;
    bool IsInterstitialReady() const override { return m_initialised && m_isInterstitialReady; }
    void ShowInterstitial(const std::string& location, const engine::Action& adShowCalledCallback) override;

    void DealRewards() override;
    bool IsRewardedVideoAvailable(const std::string& /*location*/) const override {
        return m_initialised && m_isRewardedReady;
    }
    void ShowRewardedVideo(const std::string& location, const engine::Action& adShowCalledCallback) override;

    void DealBanners() override;
    /// Before the SDK has started, the request waits for that.
    void LoadBanner() override;
    void SetBannerPosition(BannerPosition pos) override;
    void DestroyBanner() override;

    const MopubImpressionDataWrapper* PendingIntData() const override { return &m_pendingImpressionDataInt; }
    const MopubImpressionDataWrapper* PendingRVData() const override { return &m_pendingImpressionDataRV; }

private:
    using Sdk = platform::MediationSdk;
    using Notice = Sdk::Notice;

    void SetAdUnitIds();
    void InitMoPub();
    void OnSDKInitialised();
    /// Does nothing before the SDK has started.
    void LoadAdapters(Sdk::Format format, const std::string& adUnit) const;
    void Listen(Notice::Kind kind, void (AdsProviderMoPub::*handler)(const Notice&));
    void Listen(Notice::Kind kind, void (AdsProviderMoPub::*handler)());

    void RequestInterstitial();
    void InterstitialReadyEvent();
    void InterstitialLoadFailedEvent(const Notice& failure);
    void InterstitialAdOpenedEvent();
    void InterstitialAdClickedEvent() { OnInterstitialAdClicked(); }
    void InterstitialAdClosedEvent(const Notice& notice);
    void InterstitialExpiredEvent();

    void LoadRewardedVideo();
    void ReplaceRewardedVideo();
    void RewardedVideoAdLoadedEvent();
    void RewardedVideoLoadFailedEvent();
    void RewardedVideoStartEvent() { OnRewardedVideoAdStarted(); }
    void RewardedVideoClickedEvent(const Notice& notice) { OnRewardedVideoAdClicked({notice.adUnitId, "", 0}); }
    void RewardedVideoAdShowFailedEvent(const Notice& failure);
    void RewardedVideoAdRewardedEvent(const Notice& reward);
    void RewardedVideoAdClosedEvent();

    void BannerAdLoadedEvent() { OnBannerAdLoaded(); }
    void BannerAdLoadFailedEvent(const Notice& failure) { OnBannerAdLoadFailed(failure.text); }
    void BannerAdClickedEvent() { OnBannerAdClicked(); }
    void BannerAdScreenPresentedEvent() { OnBannerAdScreenPresented(); }
    void BannerAdScreenDismissedEvent() { OnBannerAdScreenDismissed(); }
    /// The SDK has no such notice yet.
    void BannerAdLeftApplicationEvent() { OnBannerAdLeftApplication(); }

    void OnImpressionTrackedEvent(const Notice& notice);
    void RewardedVornelIntLoaded(const platform::ImpressionData& impressionData);
    void RewardedVornelRVLoaded(const platform::ImpressionData& impressionData);
    /// Reports an ad before it shows, because the player may never come back from it.
    void SendEarlyImpression(const MopubImpressionDataWrapper& pending);
    void SendEarlyTolvaImpressionEvent(const MopubImpressionDataWrapper& pendingImpressionData);

    /// A format whose ad unit is empty is never loaded.
    std::string m_interstitialAdUnit;
    std::string m_bannerAdUnit;
    std::string m_rewardedVideoAdUnit;
    bool m_initialised = false;

    Sdk::BannerPosition m_bannerPosition = Sdk::BannerPosition::BOTTOM_CENTRE;
    bool m_pendingBannerLoadRequest = false;

    bool m_isInterstitialReady = false;
    ExponentialRetry m_exponentialRetryInt{Bind(&AdsProviderMoPub::RequestInterstitial)};
    MopubImpressionDataWrapper m_pendingImpressionDataInt;

    bool m_isRewardedReady = false;
    bool m_rewardedVideoLoading = false;
    /// What the video on screen has granted, if it has.
    std::optional<AdPlacement> m_rewardAdPlacement;
    ExponentialRetry m_exponentialRetryRV{Bind(&AdsProviderMoPub::LoadRewardedVideo)};
    MopubImpressionDataWrapper m_pendingImpressionDataRV;

    VNServer::Requests::AdsServer m_adsServer;
};

}  // namespace VNAds::Ads
