/*
 * Converts between screen pixels and the plane of an interface rectangle. On a canvas in the world
 * both directions go through a camera; elsewhere world x and y already are screen pixels. The hit
 * test and the bounding rectangle are built on these two conversions.
 */
#include "engine/ui/screen_points.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/camera/camera.h"
#include "engine/render/display.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

// Lies outside the screen, so checks against WholeScreen reject it.
constexpr Vec2 NOWHERE{-1, -1};

bool IsInWorld(const RectTransform& rect) {
    const auto* canvas = rect.Object().GetComponentInParent<Canvas>();
    return canvas && canvas->GetMode() == Canvas::Mode::WORLD;
}

// Call it only after IsInWorld has returned true, which proves that there is a canvas.
const Camera* WorldCameraOf(const RectTransform& rect) {
    const Camera* own = rect.Object().GetComponentInParent<Canvas>()->GetCamera();
    return own ? own : Camera::Main();
}

}  // namespace

Rect WholeScreen() {
    return {0, 0, Display::Size().x, Display::Size().y};
}

std::optional<Vec2> ScreenPointToLocal(const RectTransform& rect, Vec2 screenPoint) {
    Ray ray{Vec3(screenPoint, 0), FORWARD};
    const bool inWorld = IsInWorld(rect);
    if (inWorld) {
        const Camera* camera = WorldCameraOf(rect);
        if (!camera) return std::nullopt;
        ray = camera->ScreenPointToRay(screenPoint);
    }

    // Solves origin + distance * direction = pivot + x * right + y * up.
    const Mat4& toWorld = rect.LocalToWorld();
    const Vec3 right(toWorld[0]);
    const Vec3 up(toWorld[1]);
    const Vec3 offset = ray.origin - Vec3(toWorld[3]);
    const Vec3 normal = glm::cross(right, up);
    // Zero when the ray runs along the plane or when an axis has no scale; the division below
    // would then fail.
    const float facing = glm::dot(normal, ray.direction);
    if (facing == 0) return std::nullopt;
    // The distance along the ray is the negative of this quotient, so a positive one puts the
    // plane behind the camera. Outside the world the depth of a rectangle does not matter.
    if (inWorld && glm::dot(normal, offset) / facing > 0) return std::nullopt;
    // Cramer's rule. With right (2, 0, 0), up (0, 2, 0), an offset of (20, 10, 0) and a ray along
    // z, facing is 4 and the products are 40 and 20, which gives (10, 5).
    return Vec2(glm::dot(glm::cross(offset, up), ray.direction), glm::dot(glm::cross(right, offset), ray.direction)) /
           facing;
}

Vec2 LocalPointToScreen(const RectTransform& rect, Vec2 localPoint) {
    const Vec3 world = rect.TransformPoint(Vec3(localPoint, 0));
    if (!IsInWorld(rect)) return {world.x, world.y};
    const Camera* camera = WorldCameraOf(rect);
    if (!camera) return NOWHERE;
    const Vec3 screen = camera->WorldToScreen(world);
    return screen.z > 0 ? Vec2(screen) : NOWHERE;
}

bool ContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint, float margin) {
    const std::optional<Vec2> local = ScreenPointToLocal(rect, screenPoint);
    const Rect area = rect.LocalRect();
    // The margin applies to both sides: 5 on a width of 100 gives 110, starting 5 earlier.
    const Rect widened{area.x - margin, area.y - margin, area.width + 2 * margin, area.height + 2 * margin};
    return local && widened.Contains(*local);
}

Rect ScreenRectOf(const RectTransform& rect) {
    const Rect area = rect.LocalRect();
    Vec2 low = LocalPointToScreen(rect, area.Min());
    Vec2 high = low;
    // All four corners count, since rotation or perspective can make any of them the outermost.
    for (const Vec2& corner : {Vec2(area.Max().x, area.y), area.Max(), Vec2(area.x, area.Max().y)}) {
        const Vec2 point = LocalPointToScreen(rect, corner);
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace engine
