/*
 * Tells whether two convex hulls overlap and finds the shortest push that parts them. Penetrate
 * gathers candidate axes from faces, edges and sphere centres, then measures both hulls along each
 * with Extent. One axis with a gap proves them apart and ends the search; otherwise the axis of
 * least overlap gives the push. Extra axes cost time but cannot make a false gap.
 */
#include "engine/physics/hull.h"

namespace engine {

namespace {

// Shapes laid side by side must not count as overlapping because of rounding.
constexpr float CONTACT_TOLERANCE = 1e-4f;

/// The directions from a sphere's centre to the corners and the edges of another shape.
void AddSphereAxes(const Hull& sphere, const Hull& other, std::vector<Vec3>& axes) {
    if (sphere.radius <= 0) return;
    for (const Vec3& point : other.points) {
        // A hull with a radius must hold its centre as its first point.
        const Vec3 toPoint = point - sphere.points.front();
        axes.push_back(toPoint);
        // The double cross product leaves the part of toPoint at right angles to the edge: edge
        // (1, 0, 0) and toPoint (3, 4, 0) give (0, 4, 0).
        for (const Vec3& edge : other.edges) axes.push_back(glm::cross(edge, glm::cross(toPoint, edge)));
    }
}

std::vector<Vec3> CandidateAxes(const Hull& first, const Hull& second) {
    // Two spheres with one centre would otherwise have no axis at all.
    std::vector<Vec3> axes{UP};
    axes.insert(axes.end(), first.normals.begin(), first.normals.end());
    axes.insert(axes.end(), second.normals.begin(), second.normals.end());
    for (const Vec3& edge : first.edges) {
        for (const Vec3& otherEdge : second.edges) axes.push_back(glm::cross(edge, otherEdge));
    }
    AddSphereAxes(first, second, axes);
    AddSphereAxes(second, first, axes);
    return axes;
}

}  // namespace

Vec2 Hull::Extent(const Vec3& axis) const {
    Vec2 extent{Physics::UNLIMITED, -Physics::UNLIMITED};
    for (const Vec3& point : points) {
        const float reach = glm::dot(point, axis);
        extent = {std::min(extent.x, reach - radius), std::max(extent.y, reach + radius)};
    }
    return extent;
}

void Hull::Flatten() {
    for (Vec3& point : points) point.z = 0;
    for (Vec3& edge : edges) edge.z = 0;
    // The old face normals may point out of the plane, so the outline's normals are rebuilt from
    // the flattened edges.
    normals.clear();
    for (const Vec3& edge : edges) normals.push_back(glm::cross(edge, FORWARD));
}

std::optional<Penetration> Penetrate(Hull moved, Hull fixed, bool flat) {
    if (moved.points.empty() || fixed.points.empty()) return std::nullopt;
    if (flat) {
        moved.Flatten();
        fixed.Flatten();
    }

    Penetration shortest{.distance = Physics::UNLIMITED};
    for (const Vec3& candidate : CandidateAxes(moved, fixed)) {
        const Vec3 axis = Normalised(flat ? Vec3(candidate.x, candidate.y, 0) : candidate);
        if (axis == Vec3(0)) continue;
        const Vec2 movedExtent = moved.Extent(axis);
        const Vec2 fixedExtent = fixed.Extent(axis);
        // How far `moved` must go along the axis, or against it, to come free. Extents 0 to 2
        // against 1 to 4 give 4 forward and 1 backward, so the push is 1 along -axis.
        const float forward = fixedExtent.y - movedExtent.x;
        const float backward = movedExtent.y - fixedExtent.x;
        const float distance = std::min(forward, backward);
        if (distance <= CONTACT_TOLERANCE) return std::nullopt;
        if (distance < shortest.distance) shortest = {forward <= backward ? axis : -axis, distance};
    }
    return shortest;
}

}  // namespace engine
