#pragma once

#include "engine/base/math.h"

namespace engine {

/// The screen as the game sees it, in pixels from the bottom left. It is the whole window, unless that is wider than
/// 3:4: then it is a column in the middle, between two bars.
class Display {
public:
    static int Width() { return static_cast<int>(Size().x); }
    static int Height() { return static_cast<int>(Size().y); }
    /// At least one pixel each way.
    static Vec2 Size();
    /// Width over height.
    static float Aspect() { return Size().x / Size().y; }
    /// The part that no notch or system bar covers.
    static Rect SafeArea();
};

}  // namespace engine
