/*
 * Passes the game's ad requests on to the ads manager and tests the handle on every call that
 * needs it, so callers need no test of their own.
 */
#include "ads/ads_access.h"

#include "ads/ads_manager.h"

namespace VNCore {

Arbor::AdsAccess::AdsAccess(VNAds::Ads::AdsManager* adsManager) : m_adsManager(adsManager) {}

bool Arbor::AdsAccess::CanShowInterstitialAd(const std::string& location) const {
    return m_adsManager && m_adsManager->CanShowIntersitial(location);
}

void Arbor::AdsAccess::ShowInterstitialAd(const std::string& location, engine::Action interstitalFinished) {
    // Without a manager the callback is dropped and does not run, so a caller must not count on it
    // alone to carry on.
    if (m_adsManager) m_adsManager->TryToShowInterstitial(location, std::move(interstitalFinished));
}

bool Arbor::AdsAccess::CanShowRewardAd(const std::string& location) const {
    return m_adsManager && m_adsManager->CanShowRewardAd(location);
}

void Arbor::AdsAccess::ShowRewardAd(const std::string& location, VNAds::Ads::VideoCallback rewardAdFinished) {
    if (m_adsManager) m_adsManager->ShowRewardAdAd(location, std::move(rewardAdFinished));
}

void Arbor::AdsAccess::SetBannerAdsEnabled(bool enabled) {
    if (m_adsManager) m_adsManager->EnableBannerAds(enabled);
}

void Arbor::AdsAccess::SetBannerSizeToRegular() {
    if (m_adsManager) m_adsManager->SetBannerSizeToRegular();
}

void Arbor::AdsAccess::SetBannerSizeToRectangular() {
    if (m_adsManager) m_adsManager->SetBannerSizeToRectangular();
}

bool Arbor::AdsAccess::IsAdShowing() {
    // Asks a static function of the ad systems, so the answer needs neither a manager nor an
    // instance of this class.
    return VNAds::Ads::AdSystemBase::IsAdShowing();
}

}  // namespace VNCore
