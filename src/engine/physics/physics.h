#pragma once

#include <limits>
#include <optional>

#include "engine/base/math.h"
#include "engine/scene/layer.h"

namespace engine {

class Collider;

/// Implemented by components that want to hear when a pointer press hits a collider on their object.
class ColliderPressHandler {
public:
    virtual void OnColliderPressed() = 0;

protected:
    ~ColliderPressHandler() = default;
};

/// Implemented by components that want to hear when their object's collider starts to overlap another, and one of the
/// two is a trigger.
class TriggerHandler {
public:
    virtual void OnTriggerEnter(Collider& other) = 0;

protected:
    ~TriggerHandler() = default;
};

struct RayHit {
    Collider* collider = nullptr;
    Vec3 point{0};
    float distance = 0;
};

/// The shortest move of one collider that frees it from another.
struct Penetration {
    Vec3 direction{0};
    float distance = 0;
};

/// Queries over the running colliders, and the fixed step. Bodies pass through each other: nothing bounces or rests.
class Physics {
public:
    static constexpr float UNLIMITED = std::numeric_limits<float>::infinity();

    /// The nearest hit, triggers included.
    static std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = UNLIMITED, LayerMask layers = {});
    /// Empty for shapes that are apart or only touch.
    static std::optional<Penetration> ComputePenetration(const Collider& moved, const Collider& fixed);

    /// Tells the ColliderPressHandlers of the nearest collider that the cameras show at a screen position.
    static void DeliverPress(Vec2 screenPosition);

    /// Moves the bodies and reports new trigger overlaps. The frame loop calls it after each round of OnFixedUpdate.
    static void Step(float seconds);
};

}  // namespace engine
