#pragma once

#include "engine/scene/transform.h"

namespace VNGameplay {

/// Marks one piece of a stage. When it is created it moves its start onto the end of the piece before it.
class SceneRoot : public engine::Component {
public:
    using Vec3 = engine::Vec3;

    static void Describe(engine::TypeBuilder<SceneRoot>& type);

    /// Offsets from the piece's position, turned with the piece.
    Vec3 StartPoint() const { return GetTransform().Rotation() * m_startPosition; }
    Vec3 EndPoint() const { return GetTransform().Rotation() * m_endPosition; }
    Vec3 EndPointForward() const { return GetTransform().Rotation() * m_endPointForward; }
    /// In the piece's own frame.
    void SetStartPoint(const Vec3& offset) { m_startPosition = offset; }
    void SetEndPoint(const Vec3& offset) { m_endPosition = offset; }
    void SetEndPointForward(const Vec3& direction) { m_endPointForward = direction; }

    /// For an editing tool: world points of a piece that is not turned.
    Vec3 StartPointEditor() const { return GetTransform().Position() + m_startPosition; }
    Vec3 EndPointEditor() const { return GetTransform().Position() + m_endPosition; }
    Vec3 EndPointForwardEditor() const { return m_endPointForward; }
    void SetStartPointEditor(const Vec3& point) { m_startPosition = point - GetTransform().Position(); }
    void SetEndPointEditor(const Vec3& point) { m_endPosition = point - GetTransform().Position(); }

private:
    void OnCreate() override;

    Vec3 m_startPosition{0};
    Vec3 m_endPosition{0};
    Vec3 m_endPointForward = engine::FORWARD;
};

}  // namespace VNGameplay
