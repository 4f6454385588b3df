/*
 * Easing curves are compared with a table of known values, and then the routines built on them are
 * run frame by frame. A host component runs the routines while a separate target object is
 * changed, so either can be dealt with alone. A tween takes its first step as soon as it starts,
 * which is why many expected values already include one frame of progress. Finishes are counted
 * through one shared action, or noted by name where their order matters.
 */
#include <gmock/gmock.h>

#include "engine/base/time.h"
#include "engine/render/material.h"
#include "engine/render/renderers.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "gameplay_kit/tweens/auto_extensions.h"
#include "support/engine_test.h"
#include "support/scene_building.h"

using namespace engine;
using namespace VNGameplay;
using namespace VNGameplay::CoroutineUtils;
using test::IsNear;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

namespace {

// A row's place in the table is also the number of its Type, so rows must stay in the order of
// that enumeration.
TEST(EaseTest, EveryCurveHasItsNumberAndItsValues) {
    using namespace VNEase;
    // The samples fall on both sides of one half, where the in-out curves change formula. They
    // also fall one in each of the four arcs of the bounce, whose borders are 1, 2 and 2.5 divided
    // by 2.75, or about 0.364, 0.727 and 0.909.
    constexpr std::array<float, 4> FRACTIONS{0.2f, 0.45f, 0.8f, 0.95f};
    const std::vector<std::pair<float (*)(float), std::array<double, 4>>> curves = {
        {Linear, {0.20000, 0.45000, 0.80000, 0.95000}},
        {EaseInSine, {0.04894, 0.23959, 0.69098, 0.92154}},
        {EaseOutSine, {0.30902, 0.64945, 0.95106, 0.99692}},
        {EaseInOutSine, {0.09549, 0.42178, 0.90451, 0.99384}},
        {EaseInBack, {-0.04645, -0.09839, 0.29420, 0.78059}},
        {EaseOutBack, {0.70580, 1.06525, 1.04645, 1.00392}},
        {EaseInOutBack, {-0.09256, 0.25941, 1.09256, 1.01118}},
        {EaseInQuad, {0.04000, 0.20250, 0.64000, 0.90250}},
        {EaseOutQuad, {0.36000, 0.69750, 0.96000, 0.99750}},
        {EaseInOutQuad, {0.08000, 0.40500, 0.92000, 0.99500}},
        {EaseInCubic, {0.00800, 0.09113, 0.51200, 0.85737}},
        {EaseOutCubic, {0.48800, 0.83362, 0.99200, 0.99987}},
        {EaseInOutCubic, {0.03200, 0.36450, 0.96800, 0.99950}},
        {EaseInQuart, {0.00160, 0.04101, 0.40960, 0.81451}},
        {EaseOutQuart, {0.59040, 0.90849, 0.99840, 0.99999}},
        {EaseInOutQuart, {0.01280, 0.32805, 0.98720, 0.99995}},
        {EaseInQuint, {0.00032, 0.01845, 0.32768, 0.77378}},
        {EaseOutQuint, {0.67232, 0.94967, 0.99968, 1.00000}},
        {EaseInOutQuint, {0.00512, 0.29525, 0.99488, 0.99999}},
        {EaseInExpo, {0.00391, 0.02210, 0.25000, 0.70711}},
        {EaseOutExpo, {0.75000, 0.95581, 0.99609, 0.99862}},
        {EaseInOutExpo, {0.00781, 0.25000, 0.99219, 0.99902}},
        {EaseInCirc, {0.02020, 0.10697, 0.40000, 0.68775}},
        {EaseOutCirc, {0.60000, 0.83516, 0.97980, 0.99875}},
        {EaseInOutCirc, {0.04174, 0.28206, 0.95826, 0.99749}},
        {EaseInElastic, {-0.00195, 0.01105, -0.12500, 0.35355}},
        {EaseOutElastic, {1.12500, 1.04419, 1.00195, 0.99931}},
        {EaseInOutElastic, {-0.00391, 0.04341, 1.00391, 0.99902}},
        {EaseInBounce, {0.06000, 0.24984, 0.69750, 0.98109}},
        {EaseOutBounce, {0.30250, 0.81891, 0.94000, 0.98453}},
        {EaseInOutBounce, {0.11375, 0.46219, 0.88625, 0.99406}},
    };
    // A count of 31 makes 30 the last valid number, which the check of Type{31} further down
    // relies on.
    ASSERT_EQ(curves.size(), 31u);
    for (std::size_t number = 0; number < curves.size(); ++number) {
        SCOPED_TRACE(number);
        const auto& [named, expected] = curves[number];
        // The curve is fetched by number and also called by name, and both must match the same
        // row. A swapped entry in either place therefore shows up.
        const EaseFunction numbered = GetEase(static_cast<Type>(number));
        EXPECT_NEAR(numbered(0), 0, 1e-6);
        EXPECT_NEAR(numbered(1), 1, 1e-6);
        for (std::size_t sample = 0; sample < FRACTIONS.size(); ++sample) {
            // The table is rounded to five decimals, so the tolerance has to cover that rounding
            // as well as float error.
            EXPECT_NEAR(numbered(FRACTIONS[sample]), expected[sample], 2e-5);
            EXPECT_NEAR(named(FRACTIONS[sample]), expected[sample], 2e-5);
        }
    }
    // This is the border between the first two arcs, where both formulas give 1: 7.5625 / 2.75² on
    // one side and 0.25 + 0.75 on the other.
    EXPECT_NEAR(EaseOutBounce(1 / 2.75f), 1, 1e-6);
    // A number past either end and a missing curve asset fall back to linear, and the input must
    // come back exactly.
    for (const EaseFunction& linear : {GetEase(Type{31}), GetEase(Type{-1}), GetEase(Asset<Curve>{})}) {
        EXPECT_EQ(linear(0.3f), 0.3f);
    }
}

class TweenTest : public test::EngineTest {
protected:
    /// Two and a half frames, so that the third step lies past the end.
    static constexpr float SHORT = 2.5f / 60;

