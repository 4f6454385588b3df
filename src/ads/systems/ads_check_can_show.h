#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/base/handle.h"

namespace VNAds::Ads {

/// The pacing of interstitials: the settings' start delays and cool-downs, each of which must be strictly exceeded. The
/// times are not saved; after a relaunch the start delays take their place.
class AdsCheckCanShow : public engine::Tracked {
public:
    AdsCheckCanShow();

    bool CanShowAnyInterstitial() const;
    /// A placement that the settings do not list never shows one.
    bool CanShowInterstitialAtLocation(const std::string& location) const;
    /// In milliseconds, with the settings' factor for a player who has refused consent.
    static std::int64_t GetInterstitialGlobalCoolDown();

    void UpdateLastInterstialAdTime(const std::string& location);
    void UpdateLastRewardAdTime(const std::string& location);

private:
    /// When each last ended, in epoch milliseconds.
    std::int64_t m_timeSinceLastRewardAd = 0;
    std::int64_t m_timeSinceLastInterstitial = 0;
    std::map<std::string, std::int64_t> m_timeSinceLastInterstitialAtLocation;
};

}  // namespace VNAds::Ads
