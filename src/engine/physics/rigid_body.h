#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Moves its object by a velocity that forces, drag and gravity change at every fixed step.
class RigidBody final : public Component {
public:
    static constexpr Vec3 GRAVITY{0, -9.81f, 0};

    static void Describe(TypeBuilder<RigidBody>& type);

    const Vec3& Velocity() const { return m_velocity; }
    void SetVelocity(const Vec3& velocity) { m_velocity = velocity; }
    /// Acts during the next fixed step only.
    void AddForce(const Vec3& force) { m_force += force; }

private:
    friend class Physics;

    void OnEnable() override;
    void OnDisable() override;
    void Advance(float seconds);

    float m_mass = 1;
    /// The share of its velocity that the body loses per second.
    float m_drag = 0;
    bool m_useGravity = false;
    Vec3 m_velocity{0};
    Vec3 m_force{0};
};

}  // namespace engine
