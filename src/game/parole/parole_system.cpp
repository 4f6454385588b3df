/*
 * Runs a parole hearing from the choice of prisoner to the reset of the scene. IsParoleLevel
 * decides whether a hearing is due and what the right answer is; StartParoleCase then builds the
 * screen, the prisoner and his folder. Decide takes the player's answer once and hands over to
 * FinishSequence, which times the reaction, the outcome and the analytics. m_inCustody tells
 * whether the prisoner still has to go back to jail, at the end of the hearing or when the game
 * quits.
 */
#include "game/parole/parole_system.h"

#include "analytics/analytics_access.h"
#include "analytics/records/player_schemas.h"
#include "core/events/core_events.h"
#include "core/ui/ui_animator.h"
#include "core/utils/time_utils.h"
#include "core/vornel.h"
#include "engine/base/random.h"
#include "engine/base/saturate.h"
#include "engine/camera/camera.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/describe.h"
#include "game/characters/suspect.h"
#include "game/characters/witness.h"
#include "game/director/game_manager.h"
#include "game/hooks/bucket_gameplay.h"
#include "game/hooks/project_analytics_handler.h"
#include "game/levels/level_data.h"
#include "game/levels/level_manager.h"
#include "game/parole/parole_folder.h"
#include "game/parole/parole_stamp.h"
#include "game/parole/parole_widget.h"
#include "game/screens/game_screen_manager.h"
#include "gameplay_kit/helpers/list_extensions.h"
#include "gameplay_kit/progress/game_progress_manager.h"
#include "settings/sections.h"

using namespace engine;

namespace {

constexpr const char* OPEN_FOLDER = "OpenFolder";
constexpr const char* CLOSE_FOLDER = "CloseFolder";

constexpr float CLOSE_FOLDER_DELAY = 0.5f;
constexpr float CAMERA_DELAY = 0.3f;
constexpr float REACTION_DELAY = 0.5f;
constexpr float UI_DELAY = 3.5f;

// The parent is set first, because the position and angles that follow are relative to it: the
// prisoner ends up exactly at the parent's origin.
void Place(const Suspect& prisoner, Transform* parent, float turnDegrees) {
    Transform& transform = prisoner.GetTransform();
    transform.SetParent(parent);
    transform.SetLocalPosition(Vec3(0));
    transform.SetLocalEuler({0, turnDegrees, 0});
}

}  // namespace

PARADE_COMPONENT(ParoleSystem);

void ParoleSystem::Describe(TypeBuilder<ParoleSystem>& type) {
    type.Field("mugshotSpawn", &ParoleSystem::m_mugshotSpawn)
        .Field("mugshotCam", &ParoleSystem::m_mugshotCam)
        .Field("prisonerNameBoard", &ParoleSystem::m_prisonerNameBoard)
        .Field("paroleScreen", &ParoleSystem::m_paroleScreen)
        .Field("stamp", &ParoleSystem::m_stamp)
        .Field("decisions", &ParoleSystem::m_decisions)
        .Field("statements", &ParoleSystem::m_statements)
        .Field("suspectModel", &ParoleSystem::m_suspectModel)
        .Action("Release", &ParoleSystem::Release)
        .Action("KeepInJail", &ParoleSystem::KeepInJail);
}

void ParoleSystem::OnStart() {
    m_animator = Object().GetComponent<VNCore::UI::UIAnimator>();
    m_camera = &GameManager::Instance().MainCamera();
    // The mugshot camera stays disabled, and CaptureMugshot renders it by hand for its single
    // picture.
    m_mugshotCam->SetEnabled(false);
    // The hearing has taken its prisoner off the saved list, and quitting is no way to set him free.
    VNCore::Events::CoreEvents::highPriorityOnApplicationQuit.Subscribe(this, &ParoleSystem::ReturnPrisoner);
}

void ParoleSystem::OnUpdate() {
    if (!m_canStamp || m_stamp->IsStamping() || !Input::WentDown()) return;
    const auto hit = Physics::Raycast(m_camera->ScreenPointToRay(Input::PointerPosition()));
    // The nearest thing under the pointer has to be this very object, so a tap that hits another
    // collider leaves no stamp.
    if (hit && &hit->collider->Object() == &Object()) m_stamp->Stamp(hit->point);
}

