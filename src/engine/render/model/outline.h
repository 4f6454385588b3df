#pragma once

#include <array>
#include <vector>

#include "engine/base/math.h"

// The lines that shapes are swept from.
namespace engine::shapes {

/// How finely curves are cut: 1 keeps them within about a pixel of true at the usual viewing distance.
struct Detail {
    float level = 1;

    /// The number of straight pieces for an arc; at least one.
    int Segments(float radius, float degrees = 360) const;
};

struct OutlinePoint {
    Vec2 at;
    /// On a curve, so never shaded as a corner.
    bool smooth = false;
};

/// Runs anticlockwise, so that the outside is on its right.
using Outline = std::vector<OutlinePoint>;

/// A place on an outline with the direction of the outside. A sharp corner has two, one for each side.
struct Facing {
    std::size_t point = 0;
    Vec2 normal;
};

enum class Ends { OPEN, JOINED };

/// The unit vector at that angle from X towards Y.
Vec2 Direction(float degrees);

/// A curve through the points.
std::vector<Vec3> Smoothed(const std::vector<Vec3>& points, Ends ends, Detail detail);
Outline Smoothed(const Outline& outline, Ends ends, Detail detail);
/// Replaces each corner with an arc, smaller than `radius` where its sides are too short for that.
Outline Rounded(const Outline& outline, float radius, Ends ends, Detail detail);

/// With JOINED the first place is repeated at the end.
std::vector<Facing> Facings(const Outline& outline, Ends ends);
/// Negative when the outline runs clockwise.
float Area(const Outline& outline);
std::vector<std::array<std::size_t, 3>> Triangulate(const Outline& outline);

}  // namespace engine::shapes
