#pragma once

#include "engine/base/math.h"

// A component implements these to hear the primary pointer. A press starts at the front-most graphic or control under
// the pointer and goes to the nearest object, from there upward, that handles it.
namespace engine {

/// In screen pixels.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
    /// Since the last frame.
    Vec2 delta;
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Hears the release wherever it happens, if its object took the press.
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// Hears a release over the object that took the press.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// Hears each move of a held pointer once it has left the place of the press.
class PointerDragHandler {
public:
    virtual ~PointerDragHandler() = default;
    virtual void OnPointerDrag(const PointerEvent& event) = 0;
};

}  // namespace engine
