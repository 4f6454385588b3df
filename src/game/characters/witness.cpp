/*
 * Brings a witness in for each case and puts the object away again on a restart. GameStarted leads
 * to WalkIn, which shows the object, lets Randomize dress a rig and fetch its animator, and then
 * starts the walk.
 */
#include "game/characters/witness.h"

#include "core/ui/ui_animator.h"
#include "engine/base/random.h"
#include "engine/scene/describe.h"
#include "game/characters/character_animations.h"
#include "game/characters/configurable_character.h"
#include "game/director/game_manager.h"
#include "game/gameplay_events.h"
#include "gameplay_kit/progress/game_progress_manager.h"

using namespace engine;

PARADE_COMPONENT(Witness);

void Witness::Describe(TypeBuilder<Witness>& type) {
    type.Field("maleConfig", &Witness::m_maleConfig)
        .Field("femaleConfig", &Witness::m_femaleConfig)
        .Field("maleLook", &Witness::m_maleLook)
        .Field("femaleLook", &Witness::m_femaleLook);
}

void Witness::OnCreate() {
    GameplayEvents::GameStarted.Subscribe(this, &Witness::WalkIn);
    GameplayEvents::RestartedGame.Subscribe(this, &Witness::Hide);
    Hide();
}

void Witness::Show() {
    Object().SetActive(true);
}

void Witness::Hide() {
    Object().SetActive(false);
}

void Witness::Randomize() {
    // Seeding with the level number makes the draw below repeat for the same level, but it also
    // restarts the sequence for whoever draws from the shared generator next.
    Random::InitState(VNGameplay::GameProgressManager::CurrentLevel());
    const bool female = Random::Range(0, 2) == 1;

    ConfigurableCharacter& rig = female ? *m_femaleConfig : *m_maleConfig;
    rig.ShowInsteadOf(female ? *m_maleConfig : *m_femaleConfig);
    const MaterialSelector& materials = GameManager::Instance().GetMaterialSelector();
    if (female) {
        rig.ConfigureFemale(m_femaleLook, materials);
    } else {
        rig.ConfigureMale(m_maleLook, materials);
    }

    // The animator belongs to the chosen rig, so it is fetched again at each call.
    m_animator = rig.Object().GetComponent<VNCore::UI::UIAnimator>();
    m_animator->PlayAnimation(CharacterAnimations::ANIM_CHARACTER_IDLE_CHAIR_INTERVIEWEE);
}

void Witness::WalkIn() {
    Show();
    Randomize();
    m_animator->PlayAnimation(CharacterAnimations::ANIM_CHARACTER_WITNESS_WALK);
}
