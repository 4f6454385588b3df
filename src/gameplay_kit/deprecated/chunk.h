#pragma once

#include "core/utils/mono_singleton.h"
#include "engine/base/math.h"

// Kept for scenes that still carry them. New ones use SceneHandler and SceneRoot.
namespace VNGameplayDeprecated {

/// A piece of track that knows where the next one attaches.
class Chunk : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Chunk>& type);

    /// Both are turned with the object, but not moved with it.
    engine::Vec3 EndPoint() const { return GetTransform().Rotation() * m_endPoint; }
    engine::Vec3 EndPointForward() const { return GetTransform().Rotation() * m_endPointForward; }
    void SetEndPoint(const engine::Vec3& endPoint) { m_endPoint = endPoint; }

    void HandleCleanChunks() { Object().Destroy(); }

private:
    engine::Vec3 m_endPoint{0};
    engine::Vec3 m_endPointForward = engine::FORWARD;
    /// Both are for an editing tool.
    engine::Vec3 m_helperLinesOffset{0};
    bool m_drawGizmos = true;
};

class ScenarioManager : public VNCore::Utils::MonoSingleton<ScenarioManager> {};

}  // namespace VNGameplayDeprecated
