/*
 * Takes a case through its statements and on to the row of suspects, driven by gameplay events,
 * button actions and animation callbacks. Each statement begins with m_statementShown off; the end
 * of its card's intro turns it on, and only then can Next appear or be pressed. A request for Next
 * that comes earlier waits in m_nextAnimation. In the forced tutorial an ink meter holds Next's
 * place until the button is asked for. The last Next, a skip and a second pick all go through
 * OpenRow, which sets m_choosingGuilty and closes the statement side.
 */
#include "game/screens/game_screen.h"

#include <cmath>

#include "core/ui/ui_animator.h"
#include "core/vornel.h"
#include "engine/animation/animator.h"
#include "engine/base/time.h"
#include "engine/scene/describe.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/director/game_manager.h"
#include "game/gameplay_events.h"
#include "game/levels/level_data.h"
#include "game/levels/level_manager.h"
#include "game/lineup/choose_guilty_widget.h"
#include "game/sketch/description_widget.h"
#include "game/sketch/drawing_area.h"
#include "game/tutorial/ftue.h"
#include "gameplay_kit/progress/game_progress_manager.h"
#include "gameplay_kit/tweens/coroutine_utils.h"
#include "settings/sections.h"

using namespace engine;
using namespace VNGameplay;
namespace Sections = VNGameSettings::Sections;

namespace {

constexpr const char* ANIM_DRAWINGINTRO = "DrawingIntro";
constexpr const char* ANIM_UIREMOVE = "UIremove";
constexpr const char* ANIM_CHOOSEGUILTY = "ChooseGuilty";
constexpr const char* ANIM_CHOOSEGUILTY2 = "ChooseGuilty2";
constexpr const char* ANIM_NOTEPADDOWN = "NotepadDown";
constexpr const char* ANIM_NOTEPADDOWN2 = "NotePadDown2";
constexpr const char* ANIM_NOTEPADUP = "NotepadUp";
constexpr const char* ANIM_NOTEPADUP2 = "NotePadUp2";
constexpr const char* ANIM_FTUE_PENCIL_SHIRT = "FTUE_Pencil_Shirt";
constexpr const char* ANIM_FTUE_PENCIL_GLASSES = "FTUE-Pencil_Glasses";
constexpr const char* ANIM_NEXT_BUTTON_IDLE = "NextButtonIdle";
constexpr const char* ANIM_NEXT_BUTTON_PULSE = "NextButtonPulse";
constexpr const char* ANIM_NEXT_BUTTON_FTUE = "NextButtonFTUE";

constexpr float NOTEPAD_CROSS_FADE = 0.1f;
constexpr float HINT_FADE_TIME = 4;
/// The meter fills by whole marks, so that it never looks full before Next is due.
constexpr float INK_METER_MARKS = 10;
/// How long the meter stays full before Next takes its place: long enough to see that the ink is enough.
constexpr float INK_METER_FULL_TIME = 0.5f;

}  // namespace

PARADE_COMPONENT(GameScreen);

void GameScreen::Describe(TypeBuilder<GameScreen>& type) {
    type.Base<Screen>()
        .Field("chooseGuiltyWidget", &GameScreen::m_chooseGuiltyWidget)
        .Field("descriptionsWidgetModel", &GameScreen::m_descriptionsWidgetModel)
        .Field("drawingArea", &GameScreen::m_drawingArea)
        .Field("nexttext", &GameScreen::m_nexttext)
        .Field("nextButton", &GameScreen::m_nextButton)
        .Field("nextButtonAnimator", &GameScreen::m_nextButtonAnimator)
        .Field("drawFtue0", &GameScreen::m_drawFtue0)
        .Field("drawFtue1", &GameScreen::m_drawFtue1)
        .Field("ftueAnimator", &GameScreen::m_ftueAnimator)
        .Field("ftureGroup", &GameScreen::m_ftureGroup)
        .Field("inkMeter", &GameScreen::m_inkMeter)
        .Field("inkFill", &GameScreen::m_inkFill)
        .Action("PressedNext", &GameScreen::PressedNext)
        .Action("OnNotePadZoomPressed", &GameScreen::OnNotePadZoomPressed);
}

