#pragma once

#include "engine/assets/reflection.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {
class RigidBody;
}

namespace VNGameplay {

/// Steers the rigid body on its object after the flock's leader and away from the other agents.
class FlockAgent : public engine::Component {
public:
    enum class FollowMode { NORMAL, DONT_MOVE_TOWARDS_LEADER };

    static void Describe(engine::TypeBuilder<FlockAgent>& type);

    int Id() const { return m_idNumber; }
    void SetId(int id) { m_idNumber = id; }
    void SetCanMove(bool canMove) { m_canMove = canMove; }
    void SetFollowMode(FollowMode mode) { m_followMode = mode; }

    /// Before the flock's speed limit.
    engine::Vec3 CalculateFlockVelocity() const;
    /// Of the last frame in which it could move.
    const engine::Vec3& LastKnownVelocity() const { return m_lastKnownVelocity; }

    void Check() const override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    bool m_canMove = true;
    FollowMode m_followMode = FollowMode::NORMAL;

    engine::Handle<engine::RigidBody> m_rigidbody;
    float m_personalSpaceWeighting = 1;
    engine::Vec3 m_lastKnownVelocity{0};
    int m_idNumber = 0;
};

engine::EnumNames<FlockAgent::FollowMode> NamesOf(FlockAgent::FollowMode);

}  // namespace VNGameplay
