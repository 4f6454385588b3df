/*
 * Runs the progress pop-up from the fill to its result. Config hands the fill to the
 * ProgressRewardItem, which comes back through ProgressFlowComplete. From there one routine offers
 * or gives the cosmetic, and the other waits and closes. Decisions end in CloseAndTryCallback,
 * while HandleDestroyed covers an end without one. Both go through Report, which empties the
 * stored callback so that it can't run twice.
 */
#include "gameplay_kit/progress/pop_up_progress_reward.h"

#include <algorithm>

#include "analytics/analytics_access.h"
#include "analytics/events/event_names.h"
#include "analytics/events/param_names.h"
#include "analytics/records/player_schemas.h"
#include "core/vornel.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "gameplay_kit/cosmetics/cosmetic_manager.h"
#include "gameplay_kit/progress/progress_reward_item.h"
#include "settings/document/section.h"
#include "settings/sections.h"

using namespace engine;
using namespace VNAnalytics::Analytics;
using VNCore::Arbor;
using VNGameSettings::Sections::ProgressReward;

namespace VNGameplay {

PARADE_COMPONENT(PopUpProgressReward);

namespace {

constexpr auto ITEM_CONTEXT = "progress_reward";

Wait Milliseconds(std::int64_t milliseconds) {
    return Seconds(static_cast<float>(milliseconds) / 1000);
}

/// The wait that follows the fill, so that the two together keep the player no longer than one wait may.
Wait AfterFill(std::int64_t milliseconds) {
    using VNGameSettings::GameSettings::Within::PLAYER_WAIT;
    const auto longest = static_cast<std::int64_t>(PLAYER_WAIT.highest);
    // Never below 0, since std::clamp needs its upper bound to be no less than the lower. If the
    // longest wait were 5000 ms and the fill took 3000, a wait of 4000 would be cut to 2000.
    const std::int64_t left = std::max<std::int64_t>(0, longest - ProgressReward()->fillLerpTime);
    return Milliseconds(std::clamp<std::int64_t>(milliseconds, 0, left));
}

}  // namespace

void PopUpProgressReward::Describe(TypeBuilder<PopUpProgressReward>& type) {
    type.Base<PopUpBase>()
        .Field("progressRewardItem", &PopUpProgressReward::m_progressRewardItem)
        .Field("rewardedVideoButton", &PopUpProgressReward::m_rewardedVideoButton)
        .Field("noThanksButton", &PopUpProgressReward::m_noThanksButton)
        .Field("iconImage", &PopUpProgressReward::m_iconImage)
        .Action("OnRewardVideoClicked", &PopUpProgressReward::OnRewardVideoClicked)
        .Action("OnNoThanksPressed", &PopUpProgressReward::OnNoThanksPressed);
}

void PopUpProgressReward::Config(int levelForOverride, ProgressRewardManager::ResultCallback callback) {
    // Stored before the item is configured, because without a cosmetic the pop-up closes right
    // here and must already have a callback to tell.
    m_levelCompleteCallback = std::move(callback);
    s_isShowing = true;
    const Asset<CosmeticData> cosmetic = m_progressRewardItem->Config(levelForOverride, *this);
    if (!cosmetic) {
        CloseAndTryCallback(Result::PopupNotShown);
    } else if (m_iconImage) {
        m_iconImage->SetSprite(cosmetic->displayImage);
    }
}

void PopUpProgressReward::ProgressFlowComplete(bool hasUnlocked) {
    // The pop-up may have begun to close while the fill or its animation was still running.
    if (!IsClosing()) StartRoutine(hasUnlocked ? UnlockedFlow() : StillLockedFlow());
}

Routine PopUpProgressReward::UnlockedFlow() {
    const auto settings = ProgressReward();
    // Set before any wait: from here on, leaving without an answer counts as turning the offer
    // down, no longer as progress under way.
    m_undecidedResult = Result::RewardRejected;
    m_rewardedVideoButton->SetActive(settings->useRewardAd);
    Vornel::IncreaseRewardAdOfferedCount();
    ProgressRewardManager::SendItemAtTargetPercent(m_unlockClientID);
    // Without a video there is nothing to decide, so the cosmetic is given at once and the
    // no-thanks button is never switched on here.
    if (!settings->useRewardAd) {
        AwardCosmetic(false);
        co_return;
    }
    co_await AfterFill(settings->timeBeforeNoThanksShown);
    m_noThanksButton->SetActive(true);
}

Routine PopUpProgressReward::StillLockedFlow() {
    const std::int64_t pause = ProgressReward()->stillLockedContinueTime;
    // A setting of 0 stands for the default of 2 seconds, or 2000 ms. A negative one becomes no
    // wait at all in AfterFill.
    co_await AfterFill(pause == 0 ? static_cast<std::int64_t>(CONTINUE_DELAY * 1000) : pause);
    CloseAndTryCallback(Result::RewardInProgress);
}

void PopUpProgressReward::OnRewardVideoClicked() {
    if (IsClosing()) return;
    Vornel::ShowRewardAd(ProgressReward()->adLocation, Bind(&PopUpProgressReward::OnRewardVideoComplete));
}

void PopUpProgressReward::AwardCosmetic(bool rewardAd) {
    // Checked again although the click was checked, since the pop-up can close before the video
    // reports back.
    if (IsClosing()) return;
    if (!m_unlockClientID.empty()) {
        CosmeticManager::Instance().UnlockItemWithClientID(m_unlockClientID, true);
        Arbor::Analytics()->SendEvent(Events::PROGRESS_REWARD,
                                      {{Params::COSMETIC_ID, m_unlockClientID}, {Params::REWARD_USED, rewardAd}});
    }
    Arbor::Analytics()->AddEvent(GameItemSchema(m_unlockClientID, 1, ITEM_CONTEXT));
    // The same result with or without a video; only the REWARD_USED parameter tells the two apart.
    CloseAndTryCallback(Result::AdRewardShown);
}

void PopUpProgressReward::OnNoThanksPressed() {
    if (IsClosing()) return;
    Arbor::Analytics()->AddEvent(GameItemSchema(m_unlockClientID, 0, ITEM_CONTEXT));
    // Progress first: skipping writes the save data to disk.
    ProgressRewardManager::Instance().UserSkippedReward(m_unlockClientID);
    CosmeticManager::Instance().SkipItemWithClientID(m_unlockClientID);
    CloseAndTryCallback(Result::RewardRejected);
}

void PopUpProgressReward::CloseAndTryCallback(Result result) {
    // The callback runs before Close, while IsShowing is still true, so it can't open the next
    // progress pop-up itself.
    Report(result);
    Close();
}

void PopUpProgressReward::Report(Result result) {
    // Emptied before the call, so a callback that leads back here finds nothing left to run.
    if (const auto callback = std::exchange(m_levelCompleteCallback, {})) {
        Contain("the progress reward's callback", [&] { callback(result); });
    }
}

void PopUpProgressReward::HandleDestroyed() {
    // Cleared before the report, so that a callback run from here may open a new pop-up.
    s_isShowing = false;
    PopUpBase::HandleDestroyed();
    // Does nothing after a decision, whose report has already emptied the callback.
    if (!Engine::IsQuitting()) Report(m_undecidedResult);
}

}  // namespace VNGameplay
