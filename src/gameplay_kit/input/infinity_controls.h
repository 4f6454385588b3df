#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {
class RigidBody;
}

namespace VNGameplay {

/// Pushes the body on its object over the ground, in the direction that the finger has been dragged.
class InfinityControls : public engine::Component {
public:
    enum class Direction { NON_INVERT = 1, INVERT = -1 };

    static void Describe(engine::TypeBuilder<InfinityControls>& type);

    /// Of length 1, or zero while there is no drag.
    const engine::Vec3& GetMoveDirecrtion() const { return m_directionVec; }
    float GetSpeed() const { return m_speed; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;

    float m_speed = 10;
    float m_rotationLerp = 0.5f;
    Direction m_direction = Direction::NON_INVERT;
    bool m_setLookAt = false;

    engine::Handle<engine::RigidBody> m_body;
    engine::Vec2 m_initialMousePress{0};
    engine::Vec3 m_directionVec{0};
};

}  // namespace VNGameplay
