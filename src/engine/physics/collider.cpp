/*
 * Gives boxes, spheres and triangle meshes two views of themselves in world space: a Hull for
 * overlap tests and bounds, and a ray intersection for picking. Both are computed afresh from the
 * transform at each call, so nothing has to be updated when an object moves. Enabled colliders sit
 * in one shared roster, whatever their shape. The ray tests expect a direction of length 1.
 */
#include "engine/physics/collider.h"

#include "engine/physics/hull.h"
#include "engine/scene/describe.h"
#include "engine/scene/roster.h"

namespace engine {

PARADE_COMPONENT(BoxCollider);
PARADE_COMPONENT(SphereCollider);
PARADE_COMPONENT(MeshCollider);

namespace {

/// Only the triangle's outside stops a ray.
std::optional<float> IntersectTriangle(const Ray& ray, const Vec3& a, const Vec3& b, const Vec3& c) {
    const Vec3 normal = glm::cross(b - a, c - a);
    const float approach = glm::dot(normal, ray.direction);
    // Turns away rays that come from behind or run parallel, and triangles without area, whose
    // normal is zero. The divisor below is therefore negative.
    if (approach >= 0) return std::nullopt;
    // The normal needs no unit length, as its length cancels out. With normal (0, 0, -3), a ray
    // along +z from z = -2 to a plane at z = 0 gives -6 / -3 = 2.
    const float distance = glm::dot(normal, a - ray.origin) / approach;
    const Vec3 point = ray.At(distance);
    // The point is inside when it lies on the inner side of all three edges, taken in the same
    // winding as the normal.
    const auto isWithin = [&](const Vec3& from, const Vec3& to) {
        return glm::dot(glm::cross(to - from, point - from), normal) >= 0;
    };
    if (distance >= 0 && isWithin(a, b) && isWithin(b, c) && isWithin(c, a)) return distance;
    return std::nullopt;
}

}  // namespace

void Collider::Describe(TypeBuilder<Collider>& type) {
    type.Base<Component>()
        .Field("centre", &Collider::m_centre)
        .Field("isTrigger", &Collider::m_isTrigger)
        .Field("flat", &Collider::m_flat);
}

Bounds Collider::GetBounds() const {
    // A mesh without corners has an empty hull, so its least values come out as +infinity and its
    // greatest as -infinity.
    const Hull hull = WorldHull();
    const Vec2 x = hull.Extent(RIGHT);
    const Vec2 y = hull.Extent(UP);
    const Vec2 z = hull.Extent(FORWARD);
    return {{x[0], y[0], z[0]}, {x[1], y[1], z[1]}};
}

void Collider::OnEnable() {
    Roster<Collider>::Join(this);
}

void Collider::OnDisable() {
    Roster<Collider>::Leave(this);
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
    type.Base<Collider>().Field("size", &BoxCollider::m_size);
}

Hull BoxCollider::WorldHull() const {
    const Transform& transform = GetTransform();
    Hull hull;
    for (const float x : {-0.5f, 0.5f}) {
        for (const float y : {-0.5f, 0.5f}) {
            for (const float z : {-0.5f, 0.5f}) {
                hull.points.push_back(transform.TransformPoint(Centre() + m_size * Vec3(x, y, z)));
            }
        }
    }
    // The matrix's columns are the box's own axes as seen in the world. Opposite faces and
    // parallel edges share a direction, so three of each are enough.
    for (int axis = 0; axis < 3; ++axis) hull.edges.push_back(Normalised(Vec3(transform.LocalToWorld()[axis])));
    for (std::size_t axis = 0; axis < 3; ++axis) {
        // Crossing two edges gives the true face normal even where parents' uneven scales have
        // skewed the box, when a face's normal no longer runs along an edge.
        hull.normals.push_back(glm::cross(hull.edges[axis], hull.edges[(axis + 1) % 3]));
    }
    return hull;
}

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    // The local direction keeps the length that it gets, so distances along it are still those of the world.
    const Vec3 start = GetTransform().InverseTransformPoint(ray.origin);
    // At scale 2 the local direction is 0.5 long, so a local gap of 3 divides to 6, the world
    // distance.
    const Vec3 direction = GetTransform().InverseTransformPoint(ray.At(1)) - start;
    const Vec3 origin = start - Centre();
    const Vec3 half = glm::abs(m_size) / 2.0f;

