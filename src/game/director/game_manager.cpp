/*
 * Directs the flow of a case across cameras, screens, row, jail and parole. OnStart leads to the
 * gender choice or the start screen; StartGame runs StartSequence, which brings up the game
 * screen, and DoJailSequence later runs through the rewards to either a parole hearing or
 * ResetScene. Waiting is done in routines, so the methods that start them return before the steps
 * are done. SoftResetScene and RetryParade go back within the same case without generating a new
 * row.
 */
#include "game/director/game_manager.h"

#include "core/ui/screen_manager.h"
#include "core/ui/ui_animator.h"
#include "core/vornel.h"
#include "engine/animation/timeline.h"
#include "engine/camera/camera.h"
#include "engine/scene/describe.h"
#include "engine/ui/canvas.h"
#include "game/characters/material_selector.h"
#include "game/characters/witness.h"
#include "game/director/jail.h"
#include "game/director/pending_reward.h"
#include "game/gameplay_events.h"
#include "game/hooks/project_analytics_handler.h"
#include "game/levels/level_manager.h"
#include "game/lineup/suspect_manager.h"
#include "game/parole/parole_system.h"
#include "game/screens/game_screen.h"
#include "game/screens/game_screen_manager.h"
#include "game/sketch/gpu_drawer.h"
#include "gameplay_kit/cosmetics/cosmetic_manager.h"
#include "gameplay_kit/progress/game_progress_manager.h"
#include "gameplay_kit/progress/progress_reward_manager.h"
#include "gameplay_kit/tweens/coroutine_utils.h"
#include "platform/log.h"
#include "platform/memory.h"

using namespace engine;
using namespace VNGameplay;
using ScreenID = GameScreenManager::ScreenID;

namespace {

constexpr const char* ANIM_FRONTOFUICAMERAJAIL = "FrontOfUICameraJail";
constexpr const char* ANIM_IDLE = "Idle";
constexpr const char* ANIM_OPEN = "Open";

constexpr int JAIL_CAMERA_PRIORITY = 100;
constexpr float WITNESS_WALK_TIME = 2.2f;
constexpr float HIDE_ROW_AFTER_INTRO = 0.5f;
constexpr float HIDE_ROW_AFTER_RESET = 1.5f;
constexpr float GLASS_OPEN_DELAY = 0.8f;
constexpr float PAROLE_CAMERA_TIME = 1.8f;

// Playing from the last moment sets the camera where the transition would have left it, without
// the flight.
void JumpToEnd(Timeline& transition) {
    transition.SetTime(transition.Duration());
    transition.Play();
}

}  // namespace

PARADE_COMPONENT(GameManager);

void GameManager::Describe(TypeBuilder<GameManager>& type) {
    type.Field("canvas", &GameManager::m_canvas)
        .Field("uiCanvas", &GameManager::m_uiCanvas)
        .Field("mainCamera", &GameManager::m_mainCamera)
        .Field("mainUICamera", &GameManager::m_mainUICamera)
        .Field("frontOfUICamera", &GameManager::m_frontOfUICamera)
        .Field("virtualCameraWitness", &GameManager::m_virtualCameraWitness)
        .Field("virtualCameraPickGuilty", &GameManager::m_virtualCameraPickGuilty)
        .Field("virtualCameraCloseUp", &GameManager::m_virtualCameraCloseUp)
        .Field("virtualCameraJail", &GameManager::m_virtualCameraJail)
        .Field("virtualCameraChooseGenrder", &GameManager::m_virtualCameraChooseGenrder)
        .Field("glassAnimator", &GameManager::m_glassAnimator)
        .Field("materialSelector", &GameManager::m_materialSelector)
        .Field("cameraTransitionPick", &GameManager::m_cameraTransitionPick)
        .Field("cameraTransitionCloseUp", &GameManager::m_cameraTransitionCloseUp)
        .Field("cameraTransitionWitness", &GameManager::m_cameraTransitionWitness)
        .Field("cameraTransitionParole", &GameManager::m_cameraTransitionParole)
        .Field("cameraTransitionParoleEnd", &GameManager::m_cameraTransitionParoleEnd)
        .Field("suspectManager", &GameManager::m_suspectManager)
        .Field("witness", &GameManager::m_witness)
        .Field("chooseGender", &GameManager::m_chooseGender)
        .Field("jail", &GameManager::m_jail)
        .Field("parole", &GameManager::m_parole);
}

void GameManager::Init() {
    VNUserInterface::ScreenManager::Instance().SetRootCanvas(m_uiCanvas.Get());
    GameplayEvents::GenderChosedEvent.Subscribe(this, &GameManager::HandleGenderChosen);

    // The application may have closed between a verdict and its payment.
    PendingReward::Register();
    PendingReward::Pay(1, "money_debt");
}

