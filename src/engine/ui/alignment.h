#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/math.h"

namespace engine {

/// Where content sits in a rectangle that is larger than it.
enum class Alignment { BOTTOM_LEFT, BOTTOM, BOTTOM_RIGHT, LEFT, CENTRE, RIGHT, TOP_LEFT, TOP, TOP_RIGHT };

inline std::vector<std::pair<std::string_view, Alignment>> NamesOf(Alignment) {
    using enum Alignment;
    return {{"bottom-left", BOTTOM_LEFT}, {"bottom", BOTTOM}, {"bottom-right", BOTTOM_RIGHT}, {"left", LEFT},
            {"centre", CENTRE},           {"right", RIGHT},   {"top-left", TOP_LEFT},         {"top", TOP},
            {"top-right", TOP_RIGHT}};
}

/// As fractions from the bottom left.
constexpr Vec2 FractionsOf(Alignment alignment) {
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;
    return {static_cast<float>(column) / 2, static_cast<float>(row) / 2};
}

}  // namespace engine
