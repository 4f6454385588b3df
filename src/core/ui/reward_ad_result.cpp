/*
 * Turns the outcome of a rewarded video into a payout, a message or, when it was skipped, nothing.
 */
#include "core/ui/reward_ad_result.h"

#include "core/vornel.h"

namespace VNCore::UI {

using VNAds::Ads::VideoResult;

void HandleRewardAdResult(VideoResult result, const engine::Action& success) {
    switch (result) {
        case VideoResult::Failed:
            Vornel::ShowPopUpInfo({}, Vornel::GetLocalisedText("PopupNoConnection.NoAdToShow"));
            break;
        case VideoResult::FailedNoInternet:
            Vornel::ShowPopUpInfo();
            break;
        case VideoResult::Skipped:
            break;
        case VideoResult::Finished:
            // The one case that pays out; an empty action is allowed.
            if (success) success();
            break;
    }
}

}  // namespace VNCore::UI