void GameManager::OnStart() {
    InitializeGame();
    Vornel::EnableBannerAds(true);
    // Level 0 means that no officer has been chosen yet. The choice comes back through
    // HandleGenderChosen, which starts the first case without passing the start screen.
    if (GameProgressManager::CurrentLevel() == 0) {
        GameScreenManager::PushScreen(ScreenID::CHOOSE_GENDER);
    } else {
        // Needed even when the choice is skipped: it drops the choice's camera to priority 0 and
        // hides its object.
        LeaveGenderChoice();
        GameScreenManager::PushScreen(ScreenID::START_SCREEN);
    }
    GameplayEvents::SendGameManagerStarted();
}

void GameManager::HandleDestroyed() {
    GPUDrawer::ReleaseTexture();
    MonoSingleton::HandleDestroyed();
}

// Undoes what a case leaves behind: the front camera of the jail transition, running camera moves
// and the opened glass. Screens and the row are left to the callers.
void GameManager::InitializeGame() {
    m_frontOfUICamera->Object().SetActive(false);
    StopAllTransitions();
    m_glassAnimator->PlayAnimation(ANIM_IDLE);
}

void GameManager::StopAllTransitions() {
    m_cameraTransitionPick->Stop();
    m_cameraTransitionCloseUp->Stop();
    m_cameraTransitionWitness->Stop();
    m_cameraTransitionParole->Stop();
    m_cameraTransitionParoleEnd->Stop();
}

void GameManager::LeaveGenderChoice() {
    m_virtualCameraChooseGenrder->SetPriority(0);
    m_chooseGender->SetActive(false);
}

void GameManager::HandleGenderChosen() {
    LeaveGenderChoice();
    // The level has to be picked before StartGame, because the row is built from it.
    LevelManager::Instance().ChooseInitialLevel();
    StartGame();
}

void GameManager::StartGame() {
    GPUDrawer::ReleaseTexture();
    // The last case is gone by now.
    platform::Memory::GiveBackFree();
    GameplayEvents::SendGameStartedEvent();
    Vornel::RecordNewPlay();
    GameProgressManager::Instance().StartStage();
    ProjectAnalyticsHandler::SendLevelStartedEvent(false);
    StartRoutine(StartSequence());
}

Routine GameManager::StartSequence() {
    PlayWitnessTransition();
    // Row and screen are requested before the wait, so the witness's walk covers the time until
    // the intro.
    m_suspectManager->GenerateSuspects();
    const auto screen = GameScreenManager::ReplaceScreen<GameScreen>(ScreenID::GAME_SCREEN);
    co_await Seconds(WITNESS_WALK_TIME);

    // A null screen is acted on only after the walk. There is no case to play without it, so the
    // routine ends here and no hiding of the row is scheduled.
    if (!screen) {
        BackToStartWithout("the case's screen");
        co_return;
    }
    screen->DoIntro();
    HideRowAfter(HIDE_ROW_AFTER_INTRO);
}

void GameManager::HideRowAfter(float seconds) {
    // Keeping the routine lets ShowRow cancel a hide that is still pending.
    m_hideRow =
        StartRoutine(CoroutineUtils::Delay(seconds, Guard([this] { m_suspectManager->Object().SetActive(false); })));
}

void GameManager::ShowRow() {
    // A player who rushes through the statements can get here before the row was hidden.
    m_hideRow.Stop();
    m_suspectManager->Object().SetActive(true);
}

void GameManager::PlayWitnessTransition() {
    m_cameraTransitionWitness->Play();
}

void GameManager::PlayChooseGuiltyCameraTransition() {
    ShowRow();
    StartRoutine(ChooseGuiltySequence());
}

Routine GameManager::ChooseGuiltySequence() {
    co_await Seconds(GLASS_OPEN_DELAY);
    m_glassAnimator->PlayAnimation(ANIM_OPEN);
    m_cameraTransitionPick->Play();
    m_pickTransitionPlayed = true;
}

void GameManager::SkippedLevelLookAtSuspects() {
    ShowRow();
    // The arrest follows at once, and its close-up would fly through the witness and the wall.
    if (m_pickTransitionPlayed) m_cameraTransitionPick->SetTime(m_cameraTransitionPick->Duration());
    m_cameraTransitionPick->Play();
}

void GameManager::PlayCLoseUpCameraTransition() {
    // The z is copied just before playing, so the close-up lines up with wherever the pick camera
    // stands now.
    MoveCloseUpTo(m_virtualCameraPickGuilty->GetTransform().Position().z);
    m_cameraTransitionCloseUp->Play();
}

// Only z changes, so the framing in x and y is kept: with z at 14, a camera at (1, 2, 3) goes to
// (1, 2, 14).
void GameManager::MoveCloseUpTo(float z) {
    Transform& closeUp = m_virtualCameraCloseUp->GetTransform();
    closeUp.SetPosition({closeUp.Position().x, closeUp.Position().y, z});
}

