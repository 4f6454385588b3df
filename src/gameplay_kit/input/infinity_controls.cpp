/*
 * Turns a drag into a push on a rigid body. OnUpdate stores the direction from the press point to
 * the pointer, and the fixed step applies it as a force and can turn the object to face it. Only
 * the direction is kept, so a longer drag pushes no harder.
 */
#include "gameplay_kit/input/infinity_controls.h"

#include "engine/base/time.h"
#include "engine/camera/camera.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/display.h"
#include "engine/scene/describe.h"

using namespace engine;

namespace VNGameplay {

PARADE_COMPONENT(InfinityControls);

static EnumNames<InfinityControls::Direction> NamesOf(InfinityControls::Direction) {
    using enum InfinityControls::Direction;
    return {{"nonInvert", NON_INVERT}, {"invert", INVERT}};
}

static Vec2 PointerInViewport() {
    const Camera* camera = Camera::Main();
    if (!camera) return Input::PointerPosition() / Display::Size();
    const Rect view = camera->PixelRect();
    // Each axis is measured against its own side: in a view of 1000 by 2000 pixels, 100 pixels
    // right and 100 up give (0.1, 0.05).
    return (Input::PointerPosition() - view.Min()) / view.Size();
}

void InfinityControls::Describe(TypeBuilder<InfinityControls>& type) {
    type.Base<Component>()
        .Field("speed", &InfinityControls::m_speed)
        .Field("rotationLerp", &InfinityControls::m_rotationLerp)
        .Field("direction", &InfinityControls::m_direction)
        .Field("setLookAt", &InfinityControls::m_setLookAt);
}

void InfinityControls::OnCreate() {
    m_body = Object().GetComponent<RigidBody>();
}

void InfinityControls::OnUpdate() {
    if (Input::WentDown()) m_initialMousePress = PointerInViewport();
    const Vec2 drag = Input::IsHeld() ? PointerInViewport() - m_initialMousePress : Vec2(0);
    m_directionVec = Normalised({drag.x, 0, drag.y});
}

void InfinityControls::OnFixedUpdate() {
    if (m_directionVec == Vec3(0)) return;
    // The enum's value, 1 or -1, is the factor. GetMoveDirecrtion returns the direction without
    // it.
    const Vec3 heading = m_directionVec * static_cast<float>(m_direction);
    m_body->AddForce(heading * m_speed * Time::FIXED_DELTA);
    if (!m_setLookAt) return;
    // Each step covers this share of the turn that is left: at 0.5, 90 degrees become 45, then
    // 22.5.
    GetTransform().SetRotation(Slerp(GetTransform().Rotation(), LookRotation(heading), Clamp01(m_rotationLerp)));
}

}  // namespace VNGameplay