void GameScreen::OnCreate() {
    m_nextButton->Object().SetActive(false);
    m_inkMeter->SetActive(false);
    m_animator = Object().GetComponent<VNCore::UI::UIAnimator>();
    m_levelData = LevelManager::Instance().GetCurrentLevel();

    GameplayEvents::PersonArrested.Subscribe(this, [this] { m_animator->PlayAnimation(ANIM_UIREMOVE); });
    GameplayEvents::StartedStroke.Subscribe(this, &GameScreen::HandleStrokeStarted);
    GameplayEvents::SkipLevelEvent.Subscribe(this, &GameScreen::HandleSkip);
    // After a clear, the next statement no longer brings Next with it; a new stroke or the
    // tutorial has to ask for it.
    GameplayEvents::PressedClear.Subscribe(this, [this] { m_drawingDone = false; });
    GameplayEvents::DecisionIntroComplete.Subscribe(this, &GameScreen::HandleStatementShown);
    // The forced tutorial's own way to Next, since HandleStrokeStarted does not offer the button
    // there.
    GameplayEvents::ShowSecondFTUE.Subscribe(this, [this] {
        if (FTUE::ForcedFTUEEnabled()) ShowNextButton(ANIM_NEXT_BUTTON_FTUE);
    });

    m_ftureGroup->Object().SetActive(false);
    m_nexttext->SetKey("DrawingWidget.NextButton");

    // The three names are picked together, so that zooming the pad and opening the row use the
    // same variant.
    const bool firstMode = Sections::Gameplay()->chooseGuiltyDrawMode == 0;
    m_notePadDownAnim = firstMode ? ANIM_NOTEPADDOWN : ANIM_NOTEPADDOWN2;
    m_notpadUpAnim = firstMode ? ANIM_NOTEPADUP : ANIM_NOTEPADUP2;
    m_chooseGuiltyAnim = firstMode ? ANIM_CHOOSEGUILTY : ANIM_CHOOSEGUILTY2;
}

void GameScreen::OnEnable() {
    m_drawingDone = DrawingArea::HasDrawingBeenCreated();
    // If the card is not in yet, this only records the request, and HandleStatementShown carries
    // it out.
    if (m_drawingDone) ShowNextButton(ANIM_NEXT_BUTTON_IDLE);
}

void GameScreen::OnUpdate() {
    // While the full meter is on show, its fill must stay at 1, so the measured share is not
    // written over it.
    if (!m_inkMeter->IsActiveSelf() || m_inkMeterFull.IsRunning()) return;
    // A share of 0.37 gives floor(3.7) / 10 = 0.3, and 0.99 still shows 0.9.
    m_inkFill->SetFillAmount(std::floor(m_drawingArea->TutorialInkShare() * INK_METER_MARKS) / INK_METER_MARKS);
}

void GameScreen::DoIntro() {
    // The intro animation starts from the pop-up's callback, and FinishIntro from the animation's,
    // so drawing is not enabled before both are done.
    VNCore::Arbor::Core()->TryShowIDFAPopUp(
        Guard([this] { m_animator->PlayAnimation(ANIM_DRAWINGINTRO, Bind(&GameScreen::FinishIntro)); }));
}

void GameScreen::FinishIntro() {
    GameplayEvents::SendGameScreenIntroComplete();
    ShowStatement();
    m_drawingArea->SetEnabled(true);
    m_drawingArea->CanStartDrawing();
}

void GameScreen::ShowStatement() {
    m_statementShown = false;
    // The old card is sent off before m_currentDesc is pointed at the new one; afterwards this
    // screen has no handle to it.
    HideCurrentStatement();
    m_currentDesc = m_descriptionsWidgetModel->Instantiate<DescriptionWidget>(&GetTransform());
    // The index counts from 0 and the card from 1: the first of three clues is passed as 1 and 3.
    m_currentDesc->Intro(m_levelData->GetClueText(m_statementIndex), m_statementIndex + 1, m_levelData->ClueCount());
    if (GameProgressManager::CurrentLevel() == 0) ShowDrawingHint();
}

