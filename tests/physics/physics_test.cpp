/*
 * Builds small scenes from JSON and compares rays, penetrations, presses and trigger entries with
 * values worked out by hand. Shape spawns an object with one collider and gives that collider
 * back; Listener is added to objects to record what reaches them. Spawned objects stay in the
 * scene, so a test whose cases could meet each other's shapes has to destroy them itself.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "support/engine_test.h"
#include "support/scene_building.h"

using namespace engine;
using test::IsNear;
using test::Spawn;
using testing::ElementsAre;

namespace {

using PhysicsTest = test::EngineTest;

// These are members without the outer braces, so that Shape can add a placement. The expected
// numbers rest on the default sizes: a box of side 1 and a sphere of radius 0.5, both around the
// origin.
const std::string BOX = R"("components": {"BoxCollider": {}})";
const std::string SPHERE = R"("components": {"SphereCollider": {}})";
const std::string FLAT_BOX = R"("components": {"BoxCollider": {"flat": true}})";
const std::string FLAT_CIRCLE = R"("components": {"SphereCollider": {"flat": true}})";
// The corner cut off the unit cube at the origin.
const std::string TETRAHEDRON = R"("components": {"MeshCollider": {"convex": true, "corners": [
    [0,0,0], [0,1,0], [1,0,0],  [0,0,0], [0,0,1], [0,1,0],  [0,0,0], [1,0,0], [0,0,1],  [1,0,0], [0,1,0], [0,0,1]]}})";

// The comma is added only before a placement, since JSON allows none at the end. The reference
// lasts no longer than the spawned object.
Collider& Shape(const std::string& shape, const std::string& placement = "") {
    return *Spawn("{" + shape + (placement.empty() ? "" : ", ") + placement + "}").GetComponent<Collider>();
}

struct Listener : Component, ColliderPressHandler, TriggerHandler {
    void OnColliderPressed() override { ++presses; }
    void OnTriggerEnter(Collider& other) override { entered.push_back(other.Object().Name()); }

    int presses = 0;
    std::vector<std::string> entered;
};

TEST_F(PhysicsTest, RayEntersEachShapeWhereItsTransformPutsIt) {
    struct Case {
        std::string shape;
        std::string placement;
        // Empty where the ray must miss.
        std::optional<float> distance;
    };
    // A box at 10 stretched to depth 4 is entered at 10 - 2 = 8. The sphere takes its largest
    // scale: radius 5, passed 3 from its centre, gives half a chord of sqrt(25 - 9) = 4 and so 6.
    // The tetrahedron is met where x + y is below 1: 0.2 + 0.2 hits its face at 10, 0.6 + 0.6
    // misses. A ray that starts inside a box does not hit it.
    const std::vector<Case> cases = {
        {BOX, R"("position": [0, 0, 10], "scale": [1, 1, 4])", 8},
        {BOX, R"("position": [0, 0, 10], "rotation": [0, 45, 0])", 10 - std::sqrt(0.5f)},
        {R"("components": {"BoxCollider": {"centre": [0, -3, 0], "size": 2}})", R"("position": [0, 3, 10])", 9},
        {BOX, R"("position": [0.6, 0, 10])", std::nullopt},
        {BOX, R"("position": [0, 0, -10])", std::nullopt},
        {BOX, R"("position": [0, 0, 0])", std::nullopt},
        {BOX, R"("position": [0, 0, 10], "scale": 0)", std::nullopt},
        {SPHERE, R"("position": [3, 0, 10], "scale": [1, 10, 1])", 6},
        {SPHERE, R"("position": [0.4, 0.4, 10])", std::nullopt},
        {SPHERE, R"("position": [0, 0, -10])", std::nullopt},
        {TETRAHEDRON, R"("position": [-0.2, -0.2, 10])", 10},
        {TETRAHEDRON, R"("position": [-0.6, -0.6, 10])", std::nullopt},
        {FLAT_BOX, R"("position": [0, 0, 10])", std::nullopt},
    };
    for (const auto& [shape, placement, distance] : cases) {
        SCOPED_TRACE(shape + placement);
        Collider& collider = Shape(shape, placement);
        // The direction has length 5, while the expected distances are in units of the scene, so a
        // hit must not depend on that length.
        const auto hit = Physics::Raycast({{0, 0, 0}, {0, 0, 5}});
        ASSERT_EQ(hit.has_value(), distance.has_value());
        if (hit) EXPECT_TRUE(IsNear(hit->point, {0, 0, *distance}));
        // Otherwise the next case's ray could meet this shape first.
        collider.Object().DestroyNow();
    }
}

TEST_F(PhysicsTest, RayTakesTheNearestRunningColliderWithinItsReachAndLayers) {
    Collider& far = Shape(BOX, R"("position": [0, 0, 9], "layer": "UI")");
    Collider& near = Shape(BOX, R"("position": [0, 0, 3])");
    Shape(BOX, R"("position": [0, 0, 6])").SetEnabled(false);

    EXPECT_EQ(Physics::Raycast({})->collider, &near);
    EXPECT_EQ(Physics::Raycast({}, Physics::UNLIMITED, LayerMask::Only(Layer::Named("UI")))->collider, &far);
    // The near box begins at 2.5, just out of reach.
    EXPECT_FALSE(Physics::Raycast({}, 2));
    near.Object().SetActive(false);
    // With the near box inactive, the disabled one at 6 is still passed over for the one at 9.
    EXPECT_EQ(Physics::Raycast({})->collider, &far);
}

TEST_F(PhysicsTest, PenetrationIsTheShortestWayOut) {
    struct Case {
        std::string fixed;
        std::string moved;
        std::string placement;
        // The shift that takes `moved` out of `fixed`, or empty where they do not overlap;
        // touching is no overlap.
        std::optional<Vec3> wayOut;
    };
    // Two boxes 0.8 apart in x and 0.1 in y overlap by 0.2 and 0.9, so the way out is 0.2 along x.
    // The sphere at (0.74, 0.82) is (0.24, 0.32) from the box's edge, a distance of 0.4, which
    // leaves 0.1 along that line: (0.06, 0.08). Spheres with one centre have no direction between
    // them and part upwards. Flat shapes ignore z, hence the 50.
    const std::vector<Case> cases = {
        {BOX, BOX, R"("position": [-0.8, 0.1, 0])", Vec3(-0.2f, 0, 0)},
        {BOX, BOX, R"("position": [1, 0, 0])", std::nullopt},
        {BOX, BOX, R"("position": [1.1, 0, 0], "rotation": [0, 0, 45])", Vec3(std::sqrt(0.5f) - 0.6f, 0, 0)},
        {BOX, BOX, R"("position": [0.9, 0.9, 0], "rotation": [0, 0, 45])", std::nullopt},
        {SPHERE, SPHERE, R"("position": [0, 0.3, 0.4])", Vec3(0, 0.3f, 0.4f)},
        {SPHERE, SPHERE, R"("position": [0, 0, 0])", UP},
        {BOX, SPHERE, R"("position": [0.74, 0.82, 0.1])", Vec3(0.06f, 0.08f, 0)},
        {BOX, SPHERE, R"("position": [0.9, 0.9, 0])", std::nullopt},
        {BOX, SPHERE, R"("position": [0.8, 0.8, 0.8])", std::nullopt},
        {TETRAHEDRON, SPHERE, R"("position": [0.3, 0.3, -0.4])", Vec3(0, 0, -0.1f)},
        {TETRAHEDRON, SPHERE, R"("position": [0.7, 0.7, 0.7])", std::nullopt},
        {FLAT_BOX, FLAT_CIRCLE, R"("position": [0.9, 0, 50])", Vec3(0.1f, 0, 0)},
        {FLAT_BOX, BOX, R"("position": [0, 0, 0])", std::nullopt},
    };
    for (const auto& [fixed, moved, placement, wayOut] : cases) {
        SCOPED_TRACE(testing::Message() << fixed << " against " << moved << " at " << placement);
        // Just these two colliders are compared, so shapes left from earlier cases do no harm.
        const auto penetration = Physics::ComputePenetration(Shape(moved, placement), Shape(fixed));
        ASSERT_EQ(penetration.has_value(), wayOut.has_value());
        if (penetration) EXPECT_TRUE(IsNear(penetration->direction * penetration->distance, *wayOut));
    }
}

TEST_F(PhysicsTest, PressReachesOnlyWhatTheFrontCameraShows) {
    Spawn(R"({"position": [0, 0, -10], "components": {"Camera": {"layers": ["Default"]}}})");
    auto& behind = Shape(BOX, R"("position": [0, 0, 5], "scale": 6)").Object().AddComponent<Listener>();
    auto& front = Shape(BOX).Object().AddComponent<Listener>();
    auto& overlay = Shape(BOX, R"("position": [0, 0, 20], "layer": "FrontOfUI")").Object().AddComponent<Listener>();

    // The first tap meets the front box, the second passes beside it and meets the large one
    // behind, and the third meets nothing. The overlay is in a layer that this camera does not
    // show.
    Tap({270, 480});
    Tap({400, 480});
    Tap({5, 5});
    EXPECT_EQ(std::tuple(front.presses, behind.presses, overlay.presses), std::tuple(1, 1, 0));

    // A second camera in front shows the overlay. The first tap now goes to the overlay instead of
    // the front box, while the second finds nothing there and falls through to the camera behind.
    Spawn(R"({"components": {"Camera": {"layers": ["FrontOfUI"], "depth": 1, "clear": "depth"}}})");
    Tap({270, 480});
    Tap({400, 480});
    EXPECT_EQ(std::tuple(front.presses, behind.presses, overlay.presses), std::tuple(1, 2, 1));
}

TEST_F(PhysicsTest, PushedBodyEntersATriggerOnceForEachPass) {
    SceneObject& gate = Spawn(R"({"name": "Gate", "components": {"BoxCollider": {"isTrigger": true}}})");
    SceneObject& ball = Spawn(
        R"({"name": "Ball", "position": [-2, 0, 0], "components": {"SphereCollider": {}, "RigidBody": {"mass": 2}}})");
    const auto& atGate = gate.AddComponent<Listener>();
    const auto& atBall = ball.AddComponent<Listener>();
    RigidBody& body = *ball.GetComponent<RigidBody>();

    // The velocity of 4 is 400 / 2 * 0.02: the force acts for a single step of 0.02 seconds and
    // not for the whole second. At that speed the ball goes from -2 to 2, right through the gate.
    body.AddForce({400, 0, 0});
    Step(1);
    EXPECT_TRUE(IsNear(body.Velocity(), {4, 0, 0}));
    EXPECT_TRUE(IsNear(ball.GetTransform().Position(), {2, 0, 0}, 0.1f));
    EXPECT_THAT(atGate.entered, ElementsAre("Ball"));
    EXPECT_THAT(atBall.entered, ElementsAre("Gate"));

    // Going back at 2 from x = 2, the ball is in the middle of the gate after a second and is
    // destroyed there. That counts as one more entry, and the destruction adds none.
    body.SetVelocity({-2, 0, 0});
    Step(1);
    ball.Destroy();
    Step(0.1);
    EXPECT_THAT(atGate.entered, ElementsAre("Ball", "Ball"));
}

}  // namespace
