#pragma once

#include <string_view>

#include "core/utils/mono_singleton.h"
#include "game/characters/config_enums.h"
#include "game/game_fwd.h"

namespace VNGameplay {
struct CosmeticData;
}

class Jail;
class MaterialSelector;
class ParoleSystem;
class SuspectManager;
class Witness;

/// The director of the game. It owns the station's cameras, and runs the timed sequences that carry a case from the
/// witness's entrance through the verdict, the jail and a parole hearing back to the start screen.
class GameManager : public VNCore::Utils::MonoSingleton<GameManager> {
public:
    static constexpr float PRISON_WAIT_TIME = 4.5f;

    static void Describe(engine::TypeBuilder<GameManager>& type);

    /// Starts the case that LevelManager has as current.
    void StartGame();
    void PlayWitnessTransition();
    void PlayChooseGuiltyCameraTransition();
    void SkippedLevelLookAtSuspects();
    void PlayCLoseUpCameraTransition();
    void PlayJailTransition();
    void DoJailSequence();
    void DoParoleSystem();
    void FinishParoleCamera();

    /// Back to the start screen.
    void ResetScene();
    /// The same case again, from its first statement.
    void SoftResetScene();
    /// The same row again, for a second pick.
    void RetryParade();

    /// What the player has marked on the sketch.
    ConfigEnums::Height Height() const { return m_chosenHeight; }
    ConfigEnums::Gender Gender() const { return m_chosenGender; }
    void ChooseHeight(ConfigEnums::Height height) { m_chosenHeight = height; }
    void ChooseGender(ConfigEnums::Gender gender) { m_chosenGender = gender; }

    engine::Asset<VNGameplay::CosmeticData> GetCurrentCosmetic() const;

    engine::Canvas& Canvas() const { return *m_canvas; }
    engine::Camera& MainCamera() const { return *m_mainCamera; }
    engine::Camera& MainUICamera() const { return *m_mainUICamera; }
    engine::Camera& FrontOfUICamera() const { return *m_frontOfUICamera; }
    engine::VirtualCamera& GameCamera() const { return *m_virtualCameraWitness; }
    engine::VirtualCamera& PickCamera() const { return *m_virtualCameraPickGuilty; }
    MaterialSelector& GetMaterialSelector() const { return *m_materialSelector; }
    SuspectManager& GetSuspectManager() const { return *m_suspectManager; }
    Witness& GetWitness() const { return *m_witness; }

private:
    /// Where a screen of the case could not be built: the start screen, so that there is always a way on.
    void BackToStartWithout(std::string_view what);
    void Init() override;
    void OnStart() override;
    void HandleDestroyed() override;

    void InitializeGame();
    void StopAllTransitions();
    void LeaveGenderChoice();
    void HandleGenderChosen();
    void MoveCloseUpTo(float z);
    void ShowRow();
    void HideRowAfter(float seconds);
    void ProgressRewardFinished();

    engine::Routine StartSequence();
    engine::Routine ChooseGuiltySequence();
    engine::Routine JailSequence();
    engine::Routine ParoleSequence();

    engine::Handle<engine::Canvas> m_canvas;
    engine::Handle<engine::Canvas> m_uiCanvas;
    engine::Handle<engine::Camera> m_mainCamera;
    engine::Handle<engine::Camera> m_mainUICamera;
    engine::Handle<engine::Camera> m_frontOfUICamera;
    engine::Handle<engine::VirtualCamera> m_virtualCameraWitness;
    engine::Handle<engine::VirtualCamera> m_virtualCameraPickGuilty;
    engine::Handle<engine::VirtualCamera> m_virtualCameraCloseUp;
    engine::Handle<engine::VirtualCamera> m_virtualCameraJail;
    engine::Handle<engine::VirtualCamera> m_virtualCameraChooseGenrder;
    engine::Handle<VNCore::UI::UIAnimator> m_glassAnimator;
    engine::Handle<MaterialSelector> m_materialSelector;
    engine::Handle<engine::Timeline> m_cameraTransitionPick;
    engine::Handle<engine::Timeline> m_cameraTransitionCloseUp;
    engine::Handle<engine::Timeline> m_cameraTransitionWitness;
    engine::Handle<engine::Timeline> m_cameraTransitionParole;
    engine::Handle<engine::Timeline> m_cameraTransitionParoleEnd;
    engine::Handle<SuspectManager> m_suspectManager;
    engine::Handle<Witness> m_witness;
    engine::Handle<engine::SceneObject> m_chooseGender;
    engine::Handle<Jail> m_jail;
    engine::Handle<ParoleSystem> m_parole;

    ConfigEnums::Height m_chosenHeight = ConfigEnums::Height::MEDIUM;
    ConfigEnums::Gender m_chosenGender = ConfigEnums::Gender::MALE;
    engine::RoutineHandle m_hideRow;
    /// The timeline cannot tell, because stopping rewinds it.
    bool m_pickTransitionPlayed = false;
};
