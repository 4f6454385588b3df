/*
 * Holds the flock's leader, agents and tuning values, and answers the questions agents ask while
 * steering. Distances and directions are taken on the ground plane, so height plays no part.
 * Entries can become null when agents go, so each pass over the list skips them, and they are
 * removed at the next registration. Without a leader, its velocity and the attraction are both
 * zero.
 */
#include "gameplay_kit/flocking/flock_manager.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"
#include "gameplay_kit/helpers/math_helper.h"

using namespace engine;

namespace VNGameplay {

PARADE_COMPONENT(FlockManager);

namespace {

/// How far a neighbour is felt, in repulsive ranges.
constexpr float REPULSION_REACH = 10;
// Keeps RepulsiveForce from dividing by zero when two agents stand on the same spot.
constexpr float SHORTEST_DISTANCE = 1e-5f;

// Points from the first toward the second, so attraction adds this direction and repulsion
// subtracts it.
Vec3 GroundOffset(const Component& from, const Component& to) {
    const Vec3 offset = to.GetTransform().Position() - from.GetTransform().Position();
    return {offset.x, 0, offset.z};
}

}  // namespace

void FlockManager::Describe(TypeBuilder<FlockManager>& type) {
    type.Field("repulsiveRange", &FlockManager::m_repulsiveRange)
        .Field("minAttractionRange", &FlockManager::m_minAttractionRange)
        .Field("maxAttractionRange", &FlockManager::m_maxAttractionRange)
        .Field("repulsionWeighting", &FlockManager::m_repulsionWeighting)
        .Field("velocityMatchWeighting", &FlockManager::m_velocityMatchWeighting)
        .Field("attractionWeighting", &FlockManager::m_attractionWeighting)
        .Field("maxVelocity", &FlockManager::m_maxVelocity)
        .Field("leader", &FlockManager::m_leader)
        .Field("flockAgentPawns", &FlockManager::m_flockAgentPawns);
}

void FlockManager::RegisterLeader(RigidBody* leader) {
    m_leader = leader;
}

Vec3 FlockManager::GetLeaderVelocity() const {
    return m_leader ? m_leader->Velocity() : Vec3(0);
}

// Returns the flock's size including the new agent, not its id. Ids come from a rising counter and
// are not positions in the list. Register an agent once only: a second entry would count twice in
// the size and in the repulsion.
int FlockManager::RegisterFlockAgent(FlockAgent& agent) {
    std::erase(m_flockAgentPawns, nullptr);
    m_flockAgentPawns.emplace_back(&agent);
    agent.SetId(++m_lastId);
    return SizeOfFlock();
}

// Counts the live entries, as the list's own size may include agents that have gone since the last
// registration.
int FlockManager::SizeOfFlock() const {
    return static_cast<int>(
        std::ranges::count_if(m_flockAgentPawns, [](const auto& agent) { return agent != nullptr; }));
}

// Falls off with distance: for a range of 2, the force is 2 at distance 1 and 0.5 at distance 4.
float FlockManager::RepulsiveForce(float distance) const {
    return m_repulsiveRange / std::max(distance, SHORTEST_DISTANCE);
}

Vec3 FlockManager::CumulativeRepulsiveForce(const FlockAgent& agent) const {
    Vec3 force(0);
    for (const auto& other : m_flockAgentPawns) {
        if (!other || other == &agent) continue;
        const Vec3 offset = GroundOffset(agent, *other);
        const float distance = glm::length(offset);
        // At this limit the force is down to 1 / 10, so a neighbour crossing it causes only a
        // small jump. Forces from all neighbours in reach add up, which makes a crowd push harder
        // than a single agent.
        if (distance < REPULSION_REACH * m_repulsiveRange) force -= Normalised(offset) * RepulsiveForce(distance);
    }
    return force;
}

Vec3 FlockManager::Attraction(const FlockAgent& agent) const {
    if (!m_leader) return Vec3(0);
    // The offset gives the direction, and its length, placed between the two attraction ranges,
    // gives the strength.
    const Vec3 offset = GroundOffset(agent, *m_leader);
    return Normalised(offset) *
           MathHelper::KeyInterpolate(glm::length(offset), m_minAttractionRange, m_maxAttractionRange, 0, 1);
}

// Accepts every other agent and sets no limit on distance, so the result is null only when the
// agent has no live companion.
FlockAgent* FlockManager::GetClosestAgent(const FlockAgent& agent) const {
    return GetClosestAgentThatCanDoSomething(
        agent, [](FlockAgent&) { return true; }, std::numeric_limits<float>::infinity());
}

FlockAgent* FlockManager::GetClosestAgentThatCanDoSomething(const FlockAgent& agent, const CanAgentDoSomething& canDo,
                                                            float radius) const {
    FlockAgent* closest = nullptr;
    float bound = radius;
    // A copy, because the callback may change the flock.
    for (const auto& other : std::vector(m_flockAgentPawns)) {
        // The agent itself is left out, as it would be its own nearest. The callback is asked
        // before the distance is known, so it runs for far agents too and should be cheap.
        if (!other || other == &agent || !canDo(*other)) continue;
        const Vec3 offset = GroundOffset(agent, *other);
        const float squaredDistance = glm::dot(offset, offset);
        if (squaredDistance < bound) {
            bound = squaredDistance;
            closest = other.Get();
        }
    }
    // Null when no agent qualified. Of two equally near, the one listed first wins, because the
    // comparison is strict.
    return closest;
}

}  // namespace VNGameplay
