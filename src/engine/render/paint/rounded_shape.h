#pragma once

#include "engine/base/math.h"

namespace engine {

class Painter;

/// A rectangle with round corners and a smooth outline.
struct RoundedShape {
    Rect area;
    float radius = 0;
    Colour top{};
    Colour bottom{};

    /// Inside the outline.
    float border = 0;
    Colour borderColour{};

    /// The lowest part of the area, which the face seems to stand on.
    float edge = 0;
    Colour edgeColour{};

    /// The width over which the shadow fades; none at 0.
    float shadow = 0;
    Vec2 shadowOffset{0};
    Colour shadowColour{};

    void Paint(Painter& painter) const;
};

}  // namespace engine
