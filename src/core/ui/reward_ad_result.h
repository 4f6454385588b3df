#pragma once

#include "ads/video_result.h"
#include "engine/base/handle.h"

namespace VNCore::UI {

/// Pays out a rewarded video that was watched, and tells the player why when none could be shown.
void HandleRewardAdResult(VNAds::Ads::VideoResult result, const engine::Action& success);

}  // namespace VNCore::UI
