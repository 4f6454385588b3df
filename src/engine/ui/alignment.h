#pragma once

#include "engine/base/math.h"

namespace engine {

class Data;

/// Where content sits in a rectangle that is larger than it.
enum class Alignment { BOTTOM_LEFT, BOTTOM, BOTTOM_RIGHT, LEFT, CENTRE, RIGHT, TOP_LEFT, TOP, TOP_RIGHT };

/// As fractions from the bottom left.
constexpr Vec2 FractionsOf(Alignment alignment) {
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;
    return {static_cast<float>(column) / 2, static_cast<float>(row) / 2};
}

}  // namespace engine
