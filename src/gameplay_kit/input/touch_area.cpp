/*
 * Sends DOWN and UP presses from interface areas through one shared event, and keeps in a static
 * flag whether the latest was a DOWN, so that one area can report the release of a press begun on
 * another.
 */
#include "gameplay_kit/input/touch_area.h"

#include "engine/input/input.h"
#include "engine/render/display.h"
#include "engine/scene/describe.h"

using namespace engine;

namespace VNGameplay {

PARADE_COMPONENT(TouchArea);

void TouchArea::Describe(TypeBuilder<TouchArea>& type) {
    type.Base<Component>().Field("workInScreenTransition", &TouchArea::m_workInScreenTransition);
}

void TouchArea::OnPointerDown(const PointerEvent& /*event*/) {
    Report(PressType::DOWN);
}

void TouchArea::OnPointerUp(const PointerEvent& /*event*/) {
    Report(PressType::UP);
}

void TouchArea::OnUpdate() {
    if (!m_workInScreenTransition || !s_pressed || !engine::Input::WentUp()) return;
    Report(PressType::UP);
    m_workInScreenTransition = false;
}

void TouchArea::Report(PressType press) {
    s_pressed = press == PressType::DOWN;
    SendInputEvent(press);
}

Vec2 InputExtension::unescaledMousePosition() {
    // Dividing by the width alone keeps proportions: (500, 1000) on a screen 1000 wide gives (0.5,
    // 1).
    return Input::PointerPosition() / Display::Size().x;
}

}  // namespace VNGameplay
