/*
 * Drives the pointer, swipe and on-screen controls by spawning them from JSON, sending pointer
 * events and reading back what they reported or where they moved. The fixture places a camera and
 * a scaled canvas, and the expected numbers rest on its scale. A screen of 1000 x 2000 pixels
 * shows 10 x 20 world units and 500 x 1000 canvas units, so 100 pixels are one world unit or 50
 * canvas units.
 */
#include <gmock/gmock.h>

#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"
#include "engine/ui/canvas.h"
#include "gameplay_kit/input/drag_controls.h"
#include "gameplay_kit/screen/canvas_positioning.h"
#include "gameplay_kit/screen/on_screen_indicators.h"
#include "support/engine_test.h"
#include "support/scene_building.h"

using namespace engine;
using namespace VNGameplay;
using test::IsNear;
using test::Spawn;
using testing::ElementsAre;

namespace {

class KitInputTest : public test::EngineTest {
protected:
    KitInputTest() { m_setup.size = {1000, 2000}; }

    void SetUp() override {
        EngineTest::SetUp();
        // Sees 10 x 20 world units, and the canvas is 500 x 1000.
        Spawn(R"({"tag": "MainCamera", "position": [0, 0, -10],
                  "components": {"Camera": {"orthographic": true, "orthographicSize": 10}}})");
        m_canvas =
            &Spawn(R"({"rect": {}, "components": {"Canvas": {}, "CanvasScaler": {"referenceSize": [500, 1000]}}})")
                 .GetTransform();
        StepFrames();
    }

    SceneObject& AddTouchArea(const std::string& fields = "{}") {
        return Spawn(R"({"rect": {"anchor": "fill"}, "components": {"Graphic": {}, "TouchArea": )" + fields + "}}",
                     m_canvas);
    }

    Transform* m_canvas = nullptr;
};

TEST_F(KitInputTest, TouchAreaCatchesTheReleaseThatAnEarlierScreenMissedOnce) {
    using enum TouchArea::PressType;
    std::vector<TouchArea::PressType> presses;
    TouchArea::Input.Subscribe([&](TouchArea::PressType press) { presses.push_back(press); });
    AddTouchArea(R"({"workInScreenTransition": true})");
    Tap({10, 10});

    // The tap has already given DOWN and UP. In each round the pressed area is destroyed before
    // the release, so an UP can only come from the area that stays. It supplies one in the first
    // round and none in the second, hence the lone DOWN at the end.
    for (int transition = 0; transition < 2; ++transition) {
        SceneObject& earlier = AddTouchArea();
        PointerDown({10, 10});
        earlier.DestroyNow();
        PointerUp();
    }
    EXPECT_THAT(presses, ElementsAre(DOWN, UP, DOWN, UP, DOWN));
}

// Records what a control reports through either interface, so that one test can compare the stick
// with the plain offset.
template <class Interface>
struct Steered : Component, Interface {
    void ControlStart() override { held = true; }
    void ControlStop() override { held = false; }
    void ControlChanged(Vec2 value) override { offset = Vec3(value, 0); }

    bool held = false;
    // Stays empty until the first ControlChanged, which lets a test tell "nothing reported" from
    // an offset of zero.
    std::optional<Vec3> offset;
};

TEST_F(KitInputTest, DragControlsLeaveTheDeadZoneAndOnlyTheStickFollows) {
    AddTouchArea();
    Spawn(R"({"components": {"VirtualJoystick": {"factor": 2}}})");
    SceneObject& visuals = Spawn(R"({"rect": {}, "active": false})", m_canvas);
    SceneObject& player = SceneObject::Create("Player");
    auto& stick = player.AddComponent<Steered<IJoyControllable>>();
    auto& plain = player.AddComponent<Steered<IOffsetControllable>>();
    VirtualJoystick::Instance().RegisterControllable(&stick);
    VirtualJoystick::Instance().RegisterUIVisuals(&visuals);
    OffsetControl::Instance().RegisterControllable(&plain);

    PointerDown({200, 1000});
    PointerMove({230, 1000});
    EXPECT_TRUE(stick.held && plain.held && visuals.IsActiveSelf());
    // 30 pixels of travel lie inside the dead zone: the controls count as held but report no
    // offset.
    EXPECT_FALSE(stick.offset || plain.offset);
    PointerMove({260, 1000});
    // Once 60 pixels have left the dead zone, coming back to 30 is still reported: 30 / 1000 of
    // the screen width times the factor 2 is 0.06.
    PointerMove({230, 1000});
    EXPECT_TRUE(IsNear(stick.offset.value(), {0.06f, 0, 0}));

    // The plain offset is measured from the press: (700 - 200) / 1000 = 0.5. The stick's 0.6 is 2
    // x 0.3, so its centre has followed to 300 pixels behind the pointer, at x 400. That is 100
    // pixels left of the middle, or -50 canvas units for the visuals.
    PointerMove({700, 1000});
    EXPECT_TRUE(IsNear(stick.offset.value(), {0.6f, 0, 0}));
    EXPECT_TRUE(IsNear(plain.offset.value(), {0.5f, 0, 0}));
    EXPECT_TRUE(IsNear(visuals.GetTransform().LocalPosition(), {-50, 0, 0}));
    PointerUp();
    EXPECT_FALSE(stick.held || plain.held || visuals.IsActiveSelf());

    player.Destroy();
    // Destroy takes effect as frames run, so the step has to come before the next press.
    StepFrames();
    PointerDown({200, 1000});
    EXPECT_FALSE(visuals.IsActiveSelf()) << "a destroyed controllable counts as none";
}

