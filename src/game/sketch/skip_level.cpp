/*
 * Offers a level skip in exchange for a reward ad, with an animation for the button's entry and
 * exit. A press withdraws the button and asks for the ad, and the skip event is sent from the
 * callback given to that request.
 */
#include "game/sketch/skip_level.h"

#include "core/vornel.h"
#include "engine/animation/animator.h"
#include "engine/scene/describe.h"
#include "engine/ui/controls.h"
#include "game/gameplay_events.h"
#include "game/hooks/ad_locations.h"

using namespace engine;

namespace {

constexpr const char* SKIP_BUTTON_ENTER = "SkipButtonEnter";
constexpr const char* SKIP_BUTTON_EXIT = "SkipButtonExit";

}  // namespace

PARADE_COMPONENT(SkipLevel);

void SkipLevel::Describe(TypeBuilder<SkipLevel>& type) {
    type.Action("OnSkipPressed", &SkipLevel::OnSkipPressed).Action("DisableSkipButton", &SkipLevel::DisableSkipButton);
}

void SkipLevel::OnCreate() {
    GameplayEvents::ToSuspectSelection.Subscribe(this, &SkipLevel::Withdraw);
    m_animator = Object().GetComponent<Animator>();
    m_button = Object().GetComponent<Button>();
    // Counted once for each button created, not each time it is enabled.
    Vornel::IncreaseRewardAdOfferedCount();
}

void SkipLevel::OnEnable() {
    m_animator->Play(SKIP_BUTTON_ENTER);
}

void SkipLevel::Withdraw() {
    // The interactable state doubles as the record of withdrawal, so the exit animation does not
    // play again when suspect selection follows a press.
    if (!m_button->IsInteractable()) return;
    m_button->SetInteractable(false);
    m_animator->Play(SKIP_BUTTON_EXIT);
}

void SkipLevel::OnSkipPressed() {
    Withdraw();
    Vornel::ShowRewardAd(AdLocations::Reward::LEVEL_SKIP, Bind(&SkipLevel::PostSkipAd));
}

void SkipLevel::PostSkipAd() {
    GameplayEvents::SendSkipLevelEvent();
}

void SkipLevel::DisableSkipButton() {
    Object().SetActive(false);
}
