#pragma once

#include "ads/systems/ad_system_interstitials.h"
#include "ads/systems/ad_system_reward_videos.h"
#include "engine/scene/component.h"

namespace VNAds::Interface {

/// The pop-ups that cover the wait for an ad. Either template may be left empty.
class AdsInterface : public engine::Component,
                     public Ads::AdSystemRewardVideos::IDelegate,
                     public Ads::AdSystemInterstitials::IDelegate {
public:
    static void Describe(engine::TypeBuilder<AdsInterface>& type);

    engine::Asset<engine::Prefab> GetRewardAdBlocker() const override { return m_prefabRewardAdBlocker; }
    engine::Asset<engine::Prefab> GetInterstitialClearPrefab() const override { return m_prefabInterstitialClear; }

private:
    engine::Asset<engine::Prefab> m_prefabRewardAdBlocker;
    engine::Asset<engine::Prefab> m_prefabInterstitialClear;
};

}  // namespace VNAds::Interface
