#pragma once

#include "engine/assets/reflection.h"
#include "engine/scene/transform.h"

namespace VNGameplay {

/// Which of an object's own directions serves as "up" for something that turns to follow a spline.
enum class DirectionVector { UP, DOWN, FORWARD, BACKWARD, LEFT, RIGHT };

engine::EnumNames<DirectionVector> NamesOf(DirectionVector);

engine::Vec3 DirectionOf(const engine::Transform& transform, DirectionVector direction);

}  // namespace VNGameplay
