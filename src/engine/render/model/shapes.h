#pragma once

#include <vector>

#include "engine/render/model/mesh.h"
#include "engine/render/model/outline.h"

// The meshes that models are made of; docs/rendering.md explains their measures.
namespace engine::shapes {

/// Angles around Y: 0 is +Z and 90 is +X.
inline constexpr Vec2 FULL_ARC{-180, 180};

struct Sweep {
    Vec2 arc = FULL_ARC;
    /// That many flat faces; 0 for a round shape.
    int sides = 0;
    /// Whether a part of a turn is closed with the profile at both ends.
    bool capped = true;
};

Mesh Box(Vec3 size, float round, Detail detail);
/// The profile's x is the radius.
Mesh Lathe(const Outline& profile, Ends ends, const Sweep& sweep, Detail detail);
Mesh Ellipsoid(Vec3 size, Vec2 latitude, Vec2 arc, float thickness, Detail detail);
/// The radii are spread evenly along the path.
Mesh Tube(const std::vector<Vec3>& path, const std::vector<float>& radii, Ends ends, Detail detail);
Mesh Extrusion(const Outline& outline, float depth, float bevel);
/// Faces +Z.
Mesh Flat(const Outline& outline);
Mesh Decal(Vec3 size, const Rect& area, float lift, Detail detail);
/// White, with an alpha that falls from 1 to 0 across the outer `softness`.
Mesh Shadow(Vec2 size, Vec2 softness);

/// Scales the top of the mesh in X and Z, and everything below it in proportion.
void Taper(Mesh& mesh, Vec2 top);
/// Lays a picture over the mesh as it is seen from the front.
void ProjectFromFront(Mesh& mesh);

}  // namespace engine::shapes
