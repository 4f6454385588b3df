#pragma once

#include <functional>
#include <vector>

#include "core/utils/mono_singleton.h"
#include "gameplay_kit/flocking/flock_agent.h"

namespace VNGameplay {

/// A flock, its leader and its tuning. Distances are measured in the ground plane, and destroyed agents do not count.
class FlockManager : public VNCore::Utils::MonoSingleton<FlockManager> {
public:
    using CanAgentDoSomething = std::function<bool(FlockAgent&)>;

    static void Describe(engine::TypeBuilder<FlockManager>& type);

    void RegisterLeader(engine::RigidBody* leader);
    engine::RigidBody* GetLeader() const { return m_leader.Get(); }
    /// Zero without a leader.
    engine::Vec3 GetLeaderVelocity() const;

    /// Gives the agent an id of its own, and returns the new size of the flock.
    int RegisterFlockAgent(FlockAgent& agent);
    void ClearAgentList() { m_flockAgentPawns.clear(); }
    int SizeOfFlock() const;

    float MaxVelocity() const { return m_maxVelocity; }
    float RepulsionWeighting() const { return m_repulsionWeighting; }
    float VelocityMatchWeighting() const { return m_velocityMatchWeighting; }
    float AttractionWeighting() const { return m_attractionWeighting; }

    float RepulsiveForce(float distance) const;
    /// The push away from all near agents. One on the very same spot gives none.
    engine::Vec3 CumulativeRepulsiveForce(const FlockAgent& agent) const;
    /// The pull toward the leader, from length 0 nearby to 1 far away.
    engine::Vec3 Attraction(const FlockAgent& agent) const;

    FlockAgent* GetClosestAgent(const FlockAgent& agent) const;
    /// `radius` is compared with the square of the distance.
    FlockAgent* GetClosestAgentThatCanDoSomething(const FlockAgent& agent, const CanAgentDoSomething& canDo,
                                                  float radius) const;

private:
    float m_repulsiveRange = 1.5f;
    float m_minAttractionRange = 2;
    float m_maxAttractionRange = 8;
    float m_repulsionWeighting = 2;
    float m_velocityMatchWeighting = 0.5f;
    float m_attractionWeighting = 46.8f;
    float m_maxVelocity = 10;
    engine::Handle<engine::RigidBody> m_leader;
    std::vector<engine::Handle<FlockAgent>> m_flockAgentPawns;

    int m_lastId = 0;
};

}  // namespace VNGameplay