// Each call with a non-empty sequence counts one more solved case, so ask once per case. With
// hearings at 3 and 7, the third call returns true, the fourth to sixth return false, and the
// seventh returns true and starts the cycle again.
bool ParoleSystem::IsParoleLevel() {
    const auto settings = VNGameSettings::Sections::Gameplay();
    const auto& hearings = settings->paroleLevelSequence;
    if (hearings.empty()) return false;

    const int solved = engine::SaturatingAdd(Vornel::GetInt(BucketGameplay::PAROLE_LEVELS, 0), 1);
    Vornel::SetInt(BucketGameplay::PAROLE_LEVELS, solved);
    // The last entry ends the cycle, so the ids are expected to ascend; one above the last would
    // not be reached. Only the stored count is reset, and the search below still uses the local
    // one.
    if (solved >= hearings.back().paroleLevelID) Vornel::SetInt(BucketGameplay::PAROLE_LEVELS, 0);

    const auto hearing = std::ranges::find_if(hearings, [&](const auto& one) { return one.paroleLevelID == solved; });
    if (hearing == hearings.end()) return false;
    m_shouldBeKeptInJail = hearing->paroleIsGuilty;
    return true;
}

// Returns false when there is no prisoner or no screen, before anything has been spawned.
// IsParoleLevel must have run first, since it sets the answer that the folder's remarks depend on.
bool ParoleSystem::StartParoleCase() {
    m_paroledCriminalData = LevelManager::Instance().GetLevelDataForParole();
    if (!m_paroledCriminalData) return false;
    m_inCustody = true;

    m_paroleWidget = GameScreenManager::ReplaceScreen<ParoleWidget>(GameScreenManager::ScreenID::PAROLE_WIDGET);
    // The hearing's screen could not be built: the hearing waits for another visit.
    if (!m_paroleWidget) {
        m_inCustody = false;
        return false;
    }
    GenerateParolePrisoner();
    SetUpParoleScreen();
    return true;
}

void ParoleSystem::GenerateParolePrisoner() {
    // The prisoner will take the witness's place at the desk, so the witness is hidden first.
    GameManager::Instance().GetWitness().Hide();
    GenerateSuspect();
    StartRoutine(MugshotSequence());
}

void ParoleSystem::GenerateSuspect() {
    m_prisoner = m_suspectModel->Instantiate<Suspect>();
    m_prisoner->ConfigureAsCulprit(*m_paroledCriminalData, true);
}

// The prisoner poses for the mugshot, and two ends of frame pass before the picture is taken, so
// the new pose and place can take effect. He moves to the chair one frame after it.
Routine ParoleSystem::MugshotSequence() {
    MoveSuspectToMugshot();
    co_await EndOfFrame();
    co_await EndOfFrame();
    CaptureMugshot();
    co_await NextFrame();
    SitInChair();
}

void ParoleSystem::MoveSuspectToMugshot() {
    m_prisoner->PlayMugshotIdleAnimation();
    Place(*m_prisoner, m_mugshotSpawn.Get(), 0);
}

void ParoleSystem::CaptureMugshot() {
    m_mugshotCam->Render();
}

void ParoleSystem::SitInChair() {
    m_prisoner->PlayIdleAtDeskAnimation();
    // The witness's parent serves as the seat, and the half turn makes him face the other way from
    // its forward direction.
    Place(*m_prisoner, GameManager::Instance().GetWitness().GetTransform().Parent(), 180);
}

void ParoleSystem::SetUpParoleScreen() {
    m_statements->InitialiseStatements();
    m_prisonerNameBoard->SetInmateNumber(m_paroledCriminalData->name);
    m_paroleScreen->SetCaseName(m_paroledCriminalData->GetDescriptionText());

    // The generator was last seeded for the case just solved, which would give every player the same folder.
    Random::InitState(static_cast<std::int32_t>(VNCore::Utils::TimeUtils::GetEpochTimeSeconds()));
    // The first remark is bound to match the right answer. A prisoner who deserves release gets
    // three good ones; for one who should stay, each of the other two may be good or bad, so the
    // folder holds at least one bad remark while its pool lasts.
    std::vector<std::string> statements{m_statements->GetStatement(!m_shouldBeKeptInJail)};
    for (int more = 0; more < 2; ++more) {
        statements.push_back(m_statements->GetStatement(!m_shouldBeKeptInJail || Random::Range(0, 2) == 0));
    }
    // Without the shuffle, the telling remark would stand first each time.
    VNGameplay::ListExtensions::Shuffle(statements);
    m_paroleScreen->SetParoleStatements(statements);
}

