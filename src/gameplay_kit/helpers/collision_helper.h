#pragma once

#include <span>

#include "engine/physics/collider.h"

namespace VNGameplay::ColliderExtension {

/// Around the object's position, with the radius scaled by its own x scale.
engine::Vec3 RandomPointInSphere(const engine::SphereCollider& sphere);
engine::Vec3 RandomPointInBounds(const engine::Bounds& bounds);

}  // namespace VNGameplay::ColliderExtension

namespace VNGameplay::CollisionHelper {

/// Whether the target's collider overlaps that of a listed object nearer than `distance`. A target without a collider
/// cannot be placed safely, so it counts as overlapping.
bool DoesIntersectWithOtherSpawnedObjects(const engine::SceneObject& target,
                                          std::span<const engine::Handle<engine::SceneObject>> objectsToCheck,
                                          float distance);

}  // namespace VNGameplay::CollisionHelper
