#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/physics/physics.h"

namespace engine {

/// A convex shape in world space, as overlap tests see it: everything within `radius` of the solid that the points
/// span.
struct Hull {
    std::vector<Vec3> points;
    /// The directions of the faces and the edges. Their lengths and signs do not matter.
    std::vector<Vec3> normals;
    std::vector<Vec3> edges;
    float radius = 0;

    /// The least and the greatest reach along a unit axis.
    Vec2 Extent(const Vec3& axis) const;
    /// Drops the shape's depth.
    void Flatten();
};

/// By the separating-axis test. With `flat`, only axes in the XY plane count.
std::optional<Penetration> Penetrate(Hull moved, Hull fixed, bool flat);

}  // namespace engine
