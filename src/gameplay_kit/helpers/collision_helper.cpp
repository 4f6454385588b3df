/*
 * Picks random points inside colliders and bounds, and tests whether a placed object overlaps
 * others. The overlap test goes from cheap to costly: distance first, then the physics query.
 */
#include "gameplay_kit/helpers/collision_helper.h"

#include "engine/base/random.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "platform/log.h"

using namespace engine;

namespace VNGameplay {

Vec3 ColliderExtension::RandomPointInSphere(const SphereCollider& sphere) {
    const Bounds unitCube{Vec3(-1), Vec3(1)};
    // Points outside the unit sphere are drawn again, which keeps the spread even. About half of
    // the cube's volume is inside, so two draws are usual.
    Vec3 point = RandomPointInBounds(unitCube);
    while (glm::dot(point, point) > 1) point = RandomPointInBounds(unitCube);
    const Transform& transform = sphere.GetTransform();
    return transform.Position() + point * sphere.Radius() * transform.LocalScale().x;
}

Vec3 ColliderExtension::RandomPointInBounds(const Bounds& bounds) {
    Vec3 point;
    for (int axis = 0; axis < 3; ++axis) point[axis] = Random::Range(bounds.min[axis], bounds.max[axis]);
    return point;
}

bool CollisionHelper::DoesIntersectWithOtherSpawnedObjects(const SceneObject& target,
                                                           std::span<const Handle<SceneObject>> objectsToCheck,
                                                           float distance) {
    const Collider* own = target.GetComponent<Collider>();
    if (!own) return true;

    for (const Handle<SceneObject>& other : objectsToCheck) {
        if (!other || other == &target) continue;
        const Vec3 offset = other->GetTransform().Position() - target.GetTransform().Position();
        const Collider* collider = other->GetComponent<Collider>();
        // Compares squares to spare a root: at distance 3, an offset of (2, 2, 0) gives 8 against
        // 9 and is tested further.
        if (!collider || glm::dot(offset, offset) >= distance * distance) continue;

        // A non-convex mesh is only logged, never tested, so it does not count as an overlap.
        if (const auto* mesh = dynamic_cast<const MeshCollider*>(collider); mesh && !mesh->IsConvex()) {
            platform::Log::Info("Overlapping will happen. {} needs a convex mesh collider", other->Name());
        } else if (Physics::ComputePenetration(*own, *collider)) {
            return true;
        }
    }
    return false;
}

}  // namespace VNGameplay
