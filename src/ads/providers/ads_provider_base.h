#pragma once

#include <string>

#include "engine/base/event.h"

namespace engine {
class SceneObject;
}

namespace VNAds::Ads {

class MopubImpressionDataWrapper;

enum class BannerSize { REGULAR = 1, LARGE, RECTANGULAR, SMART };
enum class BannerPosition { TOP = 1, BOTTOM };

/// The reward of a video, as its provider names it.
struct AdPlacement {
    std::string PlacementName;
    std::string RewardName;
    int RewardAmount = 0;

    std::string ToString() const { return PlacementName + " : " + RewardName + " : " + std::to_string(RewardAmount); }
};

/// What the ad systems ask of an ad network, with neutral defaults, and the events through which it answers. For each
/// ad, started comes before finished, rewarded or skipped, and a video ends in exactly one of the last two.
class AdsProviderBase : public engine::Tracked {
public:
    static inline engine::Event<> OnInterstitialAdReadyEvent;
    static inline engine::Event<const std::string&> OnInterstitialAdLoadFailedEvent;
    static inline engine::Event<> OnInterstitialAdShowSucceededEvent;
    static inline engine::Event<const std::string&> OnInterstitialAdShowFailedEvent;
    static inline engine::Event<> OnInterstitialAdClickedEvent;
    static inline engine::Event<> OnInterstitialAdStartedEvent;
    /// With the ad unit. Every other text is an error's.
    static inline engine::Event<const std::string&> OnInterstitialAdFinishedEvent;
    static inline engine::Event<> OnBannerAdLoadedEvent;
    static inline engine::Event<const std::string&> OnBannerAdLoadFailedEvent;
    static inline engine::Event<> OnBannerAdClickedEvent;
    static inline engine::Event<> OnBannerAdScreenPresentedEvent;
    static inline engine::Event<> OnBannerAdScreenDismissedEvent;
    static inline engine::Event<> OnBannerAdLeftApplicationEvent;
    static inline engine::Event<> OnRewardedVideoAdLoadedEvent;
    static inline engine::Event<> OnRewardedVideoAdStartedEvent;
    static inline engine::Event<const AdPlacement&> OnRewardedVideoAdRewardedEvent;
    static inline engine::Event<int, const std::string&> OnRewardedVideoAdShowFailedEvent;
    static inline engine::Event<const AdPlacement&> OnRewardedVideoAdClickedEvent;
    static inline engine::Event<> OnRewardedVideoAdSkippedEvent;

    static constexpr engine::Sender OnInterstitialAdReady{OnInterstitialAdReadyEvent};
    static constexpr engine::Sender OnInterstitialAdLoadFailed{OnInterstitialAdLoadFailedEvent};
    static constexpr engine::Sender OnInterstitialAdShowSucceeded{OnInterstitialAdShowSucceededEvent};
    static constexpr engine::Sender OnInterstitialAdShowFailed{OnInterstitialAdShowFailedEvent};
    static constexpr engine::Sender OnInterstitialAdClicked{OnInterstitialAdClickedEvent};
    static constexpr engine::Sender OnInterstitialAdStarted{OnInterstitialAdStartedEvent};
    static constexpr engine::Sender OnInterstitialAdFinished{OnInterstitialAdFinishedEvent};
    static constexpr engine::Sender OnBannerAdLoaded{OnBannerAdLoadedEvent};
    static constexpr engine::Sender OnBannerAdLoadFailed{OnBannerAdLoadFailedEvent};
    static constexpr engine::Sender OnBannerAdClicked{OnBannerAdClickedEvent};
    static constexpr engine::Sender OnBannerAdScreenPresented{OnBannerAdScreenPresentedEvent};
    static constexpr engine::Sender OnBannerAdScreenDismissed{OnBannerAdScreenDismissedEvent};
    static constexpr engine::Sender OnBannerAdLeftApplication{OnBannerAdLeftApplicationEvent};
    static constexpr engine::Sender OnRewardedVideoAdLoaded{OnRewardedVideoAdLoadedEvent};
    static constexpr engine::Sender OnRewardedVideoAdStarted{OnRewardedVideoAdStartedEvent};
    static constexpr engine::Sender OnRewardedVideoAdRewarded{OnRewardedVideoAdRewardedEvent};
    static constexpr engine::Sender OnRewardedVideoAdShowFailed{OnRewardedVideoAdShowFailedEvent};
    static constexpr engine::Sender OnRewardedVideoAdClicked{OnRewardedVideoAdClickedEvent};
    static constexpr engine::Sender OnRewardedVideoAdSkipped{OnRewardedVideoAdSkippedEvent};

    virtual void Init(engine::SceneObject& /*parentObject*/) {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    /// Every frame, with its unscaled length in seconds.
    virtual void Update(float /*time*/) {}
    virtual void SetConsent(bool /*consented*/) {}
    virtual std::string GetProviderName() const = 0;

    /// Each tells the provider that it serves that format.
    virtual void DealInterstial() { m_providingInt = true; }
    virtual void DealRewards() { m_providingRV = true; }
    virtual void DealBanners() { m_providingBanner = true; }
    bool ProvidingInterstitial() const { return m_providingInt; }
    bool ProvidingRewardVideo() const { return m_providingRV; }
    bool ProvidingBanner() const { return m_providingBanner; }

    virtual void LoadInterstitial() {}
    virtual bool IsInterstitialReady() const { return true; }
    virtual bool IsInterstitialPlacementCapped(const std::string& /*location*/) const { return false; }
    /// The callback, which may be empty, runs only if the ad does show.
    virtual void ShowInterstitial(const std::string& /*location*/, const engine::Action& /*adShowCalledCallback*/) {}

    virtual bool IsRewardedVideoAvailable(const std::string& /*location*/) const { return true; }
    virtual void ShowRewardedVideo(const std::string& /*location*/, const engine::Action& /*adShowCalledCallback*/) {}

    virtual void LoadBanner() {}
    virtual void SetBannerPosition(BannerPosition /*pos*/) {}
    virtual void SetBannerSize(BannerSize /*size*/) {}
    virtual void DestroyBanner() {}

    /// The id and the revenue of the format's last loaded ad; null from a provider that does not know them.
    virtual const MopubImpressionDataWrapper* PendingIntData() const { return nullptr; }
    virtual const MopubImpressionDataWrapper* PendingRVData() const { return nullptr; }

private:
    bool m_providingInt = false;
    bool m_providingBanner = false;
    bool m_providingRV = false;
};

}  // namespace VNAds::Ads
