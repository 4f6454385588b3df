/*
 * Dresses and poses the officers, and picks which one the station shows. A PoliceOfficer finds its
 * animator and cosmetics on creation and then follows the equipped cosmetic. On the gender screen,
 * a ChooseGenderModel beside it turns the pick events into steps forward and back. OfficerGender
 * settles the station's officer once and then removes itself.
 */
#include "game/station/police_officer.h"

#include "core/ui/ui_animator.h"
#include "core/vornel.h"
#include "engine/base/random.h"
#include "engine/scene/describe.h"
#include "game/characters/character_animations.h"
#include "game/cosmetics/cosmetic_item.h"
#include "game/gameplay_events.h"
#include "game/hooks/bucket_gameplay.h"
#include "gameplay_kit/cosmetics/cosmetic_manager.h"
#include "gameplay_kit/helpers/transform_extensions.h"
#include "gameplay_kit/progress/game_progress_manager.h"

using namespace engine;
using namespace VNGameplay;
using Animations = CharacterAnimations;

PARADE_COMPONENT(PoliceOfficer);
PARADE_COMPONENT(ChooseGenderModel);
PARADE_COMPONENT(OfficerGender);

void PoliceOfficer::Describe(TypeBuilder<PoliceOfficer>& type) {
    type.Field("bodyParts", &PoliceOfficer::m_bodyParts);
}

void PoliceOfficer::OnCreate() {
    m_animator = Object().GetComponentInChildren<VNCore::UI::UIAnimator>();
    m_animator->PlayAnimation(Animations::ANIM_CHARACTER_IDLE_CHAIR_COP);
    m_cosmetics = CosmeticItem::AllBelow(Object());
    if (m_bodyParts) TransformExtensions::DisableAllChildren(*m_bodyParts);
    UnlockManager::CosmeticEquipped.Subscribe(this, &PoliceOfficer::WearCosmetic);
}

void PoliceOfficer::OnStart() {
    // The event reports only later changes, so the cosmetic already equipped has to be put on
    // here.
    WearCosmetic(CosmeticManager::Instance().GetClientIDOfCurrentCosmetic());
}

void PoliceOfficer::WearCosmetic(const std::string& clientID) {
    CosmeticItem::ShowOnly(m_cosmetics, clientID);
}

void PoliceOfficer::Idle() {
    // A draw of 1 gives the second idle animation, and any other draw the first.
    const char* idle =
        Random::Range(0, 2) == 1 ? Animations::ANIM_CHARACTER_IDLE_02 : Animations::ANIM_CHARACTER_IDLE_01;
    m_animator->PlayAnimation(idle, nullptr, Random::Range(0.0f, 1.0f));
}

void PoliceOfficer::Stepback() {
    m_animator->PlayAnimation(Animations::ANIM_CHARACTER_STEPBACK);
}

void PoliceOfficer::StepForward() {
    m_animator->PlayAnimation(Animations::ANIM_CHARACTER_STEPFOWARD);
}

void ChooseGenderModel::Describe(TypeBuilder<ChooseGenderModel>& type) {
    type.Field("female", &ChooseGenderModel::m_female);
}

void ChooseGenderModel::OnCreate() {
    m_policeOfficer = Object().GetComponent<PoliceOfficer>();
    GameplayEvents::PickFemaleEvent.Subscribe(this, [this] { HandlePick(true); });
    GameplayEvents::PickMaleEvent.Subscribe(this, [this] { HandlePick(false); });
}

void ChooseGenderModel::OnStart() {
    // Idle uses the animator that PoliceOfficer finds in its OnCreate, and has to follow the chair
    // pose played there, so it waits for OnStart.
    m_policeOfficer->Idle();
}

// Both officers hear each pick. If female is picked first, the female officer steps forward and
// the male one stays where he is, as he has not been in front. If male is picked next, he steps
// forward and she steps back.
void ChooseGenderModel::HandlePick(bool female) {
    if (female == m_female) {
        m_policeOfficer->StepForward();
        m_isFront = true;
    } else if (m_isFront) {
        m_policeOfficer->Stepback();
    }
}

void OfficerGender::Describe(TypeBuilder<OfficerGender>& type) {
    type.Field("male", &OfficerGender::m_male).Field("female", &OfficerGender::m_female);
}

void OfficerGender::OnStart() {
    GameplayEvents::GenderChosedEvent.Subscribe(this, &OfficerGender::Configure);
    // At level 0 the officer waits for the event, and at later levels the stored choice is used at
    // once.
    if (GameProgressManager::CurrentLevel() != 0) Configure();
}

void OfficerGender::Configure() {
    // With no stored value the default of false shows the male officer.
    const bool female = Vornel::GetBool(BucketGameplay::OFFICER_GENDER, false);
    m_male->SetActive(!female);
    m_female->SetActive(female);
    // This stays last, because the lines above use members of this component.
    DestroyNow();
}
