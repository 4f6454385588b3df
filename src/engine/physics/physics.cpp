/*
 * Answers ray and overlap queries by walking the roster of enabled colliders, and turns presses
 * and trigger overlaps into handler calls. Step moves the bodies first and then searches for
 * overlaps, so handlers hear about positions of the same step. s_overlaps carries the pairs from
 * one step to the next, which is how a new overlap is told from a lasting one.
 */
#include "engine/physics/physics.h"

#include "engine/base/contain.h"
#include "engine/camera/camera.h"
#include "engine/physics/collider.h"
#include "engine/physics/hull.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/roster.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {

struct Overlap {
    Handle<Collider> trigger;
    Handle<Collider> other;

    bool operator==(const Overlap&) const = default;
};

std::vector<Overlap> s_overlaps;

/// Calls every running component on the collider's object that implements Handler.
template <class Handler, class Call>
void Notify(const Collider& collider, const Call& call) {
    for (Component* component : collider.Object().GetComponents<Component>()) {
        // The handler interfaces are not Components, so the cast goes across to the object's other
        // base. Whether the component runs is asked just before its call, as an earlier handler
        // may have switched it off.
        auto* handler = dynamic_cast<Handler*>(component);
        if (handler && component->IsActiveAndEnabled()) Contain("a collider's handler", [&] { call(*handler); });
    }
}

void NotifyEnter(const Handle<Collider>& listener, const Handle<Collider>& other) {
    // Checked for each notice, because handlers that ran earlier in this step may have changed the
    // scene.
    if (!listener || !other) return;
    Collider& entered = *other;
    Notify<TriggerHandler>(*listener, [&](TriggerHandler& handler) { handler.OnTriggerEnter(entered); });
}

std::vector<Overlap> FindTriggerOverlaps() {
    std::vector<Overlap> overlaps;
    for (Collider* trigger : Roster<Collider>::Members()) {
        if (!trigger->IsTrigger()) continue;
        for (Collider* other : Roster<Collider>::Members()) {
            // Two triggers make one pair, not two.
            if (other->IsTrigger() && std::ranges::count(overlaps, Overlap{other, trigger}) > 0) continue;
            // Leaves out the trigger itself as well as its neighbours on the same object.
            if (&other->Object() == &trigger->Object()) continue;
            if (Physics::ComputePenetration(*trigger, *other)) overlaps.push_back({trigger, other});
        }
    }
    return overlaps;
}

}  // namespace

std::optional<RayHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    // With length 1, the distances from Intersect are world units and can be compared with
    // maxDistance. A zero direction has no length to scale and hits nothing.
    const Ray unit{ray.origin, Normalised(ray.direction)};
    if (unit.direction == Vec3(0)) return std::nullopt;

    std::optional<RayHit> nearest;
    for (Collider* collider : Roster<Collider>::Members()) {
        if (collider->IsFlat() || !layers.Contains(collider->Object().GetLayer())) continue;
        const std::optional<float> distance = collider->Intersect(unit);
        if (!distance || *distance > maxDistance) continue;
        // At equal distances the collider that comes first in the roster stays the hit.
        if (!nearest || *distance < nearest->distance) nearest = RayHit{collider, unit.At(*distance), *distance};
    }
    return nearest;
}

std::optional<Penetration> Physics::ComputePenetration(const Collider& moved, const Collider& fixed) {
    if (moved.IsFlat() != fixed.IsFlat()) return std::nullopt;
    return Penetrate(moved.WorldHull(), fixed.WorldHull(), moved.IsFlat());
}

void Physics::DeliverPress(Vec2 screenPosition) {
    std::vector<Camera*> cameras = Roster<Camera>::Members();
    // Greatest depth first, with roster order kept among equals. The sort works on a copy, so the
    // roster itself is not reordered.
    std::ranges::stable_sort(cameras, std::greater{}, &Camera::Depth);
    for (const Camera* camera : cameras) {
        if (camera->Target() || !camera->PixelRect().Contains(screenPosition)) continue;
        // The first hit ends the search, even when nothing on that object handles presses.
        if (const auto hit = Raycast(camera->ScreenPointToRay(screenPosition), camera->Far(), camera->Layers())) {
            Notify<ColliderPressHandler>(*hit->collider, std::mem_fn(&ColliderPressHandler::OnColliderPressed));
            return;
        }
        // What earlier cameras drew is painted over here.
        if (camera->ClearMode() == Camera::Clear::COLOUR) return;
    }
}

void Physics::Step(float seconds) {
    for (RigidBody* body : Roster<RigidBody>::Members()) body->Advance(seconds);

    // The search finishes before the exchange, so `before` holds the last step's pairs. A pair
    // that stays in contact is in both lists and is not reported again; one that parts for a step
    // and meets again is.
    const std::vector<Overlap> before = std::exchange(s_overlaps, FindTriggerOverlaps());
    for (const Overlap& overlap : s_overlaps) {
        if (std::ranges::count(before, overlap) > 0) continue;
        // Both sides hear of the contact, the trigger's object first.
        NotifyEnter(overlap.trigger, overlap.other);
        NotifyEnter(overlap.other, overlap.trigger);
    }
}

}  // namespace engine
