#pragma once

#include <string>

#include "ads/video_result.h"
#include "core/arbor.h"
#include "engine/base/handle.h"

namespace VNAds::Ads {
class AdsManager;
}

namespace VNCore {

/// Interstitials, rewarded videos and banners. Without the manager the queries are false and the commands do nothing.
class Arbor::AdsAccess {
public:
    explicit AdsAccess(VNAds::Ads::AdsManager* adsManager);

    bool CanShowInterstitialAd(const std::string& location) const;
    void ShowInterstitialAd(const std::string& location, engine::Action interstitalFinished);
    bool CanShowRewardAd(const std::string& location) const;
    void ShowRewardAd(const std::string& location, VNAds::Ads::VideoCallback rewardAdFinished);

    void SetBannerAdsEnabled(bool enabled);
    void SetBannerSizeToRegular();
    void SetBannerSizeToRectangular();

    /// Whether a full-screen ad is on screen.
    static bool IsAdShowing();

private:
    engine::Handle<VNAds::Ads::AdsManager> m_adsManager;
};

}  // namespace VNCore
