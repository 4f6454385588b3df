/*
 * Drives the colour hints of the first level and the switching of the objects that go with its
 * camera. Gameplay events start and end each hint, while m_currentStage decides between green and
 * black, and m_lastSwatch tells whether the hint is still needed. The drawing permission is
 * static, so CanDraw can be asked without an instance.
 */
#include "game/tutorial/ftue.h"

#include "core/ui/ui_animator.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "game/gameplay_events.h"
#include "game/sketch/colour_button.h"
#include "gameplay_kit/progress/game_progress_manager.h"
#include "settings/sections.h"

using namespace engine;
using VNGameplay::GameProgressManager;

namespace {

constexpr const char* ANIM_FTUE_PICKGREEN = "FTUE-PickGreen";
constexpr const char* ANIM_FTUE_PICKBLACK = "FTUE-PickBlack";
constexpr const char* ANIM_IDLE = "Idle";
constexpr const char* ColourGreen = "ColourGreen";
constexpr const char* ColourBlack = "ColourBlack";

}  // namespace

PARADE_COMPONENT(FTUE);
PARADE_COMPONENT(FTUECamController);

void FTUE::Describe(TypeBuilder<FTUE>& type) {
    type.Field("anim", &FTUE::m_anim)
        .Field("blackImage", &FTUE::m_blackImage)
        .Field("greenImage", &FTUE::m_greenImage)
        .Field("ftueHand", &FTUE::m_ftueHand)
        .Action("OnGressPressed", &FTUE::OnGressPressed)
        .Action("OnBlackPressed", &FTUE::OnBlackPressed);
}

bool FTUE::ForcedFTUEEnabled() {
    return GameProgressManager::CurrentLevel() == 0 && VNGameSettings::Sections::Gameplay()->forcedFTUE;
}

// Outside the forced tutorial the second half is true, so the flag has no effect there.
bool FTUE::CanDraw() {
    return s_canDraw || !ForcedFTUEEnabled();
}

void FTUE::OnCreate() {
    GameplayEvents::PressedNext.Subscribe(this, &FTUE::HandleNext);
    GameplayEvents::DecisionIntroComplete.Subscribe(this, &FTUE::ShowColourHint);
    // Once the sketch is enough for Next, the colour hint has had its moment: its hand would point away from Next's.
    GameplayEvents::ShowSecondFTUE.Subscribe(this, &FTUE::HideColourHint);
    m_blackImage->SetEnabled(false);
    m_greenImage->SetEnabled(false);
    m_ftueHand->SetEnabled(false);
    if (!ForcedFTUEEnabled()) Object().Destroy();
}

// Closes drawing until the next statement. A stage of 0 rises to 1, while a stage of 1 reached by
// pressing green stays 1.
void FTUE::HandleNext() {
    s_canDraw = false;
    // A player who ignored the green hint must not be pointed to green for the black glasses.
    m_currentStage = std::max(m_currentStage, 1);
}

void FTUE::ShowColourHint() {
    const bool green = m_currentStage == 0;
    s_canDraw = true;
    // A player who is ahead of the hint needs none.
    if (m_lastSwatch == (green ? ColourGreen : ColourBlack)) {
        // The choice counts as if the hint had been followed. With stage 0 and "ColourGreen"
        // already picked, the stage becomes 1 and the next statement is matched against black.
        ++m_currentStage;
        return;
    }
    if (GameProgressManager::CurrentLevel() == 0)
        m_anim->PlayAnimation(green ? ANIM_FTUE_PICKGREEN : ANIM_FTUE_PICKBLACK);
    (green ? m_greenImage : m_blackImage)->SetEnabled(true);
    m_ftueHand->SetEnabled(true);
}

void FTUE::HideColourHint() {
    m_anim->PlayAnimation(ANIM_IDLE);
    m_ftueHand->SetEnabled(false);
}

void FTUE::SwatchPressed(std::string_view name) {
    m_lastSwatch = name;
}

void FTUE::OnGressPressed() {
    Pressbutton(ColourGreen);
}

void FTUE::OnBlackPressed() {
    Pressbutton(ColourBlack);
}

void FTUE::Pressbutton(std::string_view buttonName) {
    // The buttons are gathered on the first press and then kept. If none were found, the next
    // press searches again.
    if (m_buttons.empty()) std::ranges::copy(FindComponents<ColourButton>(), std::back_inserter(m_buttons));

    // Kept handles can outlive their buttons, hence the check before the name is read.
    const auto swatch = std::ranges::find_if(
        m_buttons, [&](const Handle<ColourButton>& button) { return button && button->Object().Name() == buttonName; });
    // Without a match the hint stays up and the stage does not advance.
    if (swatch == m_buttons.end()) return;

    (*swatch)->FTUEButtonPress();
    m_lastSwatch = buttonName;
    m_anim->PlayAnimation(ANIM_IDLE);
    ++m_currentStage;
    m_ftueHand->SetEnabled(false);
}

void FTUECamController::Describe(TypeBuilder<FTUECamController>& type) {
    type.Field("enableDuringFTUE", &FTUECamController::m_enableDuringFTUE);
}

void FTUECamController::OnCreate() {
    GameplayEvents::EnableFTUECamera.Subscribe(this, [this] { Show(true); });
    GameplayEvents::PersonArrested.Subscribe(this, [this] { Show(false); });
}

// Does nothing outside the forced tutorial, so the listed objects keep whatever state they had.
void FTUECamController::Show(bool show) {
    if (!FTUE::ForcedFTUEEnabled()) return;
    for (const Handle<SceneObject>& object : m_enableDuringFTUE) object->SetActive(show);
}