void GameScreen::HideCurrentStatement() {
    if (!m_currentDesc) return;
    // The card is destroyed by the callback handed to its outro, not here, so it can still be
    // leaving while the next one comes in.
    m_currentDesc->Outro(m_currentDesc->Object().Bind(&SceneObject::Destroy));
}

void GameScreen::ShowDrawingHint() {
    // A fade left running from the previous statement would go on lowering the alpha and then
    // switch the new hint off.
    m_ftueCorotuine.Stop();
    m_ftureGroup->SetAlpha(1);
    m_ftureGroup->Object().SetActive(true);
    m_drawFtue0->SetActive(m_statementIndex == 0);
    m_drawFtue1->SetActive(m_statementIndex == 1);
    m_ftueAnimator->Play(m_statementIndex == 0 ? ANIM_FTUE_PENCIL_SHIRT : ANIM_FTUE_PENCIL_GLASSES);
}

Routine GameScreen::FadeDrawingHint() {
    for (float elapsed = 0; elapsed < HINT_FADE_TIME; elapsed += Time::Delta()) {
        // Falls in a straight line: after 2 of the 4 seconds the alpha is 1 - 2 / 4 = 0.5.
        m_ftureGroup->SetAlpha(1 - elapsed / HINT_FADE_TIME);
        co_await NextFrame();
    }
    m_ftureGroup->Object().SetActive(false);
}

void GameScreen::ShowNextButton(const char* animation) {
    // Until its card is in, the statement has not been heard, and Next waits for it.
    m_nextAnimation = animation;
    // A request made while the full meter is showing is not lost: the running routine reads
    // m_nextAnimation when its wait ends, so the latest one wins.
    if (!m_statementShown || m_inkMeterFull.IsRunning()) return;
    // With the meter on, the button comes by way of the routine, which turns the meter off first;
    // the two are not shown together.
    if (m_inkMeter->IsActiveSelf()) {
        m_inkMeterFull = StartRoutine(FillInkMeterThenShowNext());
        return;
    }
    m_nextButton->Object().SetActive(true);
    m_nextButtonAnimator->Play(animation);
}

Routine GameScreen::FillInkMeterThenShowNext() {
    m_inkFill->SetFillAmount(1);
    co_await Seconds(INK_METER_FULL_TIME);
    m_inkMeter->SetActive(false);
    // The wait spans several frames, so the request and the statement are checked again before the
    // button comes on.
    if (!m_nextAnimation || !m_statementShown) co_return;
    m_nextButton->Object().SetActive(true);
    m_nextButtonAnimator->Play(m_nextAnimation);
}

void GameScreen::HandleStatementShown() {
    // Ignores the event once the row is open, when there is no card, or when this statement has
    // already been counted as shown.
    if (m_choosingGuilty || !m_currentDesc || m_statementShown) return;
    m_statementShown = true;
    if (m_nextAnimation) {
        // The meter has not been turned on for this statement, so the button appears at once,
        // without the routine.
        ShowNextButton(m_nextAnimation);
    } else if (FTUE::ForcedFTUEEnabled()) {
        // Next waits for ink: the meter says so, and how much more.
        m_inkMeter->SetActive(true);
    }
}

void GameScreen::HandleStrokeStarted() {
    if (m_choosingGuilty) return;

    if (!FTUE::ForcedFTUEEnabled()) {
        ShowNextButton(ANIM_NEXT_BUTTON_IDLE);
        // Later strokes on the same statement do not start another timer; PressedNext clears the
        // flag for the next one.
        if (!std::exchange(m_pulseStarted, true)) {
            // The setting is in milliseconds, and the cast before the division keeps the fraction:
            // 2500 gives 2.5 seconds.
            const float delay = static_cast<float>(Sections::Gameplay()->timeBeforeNextButtonPulse) / 1000;
            m_pulseButtonCoroutine = StartRoutine(
                CoroutineUtils::Delay(delay, Guard([this] { m_nextButtonAnimator->Play(ANIM_NEXT_BUTTON_PULSE); })));
        }
    }
    // The hint starts to fade at the first stroke, and further strokes do not restart a fade that
    // is under way.
    if (m_ftureGroup->Object().IsActiveSelf() && !m_ftueCorotuine.IsRunning()) {
        m_ftueCorotuine = StartRoutine(FadeDrawingHint());
    }
}

