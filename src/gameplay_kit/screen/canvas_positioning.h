#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

/// Canvas positions are in the canvas's own units, from its centre. A viewport runs from 0 to 1, from the bottom left.
/// What needs the main camera throws when there is none.
namespace VNGameplay::CanvasPositioningExtensions {

engine::Vec2 WorldToViewport(const engine::Vec3& worldPosition, const engine::Camera* camera = nullptr);

engine::Vec3 ViewportToCanvasPosition(const engine::Canvas& canvas, engine::Vec2 viewportPosition);
engine::Vec3 ScreenToCanvasPosition(const engine::Canvas& canvas, engine::Vec2 screenPosition);
engine::Vec3 WorldToCanvasPosition(const engine::Canvas& canvas, const engine::Vec3& worldPosition,
                                   const engine::Camera* camera = nullptr);

/// A point that an orthographic main camera shows, at that z.
engine::Vec3 GetRandomVisableWorldPoint(float zPos);

}  // namespace VNGameplay::CanvasPositioningExtensions

namespace VNGameplay {

/// Keeps an interface object over something in the world, as the main camera shows it.
class UIFollowWorldSpaceObject : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<UIFollowWorldSpaceObject>& type);

    void SetCanvas(engine::Canvas* canvas);
    void SetTarget(engine::Transform* target);

private:
    void OnStart() override;
    void OnUpdate() override;
    void Place() const;

    engine::Handle<engine::Transform> m_followTarget;
    /// The screen manager's unless one is set.
    engine::Handle<engine::Canvas> m_canvas;
    bool m_follow = true;
    engine::Vec2 m_offset{0};
};

}  // namespace VNGameplay
