/*
 * Joins the parts of a capture scene through one static event. TriggerCompleteEvent sends it, upon
 * which CPICanvas shows its completion screen and CPIFTUE switches its own hint object off. Until
 * then touches swing the hint in and out, and PressedContinue loads the active scene again.
 */
#include "game/capture/cpi_interface.h"

#include "core/ui/ui_animator.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "gameplay_kit/input/touch_area.h"

using namespace engine;
using VNGameplay::TouchArea;

namespace {

constexpr const char* ANIM_CPI_FTUE_IN = "CPI_FTUE_In";
constexpr const char* ANIM_CPI_FTUE_OUT = "CPI_FTUE_Out";

}  // namespace

PARADE_COMPONENT(CPICompletedEvent);
PARADE_COMPONENT(CPICanvas);
PARADE_COMPONENT(CPIFTUE);
PARADE_COMPONENT(CPILevelCompleteScreen);

void CPICompletedEvent::Describe(TypeBuilder<CPICompletedEvent>& type) {
    type.Action("TriggerCompleteEvent", &CPICompletedEvent::TriggerCompleteEvent);
}

void CPICanvas::Describe(TypeBuilder<CPICanvas>& type) {
    type.Field("levelCompleteScreen", &CPICanvas::m_levelCompleteScreen);
}

void CPICanvas::OnCreate() {
    // Hidden here whatever state the scene gave it, so the screen has to be assigned before
    // creation.
    m_levelCompleteScreen->SetActive(false);
    CPICompletedEvent::CPILevelComplete.Subscribe(this, [this] { m_levelCompleteScreen->SetActive(true); });
}

void CPIFTUE::OnCreate() {
    m_uiAnimator = Object().GetComponent<VNCore::UI::UIAnimator>();
    // No press has been reported yet, so the hint starts visible.
    m_uiAnimator->PlayAnimation(ANIM_CPI_FTUE_IN);
    CPICompletedEvent::CPILevelComplete.Subscribe(this, [this] { Object().SetActive(false); });
    TouchArea::Input.Subscribe(this, [this](TouchArea::PressType press) {
        // Only DOWN hides the hint; each other press type brings it back.
        m_uiAnimator->PlayAnimation(press == TouchArea::PressType::DOWN ? ANIM_CPI_FTUE_OUT : ANIM_CPI_FTUE_IN);
    });
}

void CPILevelCompleteScreen::Describe(TypeBuilder<CPILevelCompleteScreen>& type) {
    type.Action("PressedContinue", &CPILevelCompleteScreen::PressedContinue);
}

void CPILevelCompleteScreen::PressedContinue() {
    // A copy, since loading replaces the active scene's name.
    Scenes::Load(std::string(Scenes::Active()));
}