struct SwipeLog : Component {
    static void Describe(TypeBuilder<SwipeLog>& type) {
        type.Action("U", &SwipeLog::Note<'U'>).Action("D", &SwipeLog::Note<'D'>);
        type.Action("L", &SwipeLog::Note<'L'>).Action("R", &SwipeLog::Note<'R'>);
    }
    // The side is a template argument because each action needs its own parameterless member
    // function to point to.
    template <char SIDE>
    void Note() {
        sides += SIDE;
    }

    std::string sides;
};
PARADE_COMPONENT(SwipeLog);

TEST_F(KitInputTest, SwipesNeedLengthAndSpeed) {
    auto& log = *Spawn(R"({"components": {"SwipeLog": {}, "SwipeDetector": {
        "onSwipeUp": ["SwipeLog.U"], "onSwipeDown": ["SwipeLog.D"],
        "onSwipeLeft": ["SwipeLog.L"], "onSwipeRight": ["SwipeLog.R"]}}})")
                     .GetComponent<SwipeLog>();
    // Moving towards larger x counts as a swipe to the left. The longer axis decides: (-80, 60)
    // goes by x and (64, 77) by y. The last two rows fail, one for waiting four frames before the
    // move and one for covering just 55 pixels.
    const std::vector<std::tuple<Vec2, int, std::string>> travelDelayResult = {{{80, 0}, 0, "L"},  {{-80, 60}, 0, "R"},
                                                                               {{64, 77}, 0, "U"}, {{0, -80}, 0, "D"},
                                                                               {{80, 0}, 4, ""},   {{55, 0}, 0, ""}};
    for (const auto& [travel, delay, result] : travelDelayResult) {
        PointerDown({500, 500});
        StepFrames(delay);
        PointerMove(travel + 500.0f);
        PointerUp();
        // The exchange empties the log, so a swipe from one row can't show up in the next.
        EXPECT_EQ(std::exchange(log.sides, ""), result) << travel.x << ", " << travel.y;
    }
}

TEST_F(KitInputTest, InfinityControlsPushAndTurnTheBodyWhileHeld) {
    SceneObject& car = Spawn(R"({"components": {"RigidBody": {},
        "InfinityControls": {"speed": 100, "direction": "invert", "setLookAt": true}}})");
    PointerDown({500, 500});
    PointerMove({600, 500});
    Step(1);
    PointerUp();
    // The second after the release shows that the body keeps the velocity it was given while held.
    Step(1);
    EXPECT_TRUE(IsNear(car.GetComponent<RigidBody>()->Velocity(), {-2, 0, 0}, 0.1f));
    EXPECT_TRUE(IsNear(car.GetTransform().Forward(), -RIGHT));
}

TEST_F(KitInputTest, FollowerStaysOverItsTarget) {
    Transform& target = Spawn(R"({"position": [5, 10, 3]})").GetTransform();
    auto& follower = *Spawn(R"({"rect": {}, "components": {"UIFollowWorldSpaceObject": {"offset": [0, 7]}}})", m_canvas)
                          .GetComponent<UIFollowWorldSpaceObject>();
    follower.SetCanvas(m_canvas->Object().GetComponent<Canvas>());
    follower.SetTarget(&target);
    StepFrames();
    // World x 5 is the right edge of the view, 250 canvas units from the middle. World y 10 is the
    // top edge at 500, and the offset adds 7. The depth of 3 is dropped.
    EXPECT_TRUE(IsNear(follower.GetTransform().LocalPosition(), {250, 507, 0}, 0.01f));
    target.SetPosition({-1, 0, 0});
    StepFrames();
    EXPECT_TRUE(IsNear(follower.GetTransform().LocalPosition(), {-50, 7, 0}, 0.01f));
}

TEST_F(KitInputTest, IndicatorPointsAtWhereAnUnseenTargetWillAppear) {
    const Transform& markers = Spawn(R"({"rect": {}, "components": {"OnScreenIndicators": {
        "indicatorModel": {"rect": {}}, "rotate": true, "projectDirection": true}}})",
                                     m_canvas)
                                   .GetTransform();
    Transform& target = Spawn(R"({"position": [20.5, 0, 0], "rotation": [0, -90, 0]})").GetTransform();
    std::string notices;
    OnScreenIndicators::AddTarget(target, [&] { notices += "enter "; }, [&] { notices += "exit "; });
    // The marker is fetched before a frame has run, so AddTarget has to create it at once.
    const Transform& marker = markers.Child(0);

    StepFrames();
    // The marker eases towards its place: one frame covers about 11 of the 200 units, and a second
    // later it has arrived, 50 short of the canvas edge.
    EXPECT_NEAR(marker.LocalPosition().x, 11.18, 0.01);
    Step(1);
    EXPECT_TRUE(IsNear(marker.LocalPosition(), {200, 0, 0}, 0.01f));
    EXPECT_TRUE(IsNear(marker.Up(), RIGHT));

    // At x 0 the target is in view and its marker is off; at 20 it is out of view and the marker
    // is on. The target enters and leaves twice, yet each callback runs just once.
    for (const float x : {0.0f, 20.0f, 0.0f, 20.0f}) {
        target.SetPosition({x, 0, 0});
        StepFrames();
        EXPECT_EQ(marker.Object().IsActiveSelf(), x != 0);
    }
    EXPECT_EQ(notices, "enter exit ");
    OnScreenIndicators::Hide();
    StepFrames();
    EXPECT_FALSE(marker.Object().IsActiveSelf());
    // Destroying the target also removes its marker, so the reference to it must not be used after
    // this.
    target.Object().Destroy();
    StepFrames(2);
    EXPECT_EQ(markers.ChildCount(), 0);
}

}  // namespace
