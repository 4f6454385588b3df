/*
 * Runs the screen on which the player scrolls along the row, picks a suspect and arrests him. A
 * touch on a suspect records the choice, the press starts a drag, and the release decides: a long
 * drag scrolls on with inertia, a short one glides the camera to the chosen suspect and brings him
 * forward. The arrest button appears when that glide ends. m_inputEnabled opens the screen to
 * input, while m_internalEnabled is off during a glide and after an arrest. The camera's place is
 * kept in m_offset, measured from the suspect manager's z.
 */
#include "game/lineup/choose_guilty_widget.h"

#include <utility>

#include "core/ui/ui_animator.h"
#include "core/vornel.h"
#include "engine/assets/curve.h"
#include "engine/base/time.h"
#include "engine/camera/virtual_camera.h"
#include "engine/input/input.h"
#include "engine/scene/describe.h"
#include "engine/ui/interface.h"
#include "game/director/game_manager.h"
#include "game/gameplay_events.h"
#include "game/lineup/suspect_manager.h"
#include "game/screens/game_screen.h"
#include "game/tutorial/ftue.h"

using namespace engine;
using VNGameplay::TouchArea;

namespace {

constexpr const char* ANIM_FTUE_SWIPESCROLL = "FTUE-SwipeScroll";

constexpr float CAMERA_ARRIVAL_TIME = 2;
constexpr float GLIDE_TIME = 0.2f;
/// In screen widths: a press that moves less is a tap.
constexpr float SHORTEST_DRAG = 0.05f;
// The share of speed lost per second: a frame of 0.02 s takes off 2.5 * 0.02, or 5 percent.
constexpr float INERTIA_DECAY = 2.5f;
/// The decay alone would never quite reach 0.
constexpr float SLOWEST_SCROLL = 1e-5f;

float PointerX() {
    return VNGameplay::InputExtension::unescaledMousePosition().x;
}

}  // namespace

PARADE_COMPONENT(ChooseGuiltyWidget);

void ChooseGuiltyWidget::Describe(TypeBuilder<ChooseGuiltyWidget>& type) {
    type.Field("curve", &ChooseGuiltyWidget::m_curve)
        .Field("guiltyButton", &ChooseGuiltyWidget::m_guiltyButton)
        .Field("noteZoom", &ChooseGuiltyWidget::m_noteZoom)
        .Field("ftue", &ChooseGuiltyWidget::m_ftue)
        .Action("ArrestPressed", &ChooseGuiltyWidget::ArrestPressed);
}

void ChooseGuiltyWidget::OnCreate() {
    TouchArea::Input.Subscribe(this, &ChooseGuiltyWidget::HandleInput);
    GameplayEvents::PlayerTouched.Subscribe(this, &ChooseGuiltyWidget::HandleSuspectTouched);
    m_guiltyButton->SetActive(false);
    m_gameScreen = Object().GetComponentInParent<GameScreen>();
    m_pickCamera = &GameManager::Instance().PickCamera();
    m_suspectManager = &GameManager::Instance().GetSuspectManager();
    m_suspectManager->StepAllBackInLine(true);
    m_ftue->Object().SetActive(false);
    if (FTUE::ForcedFTUEEnabled()) GameplayEvents::SendEnableFTUECamera();
}

void ChooseGuiltyWidget::OnEnable() {
    // The first enabling is left to OnStart, which must set m_maxRailZ before Init clamps the
    // camera to it.
    if (m_started) Init();
}

void ChooseGuiltyWidget::OnStart() {
    m_maxRailZ = m_suspectManager->TotalDist() - SuspectManager::SEPARATION;
    Init();
    m_started = true;
}

void ChooseGuiltyWidget::Init() {
    m_offset = 0;
    SetCamerRailOffset(false);
    // Picking again skips the opening wait and the swipe hint.
    if (m_isPickingAgain) {
        m_inputEnabled = true;
    } else {
        StartRoutine(StartSequence());
    }
}

Routine ChooseGuiltyWidget::StartSequence() {
    co_await Seconds(CAMERA_ARRIVAL_TIME);
    m_inputEnabled = true;
    m_ftue->Object().SetActive(FTUE::ForcedFTUEEnabled());
    m_ftue->PlayAnimation(ANIM_FTUE_SWIPESCROLL);
}

