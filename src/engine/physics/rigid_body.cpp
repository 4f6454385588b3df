/*
 * Turns the forces gathered since the last fixed step into velocity and then into movement, for
 * the bodies in the roster.
 */
#include "engine/physics/rigid_body.h"

#include "engine/scene/describe.h"
#include "engine/scene/roster.h"

namespace engine {

PARADE_COMPONENT(RigidBody);

void RigidBody::Describe(TypeBuilder<RigidBody>& type) {
    type.Base<Component>()
        .Field("mass", &RigidBody::m_mass)
        .Field("drag", &RigidBody::m_drag)
        .Field("useGravity", &RigidBody::m_useGravity);
}

void RigidBody::OnEnable() {
    Roster<RigidBody>::Join(this);
}

void RigidBody::OnDisable() {
    Roster<RigidBody>::Leave(this);
}

void RigidBody::Advance(float seconds) {
    // A mass of 0 or less takes no push from forces, though gravity still acts.
    if (m_mass > 0) m_velocity += m_force / m_mass * seconds;
    if (m_useGravity) m_velocity += GRAVITY * seconds;
    m_force = Vec3(0);
    // The clamp keeps strong drag from reversing the motion: drag 100 over 0.02 s gives -1, taken
    // as 0.
    m_velocity *= Clamp01(1 - m_drag * seconds);
    GetTransform().SetPosition(GetTransform().Position() + m_velocity * seconds);
}

}  // namespace engine
