/*
 * Gives each ad event a static channel, paired with a constant sender bound to it. Code that
 * reacts subscribes to the event, and code that runs an ad raises it through the sender, so
 * neither side has to know the other.
 */
#pragma once

#include <string>

#include "engine/base/event.h"

namespace VNAds::Ads {

/// Tells audio, input, pacing and cross-promotion that an ad starts, ends or fails. Every text is the ad's location.
struct AdEvents {
    static inline engine::Event<> AdStartedShow;
    static inline engine::Event<const std::string&> AdShown;
    static inline engine::Event<> AdFailedShow;
    static inline engine::Event<const std::string&> InterstitialAdShown;
    static inline engine::Event<const std::string&> CrossPromotionAdShown;
    static inline engine::Event<const std::string&> RewardAdShown;
    static inline engine::Event<const std::string&> RewardAdSkipped;

    // A constexpr sender can be bound to its event because a static member has an address that is
    // fixed at compile time.
    static constexpr engine::Sender SendAdStartedShowEvent{AdStartedShow};
    static constexpr engine::Sender SendAdShownEvent{AdShown};
    static constexpr engine::Sender SendAdFailedShowEvent{AdFailedShow};
    static constexpr engine::Sender SendInterstitialAdShownEvent{InterstitialAdShown};
    static constexpr engine::Sender SendCrossPromotionAdShownEvent{CrossPromotionAdShown};
    static constexpr engine::Sender SendRewardAdShownEvent{RewardAdShown};
    static constexpr engine::Sender SendRewardAdSkipped{RewardAdSkipped};
};

}  // namespace VNAds::Ads
