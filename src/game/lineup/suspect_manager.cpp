/*
 * Lines up the suspects of the current case and carries an arrest through to its verdict.
 * GenerateSuspects has to come first, because it fills the row and the culprit that the other
 * methods rely on. Arrest stores the outcome in m_success and starts DelayedFrame, which after a
 * pause either closes the case with its reward or fails the stage and brings up the level-complete
 * screen. Innocents stay in m_wronglyArrested until the next row is generated, so a second pick
 * can mark and refuse them.
 */
#include "game/lineup/suspect_manager.h"

#include "core/vornel.h"
#include "engine/base/saturate.h"
#include "engine/scene/describe.h"
#include "game/director/game_manager.h"
#include "game/director/pending_reward.h"
#include "game/gameplay_events.h"
#include "game/levels/level_data.h"
#include "game/levels/level_manager.h"
#include "game/screens/game_screen_manager.h"
#include "game/screens/level_complete_screen.h"
#include "gameplay_kit/helpers/transform_extensions.h"
#include "gameplay_kit/progress/game_progress_manager.h"

using namespace engine;
using namespace VNGameplay;
using ScreenID = GameScreenManager::ScreenID;

namespace {

constexpr const char* ROW_LAYER = "Default";
constexpr const char* FRONT_UI_LAYER = "FrontOfUI";
constexpr float VERDICT_DELAY = 2;

}  // namespace

PARADE_COMPONENT(SuspectManager);

void SuspectManager::Describe(TypeBuilder<SuspectManager>& type) {
    type.Field("suspectModel", &SuspectManager::m_suspectModel)
        .Field("ftueArrow", &SuspectManager::m_ftueArrow)
        .Field("wrongMark", &SuspectManager::m_wrongMark);
}

void SuspectManager::OnCreate() {
    GameplayEvents::EnableFTUECamera.Subscribe(this, &SuspectManager::HighlightCulprit);
    GameplayEvents::PersonArrested.Subscribe(this, &SuspectManager::BringCulpritToFront);
}

// Both lists are emptied before the level is looked up, so without a current level the row is
// empty and holds no handles to the destroyed suspects.
void SuspectManager::GenerateSuspects() {
    TransformExtensions::DestroyAllChildren(GetTransform());
    m_suspects.clear();
    m_wronglyArrested.clear();
    const auto& level = LevelManager::Instance().GetCurrentLevel();
    if (!level) return;

    SuspectRow row = GenerateSuspectRow(*level, *m_suspectModel, GetTransform());
    m_suspects = std::move(row.suspects);
    m_solution = row.culprit;
}

Vec3 SuspectManager::GetPosOfSuspect() const {
    return m_solution->GetTransform().Position();
}

// The layer is reset for the whole row, while the step back is skipped for those already in line
// unless `force` is set.
void SuspectManager::StepAllBackInLine(bool force) {
    for (const Handle<Suspect>& suspect : m_suspects) {
        // A wrong arrest has left two of them on the layer that is drawn over the verdict.
        suspect->ChangeLayer(ROW_LAYER);
        if (force || !suspect->IsInLine()) suspect->Stepback();
    }
}

// The search unwraps each handle and compares addresses, so it asks for this very object. StepBack
// and StepFoward use it to ignore a suspect from outside the row.
bool SuspectManager::IsInRow(const Suspect& suspect) const {
    return std::ranges::find(m_suspects, &suspect, &Handle<Suspect>::Get) != m_suspects.end();
}

void SuspectManager::StepBack(Suspect& suspect) const {
    if (IsInRow(suspect)) suspect.Stepback();
}

void SuspectManager::StepFoward(Suspect& suspect) const {
    if (IsInRow(suspect)) suspect.StepFoward();
}

void SuspectManager::HighlightCulprit() {
    m_solution->ChangeLayer(Suspect::FTUECAM_LAYER);
    if (m_ftueArrow) m_solution->SpawnFTUEArrow(*m_ftueArrow);
}

// Runs on the PersonArrested event whoever was taken, so a wrong arrest brings the real culprit
// forward beside the innocent.
void SuspectManager::BringCulpritToFront() {
    m_solution->ChangeLayer(FRONT_UI_LAYER);
}

void SuspectManager::Arrest(Suspect& arrestedSuspect) {
    m_arrested = &arrestedSuspect;
    // The outcome is settled before the routine starts, since DelayedFrame reads it when the pause
    // is over.
    m_success = IsCorrect(&arrestedSuspect);
    if (!m_success) m_wronglyArrested.emplace_back(&arrestedSuspect);
    m_arrested->PlayArrestedAnimation(m_success);
    m_arrested->ChangeLayer(FRONT_UI_LAYER);
    StartRoutine(DelayedFrame());
    GameManager::Instance().PlayCLoseUpCameraTransition();
    Vornel::TriggerHaptics(Vornel::HapticType::MEDIUM);
}

bool SuspectManager::WasWronglyArrested(const Suspect* suspect) const {
    return suspect && std::ranges::find(m_wronglyArrested, suspect, &Handle<Suspect>::Get) != m_wronglyArrested.end();
}

void SuspectManager::MarkWrongArrests() {
    if (!m_wrongMark) return;
    for (const Handle<Suspect>& suspect : m_wronglyArrested) {
        if (suspect) suspect->WearMark(*m_wrongMark);
    }
}

Routine SuspectManager::DelayedFrame() {
    co_await Seconds(VERDICT_DELAY);
    if (m_success) {
        CloseSolvedCase();
    } else {
        GameProgressManager::Instance().FailStage(GameProgressManager::NO_SCORE);
        // Without the verdict's screen there is no second pick to offer: the case starts again.
        if (!GameScreenManager::ReplaceScreen(ScreenID::LEVEL_COMPLETE)) GameManager::Instance().SoftResetScene();
    }
}

void SuspectManager::CloseSolvedCase() {
    GameManager::Instance().PlayJailTransition();

    // The level and its reward are read before CompleteCurrentLevel, so both belong to the case
    // just solved, whatever completing it changes.
    const Asset<LevelData> level = LevelManager::Instance().GetCurrentLevel();
    const int multiplier = level->Special() ? PendingReward::SpecialCaseMultiplier() : 1;
    // With a reward of 100 and a multiplier of 3, a special case adds 300. A product too large for
    // its type stops at the limit instead of wrapping round.
    PendingReward::Add(SaturatingMultiply(LevelManager::GetCurrentLevelReward(0), multiplier));
    Vornel::TriggerHaptics(Vornel::HapticType::HEAVY);

    LevelManager::Instance().CompleteCurrentLevel();
    // A solved case is on the disk at once, its reward still pending: a kill from here on loses nothing of it.
    Vornel::Save();
    if (const auto screen = GameScreenManager::ReplaceScreen<LevelCompleteScreen>(ScreenID::LEVEL_COMPLETE)) {
        screen->Init(level);
        return;
    }
    // Without the verdict's screen the reward is paid as a plain collect, and the convict goes to jail.
    PendingReward::Pay(1, "level_complete");
    // The save above recorded the reward as pending; this one records that it has been paid.
    Vornel::Save();
    GameManager::Instance().DoJailSequence();
}

// The level-complete screen follows whether or not the reward was taken, so the argument goes
// unused.
void SuspectManager::ProgressRewardFinished(bool /*rewarded*/) {
    GameScreenManager::ReplaceScreen(ScreenID::LEVEL_COMPLETE);
}
