/*
 * Converts between world space, clip space and screen pixels, and keeps enabled cameras in a
 * roster. The projection matrix and both screen conversions take the visible size from ExtentAt,
 * so a change to the lens there reaches drawing and picking alike. PixelRect supplies the pixel
 * side and, unless one is set, the aspect.
 */
#include "engine/camera/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/display.h"
#include "engine/render/render_texture.h"
#include "engine/render/rendering.h"
#include "engine/scene/describe.h"
#include "engine/scene/roster.h"

namespace engine {

PARADE_COMPONENT(Camera);

static EnumNames<Camera::Clear> NamesOf(Camera::Clear) {
    return {{"colour", Camera::Clear::COLOUR}, {"depth", Camera::Clear::DEPTH}};
}

void Camera::Describe(TypeBuilder<Camera>& type) {
    type.Base<Component>()
        .Field("fieldOfView", &Camera::m_fieldOfView)
        .Field("holdWidthBelow", &Camera::m_holdWidthBelow)
        .Field("orthographic", &Camera::m_orthographic)
        .Field("orthographicSize", &Camera::m_orthographicSize)
        .Field("near", &Camera::m_near)
        .Field("far", &Camera::m_far)
        .Field("aspect", &Camera::m_aspect)
        .Field("viewport", &Camera::m_viewport)
        .Field("depth", &Camera::m_depth)
        .Field("layers", &Camera::m_layers)
        .Field("clear", &Camera::m_clear)
        .Field("background", &Camera::m_background)
        .Field("target", &Camera::m_target);
}

Camera* Camera::Main() {
    for (Camera* camera : Roster<Camera>::Members()) {
        if (camera->Object().Tag() == "MainCamera") return camera;
    }
    return nullptr;
}

void Camera::OnEnable() {
    // Main searches this roster, so it cannot find a disabled camera.
    Roster<Camera>::Join(this);
}

void Camera::OnDisable() {
    Roster<Camera>::Leave(this);
}

Rect Camera::PixelRect() const {
    const Vec2 whole = m_target ? m_target->Size() : Display::Size();
    const Vec2 low = glm::round(m_viewport.Min() * whole);
    // Rounds both edges instead of the size, so that viewports sharing an edge meet without a gap:
    // the middle third of 100 pixels runs from 33 to 67. The minimum of one pixel keeps Aspect
    // from dividing by zero.
    const Vec2 size = glm::max(glm::round(m_viewport.Max() * whole) - low, 1.0f);
    return {low.x, low.y, size.x, size.y};
}

float Camera::Aspect() const {
    if (m_aspect) return *m_aspect;
    const Rect pixels = PixelRect();
    return pixels.width / pixels.height;
}

void Camera::Render() const {
    Rendering::DrawToTexture(*this);
}

Vec2 Camera::ExtentAt(float distance) const {
    const float aspect = Aspect();
    // Half the visible height. Distance matters only in perspective: 60 degrees at distance 10
    // gives about 5.77.
    const float half = m_orthographic ? m_orthographicSize : distance * std::tan(glm::radians(m_fieldOfView / 2));
    // Below the held aspect both sides grow by the same factor. With 1.5 held and an aspect of
    // 0.75 the height doubles, which leaves the width at that of aspect 1.5. The default of 0
    // never widens.
    return Vec2(aspect, 1) * (2 * half * std::max(m_holdWidthBelow / aspect, 1.0f));
}

Mat4 Camera::WorldToClip() const {
    // The frustum is given by its bounds on the near plane, so the extent is measured there.
    const Vec2 half = ExtentAt(m_near) / 2.0f;
    const Mat4 projection = m_orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, m_near, m_far)
                                           : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, m_near, m_far);
    const Transform& transform = GetTransform();
    // The inverse of the camera's placement: move by the negated position, then undo the rotation,
    // for which a unit quaternion's conjugate is enough. The object's scale plays no part.
    return projection * glm::translate(glm::mat4_cast(glm::conjugate(transform.Rotation())), -transform.Position());
}

Vec3 Camera::WorldToScreen(const Vec3& world) const {
    const Transform& transform = GetTransform();
    const Vec3 seen = glm::conjugate(transform.Rotation()) * (world - transform.Position());
    const Rect pixels = PixelRect();
    const Vec2 extent = ExtentAt(seen.z);
    // In perspective the extent is zero level with the camera, where dividing would fail. Behind
    // it z is negative and x and y come out mirrored, so check z before using them.
    if (extent.y == 0) return {pixels.Centre(), seen.z};
    return {pixels.Centre() + Vec2(seen) / extent * pixels.Size(), seen.z};
}

Vec3 Camera::ScreenToWorld(const Vec3& screen) const {
    const Transform& transform = GetTransform();
    const Rect pixels = PixelRect();
    // Undoes WorldToScreen: in a view 1920 pixels wide, a point 480 right of the centre lies a
    // quarter of the visible width aside.
    const Vec2 aside = (Vec2(screen) - pixels.Centre()) / pixels.Size() * ExtentAt(screen.z);
    return transform.Position() + transform.Rotation() * Vec3(aside, screen.z);
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    const Vec3 origin = ScreenToWorld({screen, m_near});
    // Joining a near and a far point serves both projections: rays spread out in perspective and
    // run parallel in orthographic.
    return {origin, Normalised(ScreenToWorld({screen, m_far}) - origin)};
}

}  // namespace engine