    float enter = -Physics::UNLIMITED;
    float leave = Physics::UNLIMITED;
    // Clips the ray against the pair of faces on each axis: it is inside the box from the last
    // entry to the first exit. With half 1, origin -5 and direction 1, that axis spans 4 to 6.
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these faces either misses them for good or is not limited by them;
        // dividing would give infinities or NaN.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        const float low = (-half[axis] - origin[axis]) / direction[axis];
        const float high = (half[axis] - origin[axis]) / direction[axis];
        // A negative direction meets the high face first, hence the min and max.
        enter = std::max(enter, std::min(low, high));
        leave = std::min(leave, std::max(low, high));
    }
    // A negative entry means that the ray starts inside the box or has already passed it.
    if (enter < 0 || enter > leave) return std::nullopt;
    return enter;
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type) {
    type.Base<Collider>().Field("radius", &SphereCollider::m_radius);
}

float SphereCollider::WorldRadius() const {
    // A mirrored axis counts by its size: scale (1, -3, 2) and radius 0.5 give 1.5.
    const Vec3 scale = glm::abs(GetTransform().WorldScale());
    return m_radius * std::max({scale.x, scale.y, scale.z});
}

Hull SphereCollider::WorldHull() const {
    Hull hull;
    // One point, the centre, widened by the radius. Without edges or normals of its own, the
    // sphere gets its test axes from the other shape.
    hull.points = {GetTransform().TransformPoint(Centre())};
    hull.radius = WorldRadius();
    return hull;
}

std::optional<float> SphereCollider::Intersect(const Ray& ray) const {
    const Vec3 centre = GetTransform().TransformPoint(Centre());
    const float radius = WorldRadius();
    // The distance to the ray's closest approach to the centre. Half the chord lies before it: a
    // centre 5 straight ahead with radius 1 is entered at 4.
    const float nearest = glm::dot(centre - ray.origin, ray.direction);
    const Vec3 miss = ray.At(nearest) - centre;
    const float halfChordSquared = radius * radius - glm::dot(miss, miss);
    // A ray that just grazes the sphere counts as a miss, which also keeps the root's argument
    // positive.
    if (halfChordSquared <= 0) return std::nullopt;
    const float enter = nearest - std::sqrt(halfChordSquared);
    if (enter < 0) return std::nullopt;
    return enter;
}

void MeshCollider::Describe(TypeBuilder<MeshCollider>& type) {
    type.Base<Collider>().Field("corners", &MeshCollider::m_corners).Field("convex", &MeshCollider::m_convex);
}

void MeshCollider::Check() const {
    if (m_corners.size() % 3 != 0)
        throw AssetError(Object().Name() + ": a MeshCollider needs three corners a triangle");
}

std::vector<Vec3> MeshCollider::WorldCorners() const {
    std::vector<Vec3> corners = m_corners;
    for (Vec3& corner : corners) corner = GetTransform().TransformPoint(Centre() + corner);
    return corners;
}

Hull MeshCollider::WorldHull() const {
    Hull hull;
    hull.points = WorldCorners();
    for (std::size_t first = 0; first + 2 < hull.points.size(); first += 3) {
        for (std::size_t side = 0; side < 3; ++side) {
            // Three edges go in for three corners, so `first` indexes both lists, and the normal
            // below can take this triangle's first two edges.
            hull.edges.push_back(Normalised(hull.points[first + (side + 1) % 3] - hull.points[first + side]));
        }
        hull.normals.push_back(glm::cross(hull.edges[first], hull.edges[first + 1]));
    }
    return hull;
}

std::optional<float> MeshCollider::Intersect(const Ray& ray) const {
    const std::vector<Vec3> corners = WorldCorners();
    std::optional<float> nearest;
    for (std::size_t first = 0; first + 2 < corners.size(); first += 3) {
        const auto distance = IntersectTriangle(ray, corners[first], corners[first + 1], corners[first + 2]);
        if (distance && (!nearest || *distance < *nearest)) nearest = distance;
    }
    return nearest;
}

}  // namespace engine