void ChooseGuiltyWidget::HandleSuspectTouched(Suspect* suspect) {
    // Colliders are pressed through the interface, so the arrest button's press can also land on a neighbour.
    const SceneObject* selected = Interface::SelectedObject();
    if (selected && selected->GetTransform().IsInside(m_guiltyButton->GetTransform())) return;

    if (!m_internalEnabled || m_chosenSuspect == suspect) return;
    DismissSuspect();
    // Tells HandleInput that this very press made the choice, so that it does not dismiss him at
    // once.
    m_chosenThisFrame = true;
    m_chosenSuspect = suspect;
}

void ChooseGuiltyWidget::HandleInput(TouchArea::PressType press) {
    if (press != TouchArea::PressType::DOWN || !m_inputEnabled || m_arrestMade) return;
    if (!m_chosenSuspect || m_chosenSuspect->IsChangingPosition()) return;

    m_scrollSpeed = 0;
    m_mouseDown = true;
    m_lastMouseX = m_initMouseX = PointerX();
    m_noteZoom->SetActive(true);
    m_gameScreen->MoveNotePadDown();
    // The flag is used up here. A press that did not choose anyone new, such as a second one on
    // the same suspect, sends the chosen one back.
    if (!std::exchange(m_chosenThisFrame, false)) DismissSuspect();
}

void ChooseGuiltyWidget::OnUpdate() {
    if (m_inputEnabled) {
        if (m_mouseDown) FollowDrag();
        CalculateScrollIntertia();
    }

    // Once the culprit has come within range, m_framing stays set and the distance is no longer
    // measured.
    if (m_framing || !FTUE::ForcedFTUEEnabled()) return;
    const Vec3 toCulprit = m_suspectManager->GetPosOfSuspect() - m_pickCamera->GetTransform().Position();
    m_framing = glm::length(toCulprit) < FTUE_SUSPECT_DISTANCE;
    if (m_framing) m_ftue->Object().SetActive(false);
}

void ChooseGuiltyWidget::FollowDrag() {
    // Measured from where the press began, so a drag that returns there counts as a tap.
    const float dragged = std::abs(m_initMouseX - PointerX());
    if (Input::IsHeld()) {
        if (m_internalEnabled) {
            // Subtracted, so moving the pointer towards higher x takes the camera towards lower z.
            m_offset -= (PointerX() - m_lastMouseX) * SCROLL_FACTOR;
            SetCamerRailOffset(dragged < 1);
        }
        m_lastMouseX = PointerX();
    }
    if (!Input::WentUp()) return;

    if (dragged >= SHORTEST_DRAG) {
        m_chosenSuspect = nullptr;
        m_chosenForward = false;
        SetScrollIntertia();
    } else if (m_chosenSuspect && !m_chosenSuspect->IsChangingPosition()) {
        OnPlayerPress();
        Vornel::TriggerHaptics(Vornel::HapticType::MEDIUM);
    }
    if (!FTUE::ForcedFTUEEnabled()) m_ftue->Object().SetActive(false);
    m_mouseDown = false;
}

/// The tutorial lets only the culprit leave the row, and nobody is arrested twice.
bool ChooseGuiltyWidget::IsOffLimits(const Suspect* suspect) const {
    return (FTUE::ForcedFTUEEnabled() && !m_suspectManager->IsCorrect(suspect)) ||
           m_suspectManager->WasWronglyArrested(suspect);
}

// Someone off limits only gets the camera: he does not step forward and no arrest button follows.
void ChooseGuiltyWidget::OnPlayerPress() {
    if (!m_chosenSuspect) return;
    const bool offLimits = IsOffLimits(m_chosenSuspect.Get());
    // The glide holds the arrest off, so the button comes once it is over: a press on it always counts.
    GlideToChosen(offLimits ? Action() : Bind(&ChooseGuiltyWidget::ShowArrestButton));
    if (offLimits) return;
    BringChosenForward();
}

void ChooseGuiltyWidget::ShowArrestButton() {
    // Checked again because HandleInput does not wait for the glide, and a press may have
    // dismissed the suspect meanwhile.
    if (m_chosenSuspect && m_chosenForward && !m_arrestMade) m_guiltyButton->SetActive(true);
}

void ChooseGuiltyWidget::BringChosenForward() {
    m_chosenForward = true;
    m_suspectManager->StepFoward(*m_chosenSuspect);
    m_noteZoom->SetActive(false);
    m_scrollSpeed = 0;
}

