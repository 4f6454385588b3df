/*
 * Fits the game's screen into the framebuffer and queues the finger's events until they are taken.
 */
#include "platform/window.h"

#include <algorithm>
#include <utility>

namespace platform {

PixelSize Window::Size() const {
    const PixelRect viewport = Viewport();
    return {viewport.width, viewport.height};
}

PixelRect Window::Viewport() const {
    const PixelSize framebuffer = FramebufferSize();
    const int height = std::max(framebuffer.height, 1);
    // A framebuffer of 1600 by 900 gives a width of 675 and an x of 462. The floor of 1 keeps
    // sizes positive when it is 0 by 0.
    const int width = std::max(std::min(framebuffer.width, height * 3 / 4), 1);
    return {(framebuffer.width - width) / 2, 0, width, height};
}

PixelRect Window::SafeArea() const {
    const PixelSize size = Size();
    return {0, 0, size.width, size.height};
}

std::vector<PointerEvent> Window::TakePointerEvents() {
    return std::exchange(m_pointerEvents, {});
}

void Window::PushPointerEvent(PointerEvent event) {
    const bool isPress = event.kind == PointerEvent::Kind::DOWN;
    // DOWN passes only while the finger is up, MOVE and UP only while it is down.
    if (isPress == IsPointerDown()) return;
    m_lastPointerEvent = event;
    m_pointerEvents.push_back(event);
}

void Window::LiftPointer() {
    PushPointerEvent({PointerEvent::Kind::UP, m_lastPointerEvent.x, m_lastPointerEvent.y});
}

}  // namespace platform
