/*
 * Plays the stamping animation over the tapped point and leaves a mark on the folder. Stamp starts
 * the animation, whose events call StampFolder to place the mark and FinishedStamp to put the
 * stamp away. The children of the container are the record of having stamped, so RemoveAllStamps
 * also allows the next stamp.
 */
#include "game/parole/parole_stamp.h"

#include "core/vornel.h"
#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/scene/describe.h"
#include "gameplay_kit/helpers/transform_extensions.h"

using namespace engine;

PARADE_COMPONENT(ParoleStamp);

void ParoleStamp::Describe(TypeBuilder<ParoleStamp>& type) {
    type.Field("stampSprite", &ParoleStamp::m_stampSprite)
        .Field("stampContainer", &ParoleStamp::m_stampContainer)
        .Action("StampFolder", &ParoleStamp::StampFolder)
        .Action("FinishedStamp", &ParoleStamp::FinishedStamp);
}

// Height is measured from the parent because the stamp itself is raised: with the parent at 2, an
// offset of 0.1 gives 2.1.
Vec3 ParoleStamp::Above(const Vec3& point, float height) const {
    return {point.x, GetTransform().Parent()->Position().y + height, point.z};
}

bool ParoleStamp::HasStamped() const {
    return m_stampContainer->ChildCount() > 0;
}

void ParoleStamp::Stamp(const Vec3& hitPoint) {
    constexpr float RAISED_HEIGHT = 10;

    if (HasStamped()) return;
    // FinishedStamp leaves the object inactive, so it is switched on before its animation is
    // played.
    Object().SetActive(true);
    m_stamping = true;
    const Handle<Animator> animator = Object().GetComponent<Animator>();
    animator->Play(STAMP_FOLDER);
    GetTransform().SetPosition(Above(hitPoint, RAISED_HEIGHT));
}

void ParoleStamp::StampFolder() {
    // Checked again because the mark appears at this event, some time after the check in Stamp.
    if (HasStamped()) return;
    Transform& mark = m_stampSprite->Instantiate(m_stampContainer.Get()).GetTransform();
    mark.SetPosition(Above(GetTransform().Position(), STAMP_HEIGHT_OFFSET));
    mark.SetRotation(FromEuler({90, 0, Random::Range(-60.0f, 30.0f)}));
    Vornel::TriggerHaptics(Vornel::HapticType::MEDIUM);
}

void ParoleStamp::FinishedStamp() {
    m_stamping = false;
    Object().SetActive(false);
}

void ParoleStamp::RemoveAllStamps() {
    VNGameplay::TransformExtensions::DestroyAllChildren(*m_stampContainer);
}
