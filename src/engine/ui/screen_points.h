#pragma once

#include <optional>

#include "engine/scene/rect_transform.h"

// Between screen pixels, from the bottom left, and interface rectangles. A rectangle on a canvas in the world is seen
// through that canvas's camera, or else the main one.
namespace engine {

Rect WholeScreen();

/// The point in the rectangle's own space, inside it or not. Empty when the rectangle is seen edge on or has no scale.
std::optional<Vec2> ScreenPointToLocal(const RectTransform& rect, Vec2 screenPoint);
Vec2 LocalPointToScreen(const RectTransform& rect, Vec2 localPoint);
/// `margin` widens the rectangle, in its own units.
bool ContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint, float margin = 0);
/// The smallest upright rectangle around it.
Rect ScreenRectOf(const RectTransform& rect);

}  // namespace engine
