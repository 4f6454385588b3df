/*
 * Describes a box by two corners that start inverted, min at the largest float and max at the
 * lowest, so that the first point included sets both.
 */
#pragma once

#include <limits>

#include "engine/base/math.h"

namespace engine {

/// An axis-aligned box, at first empty.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    void Include(const Vec3& point);
    void Include(const Bounds& other, const Mat4& transform = Mat4(1));
    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Centre() const { return (min + max) / 2.0f; }
    Vec3 Size() const { return max - min; }
    /// From 0 to 7.
    Vec3 Corner(int index) const;
};

}  // namespace engine
