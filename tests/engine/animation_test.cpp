/*
 * Drives Animator, Timeline and the virtual cameras through small scenes written as JSON, and
 * checks the poses, field values and events that come out. The animator tests share the scene from
 * Build(), in which tracks move the child Arm or a field of the Probe, and events end up in the
 * Probe's log. Time moves by Step() in seconds or by Animator::Step() directly, so the expected
 * values follow from the key times in the JSON.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/animation/timeline.h"
#include "engine/base/time.h"
#include "engine/probe.h"
#include "support/engine_test.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace test {
namespace {

class AnimatorTest : public EngineTest {
protected:
    // The controller is spliced in as raw JSON, so it must be one complete value. Frames are
    // stepped and the log is emptied before the test goes on, which keeps the Probe's Create,
    // Enable and Start entries out of later comparisons.
    void Build(const std::string& controller) {
        SceneObject& root =
            Make(R"({"name": "Root", "children": [{"name": "Arm", "position": [0, 7, 0]}], "components": {
            "Probe": {}, "Animator": {"controller": )" +
                 controller + "}}}");
        m_animator = root.GetComponent<Animator>();
        m_probe = root.GetComponent<Probe>();
        m_arm = &root.GetTransform().Child(0);
        StepFrames();
        Probe::TakeLog();
    }

    Animator* m_animator = nullptr;
    Probe* m_probe = nullptr;
    Transform* m_arm = nullptr;
};

TEST_F(AnimatorTest, AStatePlaysItsTracksAndEventsThenMovesOn) {
    Build(R"({"states": {
        "Wave": {"tracks": {"Arm:offset.x": [[0, 1], [1, 3]], "Probe.number": [[0, 0], [1, 8, "inQuad"]]},
                 "events": [[0, "Ping"], [1, "Ping"]], "next": "Rest"},
        "Rest": {"length": 0.5, "tracks": {"Arm:active": false}}}})");
    m_animator->Play("Wave");
    // Play() applies the pose at once, before any frame: the offset 1 is added to the resting x of
    // 0, and y keeps its 7.
    EXPECT_EQ(m_arm->LocalPosition(), Vec3(1, 7, 0));

    Step(0.5);
    EXPECT_NEAR(m_arm->LocalPosition().x, 2, 1e-3);
    // Halfway through, inQuad gives 8 * 0.5 * 0.5 = 2, where a linear track would give 4.
    EXPECT_NEAR(m_probe->number, 2, 1e-3);
    EXPECT_THAT(Probe::TakeLog(), ElementsAre("Root.Ping"));

    Step(0.5);
    EXPECT_THAT(Probe::TakeLog(), ElementsAre("Root.Ping"));
    EXPECT_EQ(m_animator->CurrentState().name, "Rest");
    EXPECT_EQ(m_arm->LocalPosition(), Vec3(0, 7, 0)) << "what Rest does not move goes back";
    EXPECT_FALSE(m_arm->Object().IsActiveSelf());

    Step(1);
    // Rest does not loop, yet its time runs on past the end: 1 second over a length of 0.5 is 2.
    EXPECT_NEAR(m_animator->CurrentState().normalisedTime, 2, 1e-3);
}

TEST_F(AnimatorTest, LoopsRepeatTheirEventsAndAJumpToTheEndSkipsThem) {
    Build(R"({"states": {"Loop": {"length": 1, "loop": true, "events": [[0.5, "Ping"]]}}})");
    m_animator->Play("Loop");
    m_animator->Step(2.75f);
    // The event falls at 0.5, 1.5 and 2.5, so one long step of 2.75 has to send it three times.
    EXPECT_EQ(Probe::TakeLog().size(), 3u);

    // Starting at the end passes over 0.5 without sending, and 0.25 more does not reach it in the
    // next round.
    m_animator->Play("Loop", 0, 1);
    m_animator->Step(0.25f);
    EXPECT_THAT(Probe::TakeLog(), IsEmpty());
}

TEST_F(AnimatorTest, AFadeStartsFromThePresentPoseAndLayersAddUp) {
    Build(R"({"layers": [
        {"default": "Left", "states": {"Left": {"tracks": {"Arm:position.x": -4}},
                                       "Right": {"length": 2, "tracks": {"Arm:position.x": 4}}}},
        {"default": "Tall", "states": {"Tall": {"tracks": {"Arm:position.y": 9}}}}]})");
    m_animator->CrossFade("Right", 0.5f);
    EXPECT_EQ(m_arm->LocalPosition(), Vec3(-4, 9, 0));

    Time::SetScale(0);
    // At time scale 0 this second must not advance the fade, or x would already have arrived at 4
    // below.
    Step(1);
    m_animator->SetUnscaled(true);
    m_animator->SetSpeed(2);
    Step(0.25);
    // 0 is halfway between Left's -4 and Right's 4.
    EXPECT_NEAR(m_arm->LocalPosition().x, 0, 1e-3);

    // Switching off and on drops the fade and puts both layers back into their default states.
    m_animator->SetEnabled(false);
    m_animator->SetEnabled(true);
    EXPECT_EQ(m_arm->LocalPosition(), Vec3(-4, 9, 0));
}

// Leg is no object here, Pong no action and Nowhere no state. Probe does have a field "other", but
// it is a handle, which a track cannot drive. Check() must find all this from the data, without
// Instantiate() being called.
TEST_F(AnimatorTest, CheckingFindsWhatNoStateCouldBind) {
    for (const std::string state : {R"({"tracks": {"Leg:scale": 1}})", R"({"tracks": {"Probe.other": 1}})",
                                    R"({"events": [[0, "Pong"]]})", R"({"next": "Nowhere"})"}) {
        const Data data = Data::Parse(
            R"({"components": {"Probe": {}, "Animator": {"controller": {"states": {"A": )" + state + "}}}}}",
            "Test.json");
        EXPECT_THAT([&] { Prefab::FromData(data)->Check(); },
                    testing::ThrowsMessage<AssetError>(testing::HasSubstr("Animator.controller")));
    }
}

using CameraTest = EngineTest;

TEST_F(CameraTest, TheBrainFollowsPriorityUnlessATimelinePlays) {
    SceneObject& set = Make(R"({"components": {"Timeline": {"shots": [{"camera": "Far", "start": 1, "blend": 1}]}},
        "children": [
        {"name": "Eye", "components": {"Camera": {}, "CameraBrain": {}}},
        {"name": "Near", "position": [2, 0, 0], "components": {"VirtualCamera": {"priority": 20}}},
        {"name": "Middle", "position": [4, 0, 0], "components": {"VirtualCamera": {"blendTime": 2}}},
        {"name": "Far", "position": [10, 0, 0], "components": {"VirtualCamera": {"priority": 0}}}]})");
    const auto xAfter = [&](double seconds) {
        Step(seconds);
        return set.GetTransform().Find("Eye")->Position().x;
    };
    // Near has the highest priority, and the first camera is taken without a blend.
    EXPECT_EQ(xAfter(0.1), 2);

    set.GetTransform().Find("Near")->Object().GetComponent<VirtualCamera>()->SetPriority(0);
    // Middle takes over, so the default priority lies above 0. The value 3 is midway between 2 and
    // 4.
    EXPECT_NEAR(xAfter(0.5), 3, 1e-3);

    Timeline& timeline = *set.GetComponent<Timeline>();
    timeline.Play();
    // The shot starts at 1 and blends for 1, so at 1.5 the view is halfway from Middle's 4 to
    // Far's 10.
    EXPECT_NEAR(xAfter(1.5), 7, 1e-3);
    // The timeline holds Far in spite of its priority 0; once stopped, the view is back on Middle
    // without a blend.
    EXPECT_EQ(xAfter(5), 10);
    timeline.Stop();
    EXPECT_EQ(xAfter(0.1), 4);

    // Even when played from its very end, the timeline must still show its last shot for a frame.
    timeline.SetTime(timeline.Duration());
    timeline.Play();
    EXPECT_EQ(xAfter(1 / 60.0), 10);
}

}  // namespace
}  // namespace test