    // A frame is run before any tween starts, because a tween's first step at its start already
    // uses a frame's time. With SHORT that step covers 1 / 2.5 = 0.4 of the way.
    void SetUp() override {
        EngineTest::SetUp();
        StepFrames();
        // Host and target are different objects, so destroying the target does not take away the
        // component that runs the routines. The scene objects own both; the fixture only points at
        // them.
        m_host = &SceneObject::Create("Host").AddComponent<Component>();
        m_target = &SceneObject::Create("Target").GetTransform();
    }

    void Begin(Routine routine) { m_host->StartRoutine(std::move(routine)); }

    Component* m_host = nullptr;
    Transform* m_target = nullptr;
    int m_finishes = 0;
    const Action m_finished = [this] { ++m_finishes; };
};

// From 10 to 20 over 2.5 frames, the start gives 14, the first frame 18 and the second 1.2 of the
// way, which is 22 or, clamped, 20. The finish comes on the third frame. A duration of 0 gives its
// end value at once and finishes a frame later, while a negative one finishes within the start
// itself.
TEST_F(TweenTest, ValueTweenStepsAtOnceAndFinishesAFrameAfterItsLastValue) {
    struct Case {
        float duration;
        bool clamp;
        std::vector<float> values;
        int framesToFinish;
    };
    const std::vector<Case> cases = {
        {SHORT, true, {14, 18, 20}, 3},
        {SHORT, false, {14, 18, 22}, 3},
        {0, true, {20}, 1},
        {0, false, {20}, 1},
        {-1, true, {20}, 0},
    };
    for (const auto& [duration, clamp, expected, framesToFinish] : cases) {
        SCOPED_TRACE(testing::Message() << duration << " " << clamp);
        std::vector<float> values;
        m_finishes = 0;
        Begin(LerpFloat(10, 20, duration, [&](float value) { values.push_back(value); }, m_finished, {}, clamp));
        int frames = 0;
        // The bound of ten frames turns a tween that never finishes into a failed comparison
        // instead of an endless loop.
        for (; m_finishes == 0 && frames < 10; ++frames) StepFrames();
        EXPECT_EQ(frames, framesToFinish);
        EXPECT_THAT(values, Pointwise(FloatNear(0.01f), expected));
    }
}

// OUT_BACK rises to about 1.1 of the way, here 0.33, so 0.32 separates an overshoot from a clamped
// move that stays within 0.3. Forty frames outlast the 0.51 seconds. Unlike the unclamped float
// tween, whose last value is 22, even the unclamped move must come to rest exactly on its target.
TEST_F(TweenTest, MoveOvershootsOnlyUnclampedAndEndsExactly) {
    for (const bool clamp : {true, false}) {
        Begin(MoveTo(*m_target, Vec3(0), {0.3f, 0, 0}, 0.51f, VNEase::Type::OUT_BACK, m_finished, clamp));
        float furthest = 0;
        for (int frame = 0; frame < 40; ++frame, StepFrames()) furthest = std::max(furthest, m_target->Position().x);
        EXPECT_EQ(furthest > 0.32f, !clamp);
        EXPECT_EQ(m_target->Position().x, 0.3f);
    }
    EXPECT_EQ(m_finishes, 2);
}

TEST_F(TweenTest, LocalFormsIgnoreTheParentAndACurveShapesTheWay) {
    // The parent's quarter turn maps local z onto world x. Halfway to local (0, 0, 2) is therefore
    // world (5 + 1, 0, 0), and the end is (7, 0, 0).
    m_target->SetParent(&test::Spawn(R"({"position": [5, 0, 0], "rotation": [0, 90, 0]})").GetTransform());
    // A single key makes the curve 0.5 throughout, its end included. This tells tweens that snap
    // to their target from those that stay on the curve: the move and the scale snap, but the
    // rotation stays at half of 80 degrees.
    const auto halfway = std::make_shared<Curve>(std::vector<Curve::Key>{{0, 0.5f, {}}});
    Begin(MoveToLocal(*m_target, Vec3(0), {0, 0, 2}, SHORT, halfway));
    Begin(ScaleTo(*m_target, Vec3(1), Vec3(3), SHORT, halfway));
    Begin(RotateToLocal(*m_target, {0, 80, 0}, SHORT, halfway));
    EXPECT_TRUE(IsNear(m_target->Position(), {6, 0, 0}));
    EXPECT_TRUE(IsNear(m_target->LocalScale(), Vec3(2)));

    Step(0.2);
    EXPECT_TRUE(IsNear(m_target->Position(), {7, 0, 0}));
    EXPECT_TRUE(IsNear(m_target->LocalScale(), Vec3(3)));
    EXPECT_TRUE(IsNear(m_target->LocalEuler(), {0, 40, 0}, 0.01f)) << "a rotation rests where its curve ends";
}

// IN_CIRC takes the root of 1 - t², which is not a number once t passes 1, and IN_QUINT raises t
// to the fifth power. With a duration of 1e-30 a single frame makes the raw fraction about 1.7e28,
// whose fifth power overflows a float.
TEST_F(TweenTest, RotationsReachTheirTargetWithoutEverBeingNaN) {
    for (const float duration : {SHORT, 1e-30f, 0.0f, -1.0f}) {
        for (const auto ease : {VNEase::Type::IN_CIRC, VNEase::Type::IN_QUINT}) {
            m_target->SetLocalEuler(Vec3(0));
            Begin(RotateTo(*m_target, {0, 90, 0}, duration, ease, m_finished));
            StepFrames(4);
            EXPECT_TRUE(IsNear(m_target->Forward(), RIGHT)) << duration;
        }
    }
    // Four durations with two eases each make eight finishes, so even the zero and negative
    // durations report their end.
    EXPECT_EQ(m_finishes, 8);

    // The 2 works as a rate and not as a duration: a quarter of a second covers half of the way,
    // from 90 degrees to 45. Another 0.3 seconds runs past the end, and the turn must stop at its
    // target.
    Begin(Rotate(*m_target, {0, 0, 0}, 2, {}, m_finished));
    Step(0.25);
    EXPECT_NEAR(m_target->LocalEuler().y, 45, 0.1);
    Step(0.3);
    EXPECT_TRUE(IsNear(m_target->Forward(), FORWARD));
    EXPECT_EQ(m_finishes, 9);
}

// Routines that live on the host outlast the destroyed target, so they have to notice the loss
// themselves and must not call the finish action.
TEST_F(TweenTest, DestroyedTargetOrStoppedShortcutEndsSilently) {
    Begin(MoveTo(*m_target, Vec3(0), UP, SHORT, {}, m_finished));
    Begin(RotateTo(*m_target, UP, SHORT, {}, m_finished));
    Begin(Rotate(*m_target, UP, 10, {}, m_finished));
    m_target->Object().Destroy();

    Transform& other = m_host->GetTransform();
    const RoutineHandle shortcut =
        AutoExtensions::AutoMoveTo(other, Vec3(0), UP, SHORT, CoroutineUtils::Ease{}, m_finished);
    shortcut.Stop();
    Step(0.5);
    // The shortcut had taken its first step of 0.4 before it was stopped. Stopping keeps that
    // progress, neither undoing it nor jumping to the end.
    EXPECT_TRUE(IsNear(other.Position(), UP * 0.4f));
    EXPECT_EQ(m_finishes, 0);
}

// A sprite has two colours: the alpha fade writes to its material, the colour tween to the
// renderer itself, so both can run together. The shared material must stay red and opaque, which
// means the fade has to work on a material of the sprite's own.
TEST_F(TweenTest, FadesKeepTheColourAndLeaveASharedMaterialAlone) {
    constexpr Colour RED{1, 0, 0, 1};
    auto& graphic = m_target->Object().AddComponent<Graphic>();
    auto& group = m_target->Object().AddComponent<CanvasGroup>();
    auto& sprite = m_target->Object().AddComponent<SpriteRenderer>();
    const auto shared = std::make_shared<Material>();
    graphic.SetColour(RED);
    shared->SetColour(RED);
    sprite.SetMaterial(shared);

    AutoExtensions::AutoLerpAlphaTo(graphic, 1.0f, 0.5f, SHORT);
    AutoExtensions::AutoLerpAlphaTo(group, 1.0f, 0.25f, SHORT);
    AutoExtensions::AutoLerpAlphaTo(sprite, 1.0f, 0.0f, SHORT);
    AutoExtensions::AutoLerpColourTo(sprite, WHITE, BLACK, SHORT);
    Step(0.1);
    EXPECT_EQ(graphic.GetColour(), RED.WithAlpha(0.5f));
    EXPECT_EQ(group.Alpha(), 0.25f);
    EXPECT_EQ(sprite.GetMaterial()->GetColour(), RED.WithAlpha(0));
    EXPECT_EQ(sprite.GetColour(), BLACK);
    EXPECT_EQ(shared->GetColour(), RED);
}

TEST_F(TweenTest, WaitsEndInTheirOrderAndOnlyRealTimeRunsWhileTimeIsStopped) {
    std::vector<std::string> calls;
    // The inner lambda copies the name pointer because the parameter is gone once note returns,
    // whereas the list of calls outlives every routine.
    const auto note = [&](const char* name) { return [&calls, name] { calls.emplace_back(name); }; };
    Time::SetScale(0);
    // One frame passes at scale 0 before anything starts, so that the tween's immediate first step
    // finds no scaled time to use.
    StepFrames();
    Begin(Delay(0.1f, note("scaled")));
    Begin(MoveTo(*m_target, Vec3(0), UP, SHORT, {}, note("tween")));
    Begin(DelayRealTime(0.1f, note("real")));
    Begin(WaitFrames(3, note("three frames")));
    Begin(WaitForEndOfFrame(note("end of frame")));
    Begin(WaitFrames(0, note("no frames")));
    StepFrames(2);
    // Waiting for no frames calls back ahead of the end of the frame, although it was started
    // last. The wait for three frames is still one short.
    EXPECT_THAT(calls, ElementsAre("no frames", "end of frame"));

    calls.clear();
    Step(1);
    // The third frame comes long before 0.1 real seconds are over. The tween and the scaled delay
    // stay where they were through a whole second.
    EXPECT_THAT(calls, ElementsAre("three frames", "real"));
    calls.clear();
    Time::SetScale(1);
    Step(0.2);
    // The tween needs about 0.042 seconds and the delay 0.1, so their order follows from their
    // lengths, not from the order in which they were started.
    EXPECT_THAT(calls, ElementsAre("tween", "scaled"));
}

}  // namespace
