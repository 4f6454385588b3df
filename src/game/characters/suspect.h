#pragma once

#include <string_view>

#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "game/characters/character_animations.h"

namespace VNCore::UI {
class UIAnimator;
}

class ConfigurableCharacter;
class LevelData;
struct FemaleCharacterDescription;
struct MaleCharacterDescription;

/// One person of the row, who also serves as a prisoner. The template holds a male and a female rig; a look picks one.
class Suspect : public engine::Component, public engine::ColliderPressHandler, public CharacterAnimations {
public:
    static constexpr const char* FTUECAM_LAYER = "FTUECam";
    /// How far the tutorial's arrow floats above the hat anchor.
    static constexpr float FTUE_HATE_POS = 3.34f;

    static void Describe(engine::TypeBuilder<Suspect>& type);

    /// The object must be active, or the rig takes no pose.
    void Configure(const MaleCharacterDescription& look, bool prisionerOutfit);
    void Configure(const FemaleCharacterDescription& look, bool prisionerOutfit);
    /// With the look of the case's culprit.
    void ConfigureAsCulprit(const LevelData& level, bool prisionerOutfit);

    bool IsInLine() const { return m_inLine; }
    bool IsChangingPosition() const { return m_changingPosition; }

    void RandomIdle();
    void Stepback();
    void StepFoward();
    void PlayArrestedAnimation(bool sucess);
    void PlayMugshotIdleAnimation();
    void PlayIdleAtDeskAnimation();
    void PlaySatDownHappyAnimation();
    void PlaySatDownAngryAnimation();
    void PlaySatDownSadAnimation();

    void ChangeLayer(std::string_view newLayer);
    void SpawnFTUEArrow(const engine::Prefab& arrow);
    /// Floats above his hat until the row is built again; one at a time.
    void WearMark(const engine::Prefab& mark);

    void OnColliderPressed() override;

private:
    void OnCreate() override;
    void StandInLine(ConfigurableCharacter& rig, bool prisionerOutfit);
    void PostStepBackward();
    void PostStepForward();
    void RemoveFTUEArrow();

    bool m_inLine = false;
    bool m_changingPosition = false;
    engine::Handle<ConfigurableCharacter> m_maleConfig;
    engine::Handle<ConfigurableCharacter> m_femaleConfig;
    engine::Handle<VNCore::UI::UIAnimator> m_animator;
    engine::Handle<engine::SceneObject> m_ftueArrow;
    engine::Handle<engine::SceneObject> m_mark;
};
