/*
 * Turns the window's pointer events into one finger state a frame. BeginFrame queues new events in
 * s_waiting, then applies them up to the first press or release and leaves the rest for later
 * frames.
 */
#include "engine/input/input.h"

#include <deque>

#include "platform/service.h"
#include "platform/window.h"

namespace engine {
namespace {

// The window has one finger, so only button 0 ever moves.
struct Finger {
    Vec2 position{0};
    bool wentDown = false;
    bool held = false;
    bool wentUp = false;
};

Finger s_finger;
std::deque<platform::PointerEvent> s_waiting;

}  // namespace

Vec2 Input::PointerPosition() {
    return s_finger.position;
}

bool Input::WentDown(int button) {
    return button == 0 && s_finger.wentDown;
}

bool Input::IsHeld(int button) {
    return button == 0 && s_finger.held;
}

bool Input::WentUp(int button) {
    return button == 0 && s_finger.wentUp;
}

void Input::Reset() {
    // Events still in s_waiting are kept and apply from the next BeginFrame.
    s_finger = {.position = s_finger.position};
}

void Input::BeginFrame() {
    using Kind = platform::PointerEvent::Kind;

    if (auto* window = platform::FindService<platform::Window>()) {
        for (const platform::PointerEvent& event : window->TakePointerEvents()) s_waiting.push_back(event);
    }
    s_finger.wentDown = false;
    s_finger.wentUp = false;

    while (!s_waiting.empty() && !s_finger.wentDown && !s_finger.wentUp) {
        const platform::PointerEvent event = s_waiting.front();
        s_waiting.pop_front();
        s_finger.position = {event.x, event.y};
        if (event.kind == Kind::MOVE) continue;

        s_finger.wentDown = event.kind == Kind::DOWN;
        // Must read held before the next line overwrites it. A release without a known press, as
        // after Reset, is dropped, and the loop reads on.
        s_finger.wentUp = event.kind == Kind::UP && s_finger.held;
        s_finger.held = s_finger.wentDown;
    }
}

}  // namespace engine