void GameScreen::PressedNext() {
    if (!m_statementShown || m_choosingGuilty) return;
    // All of this statement's Next state is cleared before NextStatement, which may record a
    // request for the following one; clearing it afterwards would lose that request.
    m_nextAnimation = nullptr;
    m_inkMeterFull.Stop();
    m_inkMeter->SetActive(false);
    m_pulseButtonCoroutine.Stop();
    m_pulseStarted = false;
    m_nextButtonAnimator->Play(ANIM_NEXT_BUTTON_IDLE);
    m_nextButton->Object().SetActive(false);
    NextStatement();
    GameplayEvents::SendPressedNextEvent();
    Vornel::TriggerHaptics(Vornel::HapticType::LIGHT);
}

void GameScreen::NextStatement() {
    const int statements = m_levelData->ClueCount();
    m_statementShown = false;
    // With three statements the index goes 0, 1, 2, each with a card; the press that makes it 3
    // falls through to the row.
    if (++m_statementIndex < statements) {
        // m_statementShown has just been cleared, so this stores the pulse animation, and the
        // button appears when the new card is in.
        if (m_drawingDone) ShowNextButton(ANIM_NEXT_BUTTON_PULSE);
        ShowStatement();
        // With three statements this holds at index 2, so the button's text changes for the last
        // card.
        if (m_statementIndex + 1 == statements) m_nexttext->SetKey("DrawingWidget.Finished");
        return;
    }

    m_drawingDone = true;
    GameManager::Instance().PlayChooseGuiltyCameraTransition();
    m_ftueAnimator->Object().SetActive(false);
    OpenRow();
    GameplayEvents::SendToSuspectSelection();
}

/// The row's object must be on, for the suspects to take their places.
void GameScreen::OpenRow() {
    // From here on, strokes, card intros and presses of Next are ignored by their handlers.
    m_choosingGuilty = true;
    HideCurrentStatement();
    m_animator->PlayAnimation(m_chooseGuiltyAnim);
    m_drawingArea->SetEnabled(false);
    m_nextButton->Object().SetActive(false);
    // Otherwise a routine still waiting could bring Next back over the row.
    m_inkMeterFull.Stop();
    m_inkMeter->SetActive(false);
    m_chooseGuiltyWidget->Object().SetActive(true);
}

void GameScreen::HandleSkip() {
    GameManager::Instance().SkippedLevelLookAtSuspects();
    OpenRow();
    // Called after OpenRow, which turns the widget's object on.
    m_chooseGuiltyWidget->SkippedLevelGetSuspectSolution();
}

void GameScreen::ForceChooseGuilty() {
    OpenRow();
    m_chooseGuiltyWidget->SetIsPickingAgain(true);
    LevelManager::Instance().SetCanSkipLevel(false);
}

void GameScreen::OnNotePadZoomPressed() {
    if (m_notepadScaling) return;
    // Presses are dropped until the callback clears the flag. The flag takes PlayAnimation's
    // result, so false leaves the button usable.
    m_notepadScaling =
        m_animator->PlayAnimation(m_notepadDown ? m_notpadUpAnim : m_notePadDownAnim,
                                  Guard([this] { m_notepadScaling = false; }), 0, false, NOTEPAD_CROSS_FADE);
    // The pad counts as down from the start, so the first press plays the up animation and the
    // second the down one.
    m_notepadDown = !m_notepadDown;
}

void GameScreen::MoveNotePadDown() {
    // Does nothing when the pad is already down, so the animation is not replayed.
    if (std::exchange(m_notepadDown, true)) return;
    // This replaces the callback of a zoom that is still under way.
    m_notepadScaling = false;
    m_animator->PlayAnimation(m_notePadDownAnim, nullptr, 0, false, NOTEPAD_CROSS_FADE);
}
