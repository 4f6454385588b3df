/*
 * Names the directions for stored data and turns one into a world-space vector by rotating the
 * matching axis.
 */
#include "gameplay_kit/splines/direction_vector.h"

#include <array>

namespace VNGameplay {

engine::EnumNames<DirectionVector> NamesOf(DirectionVector) {
    using enum DirectionVector;
    return {{"up", UP}, {"down", DOWN}, {"forward", FORWARD}, {"backward", BACKWARD}, {"left", LEFT}, {"right", RIGHT}};
}

engine::Vec3 DirectionOf(const engine::Transform& transform, DirectionVector direction) {
    using namespace engine;
    // The order must match the enumerators, whose values serve as indices.
    const std::array axes{UP, -UP, FORWARD, -FORWARD, -RIGHT, RIGHT};
    return transform.Rotation() * axes.at(static_cast<std::size_t>(direction));
}

}  // namespace VNGameplay
