#pragma once

#include "engine/scene/component.h"
#include "game/game_fwd.h"

class LevelData;
class ParoleScreen;
class ParoleStamp;
class ParoleStatements;
class ParoleWidget;
class PrisonerNameBoard;
class Suspect;

/// Runs a parole hearing: the longest-serving prisoner sits in the witness's chair, the player reads his folder and
/// releases or keeps him. It sits on the folder, beside its collider and its UIAnimator.
class ParoleSystem : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ParoleSystem>& type);

    /// Counts a solved case, and says whether a hearing follows it.
    bool IsParoleLevel();
    /// False, with no hearing begun, when the prisoner's case has left the catalogue or the hearing's screen cannot be
    /// built.
    bool StartParoleCase();
    void OpenParoleFolder();

    /// Only a hearing's first decision counts.
    void Release() { Decide(true); }
    void KeepInJail() { Decide(false); }

private:
    void OnStart() override;
    void OnUpdate() override;

    void GenerateParolePrisoner();
    void GenerateSuspect();
    engine::Routine MugshotSequence();
    void MoveSuspectToMugshot();
    void CaptureMugshot();
    void SitInChair();
    void SetUpParoleScreen();

    void Decide(bool release);
    engine::Routine FinishSequence(bool release);
    void PlayReaction(bool release);
    void ShowOutcome(bool release, std::int64_t reward);
    /// Back to the jail's list, unless he was released or is on it already.
    void ReturnPrisoner();
    static void SendCalyxInteractionEvent(bool wasCorrect);
    void FinishParole();
    void RemoveSuspect();

    engine::Handle<engine::Transform> m_mugshotSpawn;
    engine::Handle<engine::Camera> m_mugshotCam;
    engine::Handle<PrisonerNameBoard> m_prisonerNameBoard;
    engine::Handle<ParoleScreen> m_paroleScreen;
    engine::Handle<ParoleStamp> m_stamp;
    /// The two controls. They are on only while a decision is wanted.
    engine::Handle<engine::SceneObject> m_decisions;
    engine::Asset<ParoleStatements> m_statements;
    engine::Asset<engine::Prefab> m_suspectModel;

    engine::Handle<VNCore::UI::UIAnimator> m_animator;
    engine::Handle<engine::Camera> m_camera;
    engine::Handle<ParoleWidget> m_paroleWidget;
    engine::Handle<Suspect> m_prisoner;
    engine::Asset<LevelData> m_paroledCriminalData;
    /// From the folder's opening until the decision.
    bool m_canStamp = false;
    /// The prisoner is off the jail's list, but has not been released.
    bool m_inCustody = false;
    /// The right answer.
    bool m_shouldBeKeptInJail = false;
};
