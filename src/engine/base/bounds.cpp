/*
 * Grows a box to take in points, or another box by way of its eight transformed corners.
 */
#include "engine/base/bounds.h"

namespace engine {

void Bounds::Include(const Vec3& point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::Include(const Bounds& other, const Mat4& transform) {
    // An empty box has corners at the float extremes, which would stretch this one enormously.
    if (other.IsEmpty()) return;
    for (int corner = 0; corner < 8; ++corner) Include(Vec3(transform * Vec4(other.Corner(corner), 1)));
}

Vec3 Bounds::Corner(int index) const {
    return {index & 1 ? max.x : min.x, index & 2 ? max.y : min.y, index & 4 ? max.z : min.z};
}

}  // namespace engine
