/*
 * Sets a rigid body's velocity each frame from three pulls: the leader's velocity, attraction to
 * the leader and repulsion from other agents. FlockManager supplies the forces and their weights,
 * and the agent adds its own personal space factor and follow mode. The sum is limited to the
 * flock's top speed before it reaches the body.
 */
#include "gameplay_kit/flocking/flock_agent.h"

#include "engine/base/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"
#include "gameplay_kit/flocking/flock_manager.h"
#include "gameplay_kit/helpers/math_helper.h"
#include "platform/log.h"

using namespace engine;

namespace VNGameplay {

PARADE_COMPONENT(FlockAgent);

namespace {

constexpr float MIN_PERSONAL_SPACE = 0.8f;
constexpr float MAX_PERSONAL_SPACE = 1.25f;
/// With no pull to balance it, the full repulsion would scatter the flock.
constexpr float UNLED_REPULSION_SHARE = 0.05f;

}  // namespace

EnumNames<FlockAgent::FollowMode> NamesOf(FlockAgent::FollowMode) {
    using enum FlockAgent::FollowMode;
    return {{"normal", NORMAL}, {"dontMoveTowardsLeader", DONT_MOVE_TOWARDS_LEADER}};
}

void FlockAgent::Describe(TypeBuilder<FlockAgent>& type) {
    type.Field("canMove", &FlockAgent::m_canMove).Field("followMode", &FlockAgent::m_followMode);
}

void FlockAgent::Check() const {
    if (!Object().GetComponent<RigidBody>()) throw AssetError("a FlockAgent needs a RigidBody");
}

Vec3 FlockAgent::CalculateFlockVelocity() const {
    const FlockManager& flock = FlockManager::Instance();
    const Vec3 matching = flock.GetLeaderVelocity() * flock.VelocityMatchWeighting();
    const Vec3 repulsion =
        flock.CumulativeRepulsiveForce(*this) * flock.RepulsionWeighting() * m_personalSpaceWeighting;
    // This mode drops the attraction but still matches the leader's velocity. A repulsion of 2
    // shrinks to 0.1.
    if (m_followMode == FollowMode::DONT_MOVE_TOWARDS_LEADER) return matching + repulsion * UNLED_REPULSION_SHARE;
    return matching + flock.Attraction(*this) * flock.AttractionWeighting() + repulsion;
}

void FlockAgent::OnCreate() {
    m_rigidbody = Object().GetComponent<RigidBody>();
}

void FlockAgent::OnStart() {
    // Drawn once per agent, so that each keeps its own distance, from a fifth less repulsion to a
    // quarter more.
    m_personalSpaceWeighting = Random::Range(MIN_PERSONAL_SPACE, MAX_PERSONAL_SPACE);
}

void FlockAgent::OnUpdate() {
    // An agent that cannot move has its body stopped every frame, while m_lastKnownVelocity keeps
    // the earlier value.
    Vec3 velocity(0);
    if (m_canMove) {
        velocity = MathHelper::LimitMagnitude(CalculateFlockVelocity(), FlockManager::Instance().MaxVelocity());
        m_lastKnownVelocity = velocity;
    }
    platform::Log::Info("({:.1f}, {:.1f}, {:.1f})", velocity.x, velocity.y, velocity.z);
    // Replaces the whole velocity, height included. The flock's forces are flat, so vertical speed
    // comes only from the leader's.
    if (m_rigidbody) m_rigidbody->SetVelocity(velocity);
}

}  // namespace VNGameplay
