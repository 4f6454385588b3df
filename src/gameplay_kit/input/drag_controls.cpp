/*
 * Follows one finger and reports its offset from an anchor to the registered controllable.
 * TouchArea presses set the anchor and start or stop the drag, and the per-frame update then
 * measures the pointer and calls ControlChanged. The joystick pulls its anchor after the finger
 * and draws its visuals there, while OffsetControl leaves the anchor where the press began.
 */
#include "gameplay_kit/input/drag_controls.h"

#include "engine/input/input.h"
#include "engine/render/display.h"
#include "engine/scene/describe.h"
#include "engine/ui/canvas.h"
#include "gameplay_kit/screen/canvas_positioning.h"

using namespace engine;

namespace VNGameplay {

PARADE_COMPONENT(VirtualJoystick);
PARADE_COMPONENT(OffsetControl);

void Drag::HandlePress(TouchArea::PressType press) {
    m_moving = false;
    m_mouseDown = m_controllable && press == TouchArea::PressType::DOWN;
    if (m_mouseDown) {
        m_initialMousePress = Input::PointerPosition();
        m_controllable->ControlStart();
    } else if (m_controllable) {
        m_controllable->ControlStop();
    }
}

void Drag::Update(float deadZone, float followDistance, float factor) {
    if (!m_mouseDown || !m_controllable) return;
    const float width = Display::Size().x;
    // Both axes are divided by the width, so equal pixel distances count the same in each
    // direction.
    Vec2 offset = (Input::PointerPosition() - m_initialMousePress) / width;
    const float distance = glm::length(offset);
    // Stays set until the next press event, so a finger that comes back into the dead zone still
    // steers.
    if (distance > deadZone) m_moving = true;
    if (!m_moving) return;

    // On a screen 1000 pixels wide with a follow distance of 0.3, a finger 500 pixels from the
    // anchor has an offset of 0.5. That is cut to 0.3, and the anchor moves to 300 pixels from the
    // finger.
    if (distance > followDistance) {
        offset *= followDistance / distance;
        m_initialMousePress = Input::PointerPosition() - offset * width;
    }
    m_controllable->ControlChanged(offset * factor);
}

void VirtualJoystick::Describe(TypeBuilder<VirtualJoystick>& type) {
    type.Base<Component>()
        .Field("followDistance", &VirtualJoystick::m_followDistance)
        .Field("deadZone", &VirtualJoystick::m_deadZone)
        .Field("factor", &VirtualJoystick::m_factor)
        .Field("canvas", &VirtualJoystick::m_canvas)
        .Field("uiVisuals", &VirtualJoystick::m_uiVisuals);
}

void VirtualJoystick::Init() {
    TouchArea::Input.Subscribe(this, &VirtualJoystick::HandleInput);
}

void VirtualJoystick::OnUpdate() {
    m_drag.Update(m_deadZone, m_followDistance, m_factor);
    // Comes after the drag's update, which may have moved the anchor.
    PlaceVisuals();
}

void VirtualJoystick::HandleInput(TouchArea::PressType press) {
    m_drag.HandlePress(press);
    if (m_uiVisuals) m_uiVisuals->SetActive(m_drag.IsHeld());
    PlaceVisuals();
}

void VirtualJoystick::PlaceVisuals() const {
    if (!m_uiVisuals || !m_drag.IsHeld()) return;
    const Canvas* canvas = m_canvas ? m_canvas.Get() : m_uiVisuals->GetComponentInParent<Canvas>();
    if (!canvas) return;
    m_uiVisuals->GetTransform().SetLocalPosition(
        CanvasPositioningExtensions::ScreenToCanvasPosition(*canvas, m_drag.Anchor()));
}

void OffsetControl::Describe(TypeBuilder<OffsetControl>& type) {
    type.Base<Component>().Field("deadZone", &OffsetControl::m_deadZone).Field("factor", &OffsetControl::m_factor);
}

void OffsetControl::Init() {
    TouchArea::Input.Subscribe(this, [this](TouchArea::PressType press) { m_drag.HandlePress(press); });
}

void OffsetControl::OnUpdate() {
    // No distance exceeds infinity, so the anchor is not pulled along.
    m_drag.Update(m_deadZone, std::numeric_limits<float>::infinity(), m_factor);
}

}  // namespace VNGameplay
