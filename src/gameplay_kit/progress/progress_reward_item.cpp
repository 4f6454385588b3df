/*
 * Animates one level's progress on the cosmetic at stake and passes the outcome to the pop-up.
 * Config loads the saved percentage and starts Fill, which redraws through UpdateDisplay each
 * frame and ends in FinishFill. Progress is saved only there, so a fill that is cut short leaves
 * the old value. The second component waits for the manager's target event, which the pop-up sends
 * when it starts its offer.
 */
#include "gameplay_kit/progress/progress_reward_item.h"

#include "core/ui/ui_animator.h"
#include "core/vornel.h"
#include "engine/base/saturate.h"
#include "engine/base/time.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay_kit/cosmetics/cosmetic_data.h"
#include "gameplay_kit/progress/pop_up_progress_reward.h"
#include "settings/sections.h"

using namespace engine;

namespace VNGameplay {

PARADE_COMPONENT(ProgressRewardItem);
PARADE_COMPONENT(ProgressRewardAnimController);

constexpr float TARGET = ProgressRewardManager::TARGET_PERCENT;

void ProgressRewardItem::Describe(TypeBuilder<ProgressRewardItem>& type) {
    type.Base<Component>()
        .Field("displayImage", &ProgressRewardItem::m_displayImage)
        .Field("fillImageDisplay", &ProgressRewardItem::m_fillImageDisplay)
        .Field("fillImageBar", &ProgressRewardItem::m_fillImageBar)
        .Field("progressDisplayText", &ProgressRewardItem::m_progressDisplayText)
        .Field("uiAnimator", &ProgressRewardItem::m_uiAnimator)
        .Field("percentageFormat", &ProgressRewardItem::m_percentageFormat);
}

Asset<CosmeticData> ProgressRewardItem::Config(int levelForOverride, PopUpProgressReward& popUp) {
    ProgressRewardManager& rewards = ProgressRewardManager::Instance();
    m_progressRewardPopup = &popUp;
    m_cosmeticData = rewards.TakeCosmeticAtStake();
    // The pop-up takes null as its sign to close; no fill has started by then.
    if (!m_cosmeticData) return nullptr;

    if (m_displayImage) m_displayImage->SetSprite(m_cosmeticData->displayImage);
    // With the same picture, the shade has the cosmetic's own outline.
    m_fillImageDisplay->SetSprite(m_cosmeticData->displayImage);
    m_currentProgress = rewards.GetRewardProgressFromClientID(m_cosmeticData->clientID);
    UpdateDisplay(m_currentProgress);
    StartRoutine(Fill(levelForOverride));
    return m_cosmeticData;
}

void ProgressRewardItem::UpdateDisplay(float percent) {
    const int whole = SaturatingCast<int>(std::nearbyint(percent));
    m_progressDisplayText->SetText(FormatPattern(m_percentageFormat, {std::to_string(whole)}));
    if (m_fillImageBar) m_fillImageBar->SetFillAmount(percent / TARGET);
    // The opposite of the bar: at 30 percent the bar is filled to 0.3 and the shade still covers
    // 0.7.
    m_fillImageDisplay->SetFillAmount(1 - percent / TARGET);
}

Routine ProgressRewardItem::Fill(int levelForOverride) {
    co_await Seconds(LERP_WAIT);
    ProgressRewardManager::SendItemFillStartedEvent();

    const float duration = static_cast<float>(VNGameSettings::Sections::ProgressReward()->fillLerpTime) / 1000;
    const int increase = ProgressRewardManager::Instance().GetRewardIncreaseForLevel(levelForOverride);
    // Progress above the target is lost: 90 plus 25 stops at 100, and the other 15 don't carry
    // over to the next cosmetic.
    const float target = std::min(m_currentProgress + static_cast<float>(increase), TARGET);
    float hapticMark = HAPTICS_EVERY_X_SECONDS;
    // A duration of 0 skips the loop, and with it the division by zero, and goes straight to the
    // final value.
    for (float timer = 0; timer < duration;) {
        // Unscaled time keeps the fill running at the same speed when the game's time scale is
        // changed.
        timer += Time::UnscaledDelta();
        UpdateDisplay(Lerp(m_currentProgress, target, timer / duration));
        if (timer > hapticMark) {
            Vornel::TriggerHaptics(Vornel::HapticType::MEDIUM);
            // Moves on from the mark and not from the timer, so a late frame doesn't shift the
            // later pulses. There is at most one pulse a frame.
            hapticMark += HAPTICS_EVERY_X_SECONDS;
        }
        co_await NextFrame();
    }
    // The last frame rarely lands exactly on the duration, so the exact target is set here before
    // it is shown and saved.
    m_currentProgress = target;
    UpdateDisplay(target);
    FinishFill();
}

void ProgressRewardItem::FinishFill() {
    ProgressRewardManager& rewards = ProgressRewardManager::Instance();
    const std::string& clientID = m_cosmeticData->clientID;
    // Must come before the check below, which reads the saved value back.
    rewards.SetNewProgressForClientID(clientID, m_currentProgress);
    const bool unlocked = rewards.HasProgressedEnoughToUnlock(clientID);
    ProgressRewardManager::SendItemFillEndedEvent(clientID, unlocked);
    // Must come before ProgressFlowComplete, since the pop-up unlocks, skips and reports the
    // cosmetic by this ID.
    m_progressRewardPopup->SetUnlockID(clientID);

    if (!unlocked) {
        m_progressRewardPopup->ProgressFlowComplete(false);
        if (m_uiAnimator) m_uiAnimator->PlayAnimation(STILL_LOCKED_ANIM);
        return;
    }
    Vornel::TriggerHapticsBurst();
    Vornel::PlayOneShotSFX(Vornel::Sounds().ProgressRewardTargetHit);
    const Action offer = Guard([this] { m_progressRewardPopup->ProgressFlowComplete(true); });
    // The offer waits for the animation to end. Without an animator, or when the animation doesn't
    // start, it is made at once, or the pop-up would stay open with no offer.
    if (!m_uiAnimator || !m_uiAnimator->PlayAnimation(UNLOCKED_ANIM, offer)) offer();
}

void ProgressRewardAnimController::Describe(TypeBuilder<ProgressRewardAnimController>& type) {
    type.Base<Component>().Field("anim", &ProgressRewardAnimController::m_anim);
}

void ProgressRewardAnimController::OnCreate() {
    ProgressRewardManager::ItemAtTargetPercent.Subscribe(
        this, [this](const std::string& /*clientID*/) { m_anim->PlayAnimation(ANIM_BGSTARLOOP); });
}

}  // namespace VNGameplay