void GameManager::PlayJailTransition() {
    SceneObject& camera = m_frontOfUICamera->Object();
    camera.SetActive(true);
    if (auto* animator = camera.GetComponent<VNCore::UI::UIAnimator>())
        animator->PlayAnimation(ANIM_FRONTOFUICAMERAJAIL);
}

void GameManager::DoJailSequence() {
    StartRoutine(JailSequence());
}

Routine GameManager::JailSequence() {
    m_jail->GeneratePrisioners();
    // The prisoners are generated a frame before the view switches to the jail.
    co_await NextFrame();

    StopAllTransitions();
    m_frontOfUICamera->Object().SetActive(false);
    GameScreenManager::ReplaceScreen(ScreenID::JAIL_SCREEN);
    // The raised priority holds until ProgressRewardFinished sets it back to 0.
    m_virtualCameraJail->SetPriority(JAIL_CAMERA_PRIORITY);
    co_await Seconds(PRISON_WAIT_TIME);

    // The counter has already moved past the case just solved.
    const int solvedLevel = std::max(GameProgressManager::CurrentLevel(), 1) - 1;
    // With the counter at 5 the level passed on is 4; at 1 or 0 it is 0, so it cannot turn
    // negative. The sequence goes on only when the unlock flow calls back.
    ProgressRewardManager::Instance().TryDoUnlockFlow(
        solvedLevel, Guard([this](ProgressRewardManager::Result) { ProgressRewardFinished(); }));
}

void GameManager::ProgressRewardFinished() {
    m_virtualCameraJail->SetPriority(0);
    const bool isParoleLevel = m_parole->IsParoleLevel();
    // The case has now been counted toward the hearings too, and a kill must not take that back.
    Vornel::Save();
    if (isParoleLevel) {
        DoParoleSystem();
    } else {
        ResetScene();
    }
    // Both branches get here at once, since DoParoleSystem only starts a routine and returns.
    m_jail->Clean();
}

void GameManager::DoParoleSystem() {
    StartRoutine(ParoleSequence());
}

Routine GameManager::ParoleSequence() {
    m_cameraTransitionPick->Stop();
    m_cameraTransitionWitness->Stop();
    m_cameraTransitionCloseUp->Stop();
    // When no hearing could be started the scene resets, just as it does after a case without one.
    if (!m_parole->StartParoleCase()) {
        ResetScene();
        co_return;
    }
    co_await NextFrame();

    m_cameraTransitionParole->Play();
    co_await RealSeconds(PAROLE_CAMERA_TIME);
    m_parole->OpenParoleFolder();
}

void GameManager::FinishParoleCamera() {
    m_cameraTransitionParoleEnd->Play();
}

void GameManager::ResetScene() {
    InitializeGame();
    GameScreenManager::ReplaceScreen(ScreenID::START_SCREEN);
    GameplayEvents::SendRestartGameEvent();
}

// Starts the same case over: the row is kept and stepped back into line, and the witness's camera
// move is jumped to its end instead of being watched again.
void GameManager::SoftResetScene() {
    InitializeGame();
    ProjectAnalyticsHandler::SendLevelStartedEvent(false);
    JumpToEnd(*m_cameraTransitionWitness);
    m_suspectManager->StepAllBackInLine(false);
    const auto screen = GameScreenManager::ReplaceScreen<GameScreen>(ScreenID::GAME_SCREEN);
    if (!screen) {
        BackToStartWithout("the case's screen");
        return;
    }
    screen->DoIntro();
    HideRowAfter(HIDE_ROW_AFTER_RESET);
}

// Returns straight to picking a culprit in the same row. Unlike SoftResetScene it does not call
// InitializeGame, so the glass is left as it is.
void GameManager::RetryParade() {
    m_suspectManager->StepAllBackInLine(false);
    m_suspectManager->MarkWrongArrests();
    MoveCloseUpTo(m_suspectManager->GetTransform().Position().z);
    // The other two moves stop first, so that the end of the pick move sets the camera.
    m_cameraTransitionCloseUp->Stop();
    m_cameraTransitionWitness->Stop();
    JumpToEnd(*m_cameraTransitionPick);
    const auto screen = GameScreenManager::ReplaceScreen<GameScreen>(ScreenID::GAME_SCREEN);
    if (!screen) {
        BackToStartWithout("the case's screen");
        return;
    }
    screen->ForceChooseGuilty();
}

// A caller must return right after this, since the scene has been reset under it.
void GameManager::BackToStartWithout(std::string_view what) {
    // The player has been told that part of the game could not be loaded; the start screen lets him try again.
    platform::Log::Warning("{} could not be built; back to the start screen", what);
    ResetScene();
}

Asset<CosmeticData> GameManager::GetCurrentCosmetic() const {
    return CosmeticManager::Instance().GetEquippedCosmetic();
}