// Someone off limits is left as the chosen one, and a touch on another suspect simply replaces
// him.
void ChooseGuiltyWidget::DismissSuspect() {
    if (!m_chosenSuspect || IsOffLimits(m_chosenSuspect.Get())) return;
    // Someone who was only touched never left the row, and would jump forward to take the step back.
    if (std::exchange(m_chosenForward, false)) m_suspectManager->StepBack(*m_chosenSuspect);
    m_guiltyButton->SetActive(false);
    m_chosenSuspect = nullptr;
}

void ChooseGuiltyWidget::ArrestPressed() {
    if (!m_internalEnabled || !m_chosenSuspect) return;
    // Both flags are needed: m_internalEnabled stops further choices and dragging, and
    // m_arrestMade makes HandleInput ignore new presses.
    m_internalEnabled = false;
    m_arrestMade = true;
    m_guiltyButton->SetActive(false);
    m_suspectManager->Arrest(*m_chosenSuspect);
    GameplayEvents::SendPersonArrestedEvent();
    m_scrollSpeed = 0;
}

// Follows the same path as a tap on the culprit, but the arrest comes by itself when the glide
// ends.
void ChooseGuiltyWidget::SkippedLevelGetSuspectSolution() {
    if (m_arrestMade) return;
    m_chosenSuspect = m_suspectManager->Solution();
    GlideToChosen(Bind(&ChooseGuiltyWidget::ArrestPressed));
    BringChosenForward();
}

void ChooseGuiltyWidget::SetScrollIntertia() {
    const float velocity = PointerX() - m_lastMouseX;
    // True when the pointer's x grew. CalculateScrollIntertia then lowers the offset, so the
    // scroll goes on in the direction of the drag.
    m_left = velocity > 0;
    m_scrollSpeed = std::abs(velocity);
}

void ChooseGuiltyWidget::CalculateScrollIntertia() {
    if (m_scrollSpeed < SLOWEST_SCROLL) return;
    m_offset -= (m_left ? m_scrollSpeed : -m_scrollSpeed) * SCROLL_FACTOR;
    SetCamerRailOffset(true);
    m_scrollSpeed -= m_scrollSpeed * Time::Delta() * INERTIA_DECAY;
}

void ChooseGuiltyWidget::SetCamerRailOffset(bool sendCam) {
    // With a border of 2 and a rail end of 10, the offset stays within 2 and 8. The lower bound is
    // applied last and wins on a rail too short for both: an end of 3 gives 2.
    m_offset = std::max(std::min(m_offset, m_maxRailZ - BORDER_DIST), BORDER_DIST);
    if (sendCam) GameplayEvents::SendSuspectCameraMoved();
    SetCamerRailPostion(m_suspectManager->GetTransform().Position().z + m_offset);
}

void ChooseGuiltyWidget::SetCamerRailPostion(float z) {
    Transform& camera = m_pickCamera->GetTransform();
    camera.SetPosition({camera.Position().x, camera.Position().y, z});
}

void ChooseGuiltyWidget::GlideToChosen(Action callback) {
    const float z = m_chosenSuspect->GetTransform().Position().z;
    StartRoutine(SetCamerRailPostionOnTime(z, std::move(callback)));
    // Set at once, though the camera is still on its way, so the next scroll starts from the
    // suspect and not from where the glide began.
    m_offset = z - m_suspectManager->GetTransform().Position().z;
}

// Moves the camera over GLIDE_TIME: after 0.1 of 0.2 s the progress is 0.5, which is halfway when
// there is no curve. The callback is taken by value, so the coroutine keeps its own across frames.
Routine ChooseGuiltyWidget::SetCamerRailPostionOnTime(float position, Action callback) {
    m_internalEnabled = false;
    const float start = m_pickCamera->GetTransform().Position().z;
    for (float elapsed = 0; elapsed < GLIDE_TIME; elapsed += Time::Delta()) {
        const float progress = elapsed / GLIDE_TIME;
        SetCamerRailPostion(Lerp(start, position, m_curve ? m_curve->Evaluate(progress) : progress));
        co_await NextFrame();
    }
    // The loop ends without drawing progress 1, so this puts the camera exactly on its target.
    SetCamerRailPostion(position);
    // Must come before the callback, because ArrestPressed does nothing while this is false.
    m_internalEnabled = true;
    if (callback) callback();
}
