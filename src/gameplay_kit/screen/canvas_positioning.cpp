/*
 * Converts positions between the world, a camera's viewport and a canvas, and uses that to hold an
 * interface object over a world target. World and screen positions both become a viewport fraction
 * first, which ViewportToCanvasPosition then turns into canvas units. UIFollowWorldSpaceObject
 * settles its canvas in OnStart and runs this chain in Place, once at the start and then on each
 * update while m_follow is set.
 */
#include "gameplay_kit/screen/canvas_positioning.h"

#include "core/ui/screen_manager.h"
#include "engine/base/random.h"
#include "engine/camera/camera.h"
#include "engine/render/display.h"
#include "engine/scene/describe.h"
#include "engine/ui/canvas.h"

using namespace engine;

namespace VNGameplay::CanvasPositioningExtensions {

namespace {

const Camera& OrMain(const Camera* camera) {
    if (!camera) camera = Camera::Main();
    if (!camera) throw std::logic_error("there is no main camera");
    return *camera;
}

}  // namespace

Vec2 WorldToViewport(const Vec3& worldPosition, const Camera* camera) {
    const Camera& viewer = OrMain(camera);
    const Rect view = viewer.PixelRect();
    // Taking off the view's corner first lets a camera that fills only part of the display still
    // give 0 to 1: with a view of 800 by 600 from (100, 0), screen point (500, 300) gives (0.5,
    // 0.5). Nothing is clamped, so IsOnScreen can tell from the result that a point is out of
    // view.
    return (Vec2(viewer.WorldToScreen(worldPosition)) - view.Min()) / view.Size();
}

Vec3 ViewportToCanvasPosition(const Canvas& canvas, Vec2 viewportPosition) {
    // On a canvas of 800 by 600, viewport (1, 0.5) gives (400, 0, 0).
    return {(viewportPosition - 0.5f) * canvas.GetRect().Size(), 0};
}

Vec3 ScreenToCanvasPosition(const Canvas& canvas, Vec2 screenPosition) {
    return ViewportToCanvasPosition(canvas, screenPosition / Display::Size());
}

Vec3 WorldToCanvasPosition(const Canvas& canvas, const Vec3& worldPosition, const Camera* camera) {
    return ViewportToCanvasPosition(canvas, WorldToViewport(worldPosition, camera));
}

Vec3 GetRandomVisableWorldPoint(float zPos) {
    const Camera& camera = OrMain(nullptr);
    const Rect view = camera.PixelRect();
    const Vec2 viewport{Random::Range(0.0f, 1.0f), Random::Range(0.0f, 1.0f)};
    return {Vec2(camera.ScreenToWorld({view.Min() + viewport * view.Size(), 0})), zPos};
}

}  // namespace VNGameplay::CanvasPositioningExtensions

namespace VNGameplay {

PARADE_COMPONENT(UIFollowWorldSpaceObject);

void UIFollowWorldSpaceObject::Describe(TypeBuilder<UIFollowWorldSpaceObject>& type) {
    type.Base<Component>()
        .Field("followTarget", &UIFollowWorldSpaceObject::m_followTarget)
        .Field("canvas", &UIFollowWorldSpaceObject::m_canvas)
        .Field("follow", &UIFollowWorldSpaceObject::m_follow)
        .Field("offset", &UIFollowWorldSpaceObject::m_offset);
}

void UIFollowWorldSpaceObject::SetCanvas(Canvas* canvas) {
    m_canvas = canvas;
}

void UIFollowWorldSpaceObject::SetTarget(Transform* target) {
    m_followTarget = target;
}

void UIFollowWorldSpaceObject::OnStart() {
    // A canvas given before the first frame is kept.
    if (!m_canvas) m_canvas = VNUserInterface::ScreenManager::Instance().GetCanvas();
    Place();
}

void UIFollowWorldSpaceObject::OnUpdate() {
    if (m_follow) Place();
}

void UIFollowWorldSpaceObject::Place() const {
    if (!m_followTarget || !m_canvas) return;
    // The result counts from the canvas's centre but is set as a local position, so the parent's
    // origin has to lie at that centre.
    const Vec3 over = CanvasPositioningExtensions::WorldToCanvasPosition(*m_canvas, m_followTarget->Position());
    GetTransform().SetLocalPosition(over + Vec3(m_offset, 0));
}

}  // namespace VNGameplay
