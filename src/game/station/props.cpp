/*
 * Registers the station's props and starts the animation state named in a prop's data.
 */
#include "game/station/props.h"

#include "core/ui/ui_animator.h"
#include "engine/scene/describe.h"

PARADE_COMPONENT(PlayAnim);
PARADE_COMPONENT(Chairs);
PARADE_COMPONENT(PoliceStation);

void PlayAnim::Describe(engine::TypeBuilder<PlayAnim>& type) {
    type.Field("anim", &PlayAnim::m_anim);
}

void PlayAnim::OnCreate() {
    // An object without a UIAnimator is left still.
    if (auto* animator = Object().GetComponent<VNCore::UI::UIAnimator>()) animator->PlayAnimation(m_anim);
}
