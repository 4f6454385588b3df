/*
 * Poses and animates one person of the game, standing in the row or sitting at the desk. Configure
 * dresses the male or the female rig with the GameManager's material selector, and StandInLine
 * then fetches the animator on which the play methods depend, so a Configure call has to come
 * first. Stepback and StepFoward raise m_changingPosition, and their Post callbacks lower it and
 * settle m_inLine when the step is over. A press on the collider goes out as a gameplay event that
 * carries this suspect.
 */
#include "game/characters/suspect.h"

#include <array>

#include "core/ui/ui_animator.h"
#include "core/vornel.h"
#include "engine/scene/describe.h"
#include "engine/ui/interface.h"
#include "game/characters/configurable_character.h"
#include "game/director/game_manager.h"
#include "game/gameplay_events.h"
#include "game/levels/level_data.h"
#include "gameplay_kit/helpers/list_extensions.h"
#include "gameplay_kit/helpers/transform_extensions.h"

using namespace engine;
using namespace VNGameplay;

PARADE_COMPONENT(Suspect);

namespace {

constexpr std::array IDLE_ANIMS{Suspect::ANIM_CHARACTER_IDLE_01, Suspect::ANIM_CHARACTER_IDLE_02,
                                Suspect::ANIM_CHARACTER_IDLE_03, Suspect::ANIM_CHARACTER_IDLE_04};
constexpr float CROSS_FADE = 0.1f;
// Start times run from 0 to 1 over a clip, so this one begins a clip at its end.
constexpr float CLIP_END = 1;

/// This control lies over the row, and a press on it is not meant for whoever stands behind.
constexpr std::string_view NOTEPAD_ZOOM = "NotepadZoom";

}  // namespace

void Suspect::Describe(TypeBuilder<Suspect>& type) {
    type.Field("maleConfig", &Suspect::m_maleConfig).Field("femaleConfig", &Suspect::m_femaleConfig);
}

void Suspect::OnCreate() {
    GameplayEvents::PersonArrested.Subscribe(this, &Suspect::RemoveFTUEArrow);
}

void Suspect::Configure(const MaleCharacterDescription& look, bool prisionerOutfit) {
    // The rig has to be shown before it is dressed and posed, because an inactive one takes no
    // pose.
    m_maleConfig->ShowInsteadOf(*m_femaleConfig);
    m_maleConfig->ConfigureMale(look, GameManager::Instance().GetMaterialSelector());
    StandInLine(*m_maleConfig, prisionerOutfit);
}

void Suspect::Configure(const FemaleCharacterDescription& look, bool prisionerOutfit) {
    m_femaleConfig->ShowInsteadOf(*m_maleConfig);
    m_femaleConfig->ConfigureFemale(look, GameManager::Instance().GetMaterialSelector());
    StandInLine(*m_femaleConfig, prisionerOutfit);
}

void Suspect::ConfigureAsCulprit(const LevelData& level, bool prisionerOutfit) {
    if (level.SolutionGender() == ConfigEnums::Gender::FEMALE) {
        Configure(level.solutionF, prisionerOutfit);
    } else {
        Configure(level.solutionM, prisionerOutfit);
    }
}

void Suspect::StandInLine(ConfigurableCharacter& rig, bool prisionerOutfit) {
    m_inLine = true;
    m_animator = rig.Object().GetComponent<VNCore::UI::UIAnimator>();
    // Starting the step back at its end puts the rig straight into the standing pose without
    // showing the movement. Idling is left to the caller, as in GenerateSuspectRow.
    m_animator->PlayAnimation(ANIM_CHARACTER_STEPBACK, {}, CLIP_END);
    if (prisionerOutfit) rig.ConfigureAsPrisioner();
}

void Suspect::RandomIdle() {
    const char* idle = *ListExtensions::GetRandom(IDLE_ANIMS);
    // A random start keeps neighbours who drew the same clip from moving in step.
    const float startTime = Random::Range(0.0f, 1.0f);
    m_animator->PlayAnimation(idle, {}, startTime, false, CROSS_FADE);
}