void ParoleSystem::OpenParoleFolder() {
    m_decisions->SetActive(true);
    // The player may decide while the folder is still opening. The callback therefore looks at the
    // buttons instead of assuming that stamping is allowed.
    m_animator->PlayAnimation(OPEN_FOLDER, Guard([this] { m_canStamp = m_decisions->IsActiveSelf(); }));
}

void ParoleSystem::Decide(bool release) {
    // The active state of the buttons doubles as the lock: the first decision hides them, and a
    // second press ends here.
    if (!m_decisions->IsActiveSelf()) return;
    m_decisions->SetActive(false);
    m_canStamp = false;
    // A refused prisoner stays in custody until ReturnPrisoner runs, so quitting during the
    // closing sequence still sends him back. A released one has nothing to be returned to.
    m_inCustody = !release;
    if (release) LevelManager::Instance().ReleasePrisoner();
    StartRoutine(FinishSequence(release));
}

Routine ParoleSystem::FinishSequence(bool release) {
    co_await Seconds(CLOSE_FOLDER_DELAY);
    m_animator->PlayAnimation(CLOSE_FOLDER);
    co_await Seconds(CAMERA_DELAY);
    GameManager::Instance().FinishParoleCamera();
    co_await Seconds(REACTION_DELAY);

    PlayReaction(release);
    const std::int64_t reward = LevelManager::GetCurrentParoleReward();
    co_await Seconds(UI_DELAY);

    ShowOutcome(release, reward);
    ReturnPrisoner();

    // Releasing is right when he should not be kept, and keeping is right when he should: the
    // answer is correct when the two flags differ.
    const bool correct = release != m_shouldBeKeptInJail;
    ProjectAnalyticsHandler::SendParoleEvent(
        correct ? ProjectAnalyticsHandler::PAROLE_CORRECT : ProjectAnalyticsHandler::PAROLE_WRONG,
        m_paroledCriminalData->name);
    SendCalyxInteractionEvent(correct);
}

// A released prisoner is happy whether or not he deserved it. One who is kept is angry if he
// belongs in jail and sad if he had earned his freedom.
void ParoleSystem::PlayReaction(bool release) {
    if (release) {
        m_prisoner->PlaySatDownHappyAnimation();
    } else if (m_shouldBeKeptInJail) {
        m_prisoner->PlaySatDownAngryAnimation();
    } else {
        m_prisoner->PlaySatDownSadAnimation();
    }
}

void ParoleSystem::ShowOutcome(bool release, std::int64_t reward) {
    // The widget receives FinishParole as a callback, so the scene is reset when the outcome's
    // presentation reports back. A reward is passed along for the two correct answers alone.
    const Action finish = Bind(&ParoleSystem::FinishParole);
    if (release && m_shouldBeKeptInJail) {
        m_paroleWidget->PlayReleaseWrong(finish);
    } else if (release) {
        m_paroleWidget->PlayReleaseCorrect(reward, finish);
    } else if (m_shouldBeKeptInJail) {
        m_paroleWidget->PlayKeepInJailCorrect(reward, finish);
    } else {
        m_paroleWidget->PlayKeepInJailWrong(finish);
    }
}

void ParoleSystem::ReturnPrisoner() {
    // Clearing the flag as it is read lets both the closing sequence and the quit event call this,
    // with the prisoner returned once at most.
    if (std::exchange(m_inCustody, false)) LevelManager::Instance().ReturnPrisonerToJail(*m_paroledCriminalData);
}

void ParoleSystem::SendCalyxInteractionEvent(bool wasCorrect) {
    using Record = VNAnalytics::Analytics::PlayerInteractionSchema;
    const auto action = wasCorrect ? Record::InteractionAction::CORRECT : Record::InteractionAction::WRONG;
    VNCore::Arbor::Analytics()->AddEvent(Record("parole", action, VNGameplay::GameProgressManager::CurrentLevel()));
}

void ParoleSystem::FinishParole() {
    RemoveSuspect();
    m_stamp->RemoveAllStamps();
    GameManager::Instance().ResetScene();
}

void ParoleSystem::RemoveSuspect() {
    if (m_prisoner) m_prisoner->Object().Destroy();
}