// m_inLine keeps its old value until PostStepBackward runs, so during the step only
// m_changingPosition tells that he is moving.
void Suspect::Stepback() {
    m_changingPosition = true;
    m_animator->PlayAnimation(ANIM_CHARACTER_STEPBACK, Bind(&Suspect::PostStepBackward), 0, false, CROSS_FADE);
}

void Suspect::PostStepBackward() {
    m_inLine = true;
    m_changingPosition = false;
    RandomIdle();
}

void Suspect::StepFoward() {
    m_changingPosition = true;
    m_animator->PlayAnimation(ANIM_CHARACTER_STEPFOWARD, Bind(&Suspect::PostStepForward));
    Vornel::TriggerHaptics(Vornel::HapticType::LIGHT);
}

void Suspect::PostStepForward() {
    m_inLine = false;
    m_changingPosition = false;
    GameplayEvents::SendShowArrestButton();
}

void Suspect::PlayArrestedAnimation(bool sucess) {
    // An arrest can cut the step forward short, and then nothing else would say that he has left the row.
    m_inLine = false;
    m_changingPosition = false;
    m_animator->PlayAnimation(sucess ? ANIM_CHARACTER_ARRESTED_GUILTY : ANIM_CHARACTER_ARRESTED_INNOCENT);
}

void Suspect::PlayMugshotIdleAnimation() {
    m_animator->PlayAnimation(ANIM_CHARACTERMUGSHOT);
}

void Suspect::PlayIdleAtDeskAnimation() {
    m_animator->PlayAnimation(ANIM_CHARACTER_IDLE_CHAIR_INTERVIEWEE);
}

void Suspect::PlaySatDownHappyAnimation() {
    m_animator->PlayAnimation(ANIM_CHARACTER_HAPPY);
}

void Suspect::PlaySatDownAngryAnimation() {
    m_animator->PlayAnimation(ANIM_CHARACTER_ANGRY_GUILTY);
}

void Suspect::PlaySatDownSadAnimation() {
    m_animator->PlayAnimation(ANIM_CHARACTER_SAD_INNOCENT);
}

void Suspect::ChangeLayer(std::string_view newLayer) {
    TransformExtensions::SetLayer(Object(), newLayer, true, true);
}

void Suspect::SpawnFTUEArrow(const Prefab& arrow) {
    RemoveFTUEArrow();
    // The arrow hangs on the rig in use: the female one if its own flag is active, otherwise the
    // male.
    const ConfigurableCharacter& rig = m_femaleConfig->Object().IsActiveSelf() ? *m_femaleConfig : *m_maleConfig;
    m_ftueArrow = &arrow.Instantiate(&rig.GetHatParent());
    m_ftueArrow->GetTransform().SetLocalPosition({0, FTUE_HATE_POS, 0});
    TransformExtensions::SetLayer(*m_ftueArrow, FTUECAM_LAYER, true, true);
}

void Suspect::WearMark(const Prefab& mark) {
    // A second call leaves the first mark in place, even if it brings another prefab.
    if (m_mark) return;
    const ConfigurableCharacter& rig = m_femaleConfig->Object().IsActiveSelf() ? *m_femaleConfig : *m_maleConfig;
    m_mark = &mark.Instantiate(&rig.GetHatParent());
    m_mark->GetTransform().SetLocalPosition({0, FTUE_HATE_POS, 0});
    // The mark takes the suspect's layer of this moment, so cameras that draw him draw it too; the
    // arrow goes to the tutorial's own layer instead.
    TransformExtensions::SetLayer(*m_mark, Object().GetLayer(), true, true);
}

void Suspect::RemoveFTUEArrow() {
    if (m_ftueArrow) m_ftueArrow->Destroy();
}

void Suspect::OnColliderPressed() {
    const SceneObject* selected = Interface::SelectedObject();
    if (selected && selected->Name() == NOTEPAD_ZOOM) return;
    GameplayEvents::SendPlayerTouchedEvent(this);
}
