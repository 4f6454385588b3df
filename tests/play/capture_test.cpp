/*
 * Drives a scene whose time runs only while a finger is down, and checks that story, animation and
 * time scale halt on release and begin afresh on the next run. The first run holds on until the
 * continue control appears; the second lets go just before the timeline ends.
 */
#include "engine/animation/animator.h"
#include "engine/animation/timeline.h"
#include "engine/base/time.h"
#include "engine/scene/scene_object.h"
#include "play/play_test.h"

using namespace engine;

namespace {

constexpr std::string_view AGAIN = "CPILevelCompleteScreen.PressedContinue";
constexpr std::string_view HINT = "Hold to";

class Capture : public test::PlayTest {
protected:
    Capture() { m_setup.config = R"({"firstScene": "Capture"})"; }

    // Needs a booted scene, as the timeline is used without a null check.
    static double StoryTime() { return FindComponent<Timeline>()->GetTime(); }
    static float ThiefTime() {
        return SceneObject::Find("Thief")->GetComponent<Animator>()->CurrentState().normalisedTime;
    }
};

TEST_F(Capture, RunsOnlyWhilePressedAndStartsOver) {
    Boot();
    for (int run = 0; run < 2; ++run) {
        Step(3);
        EXPECT_TRUE(See().Shows(HINT));
        EXPECT_EQ(StoryTime(), 0);
        EXPECT_EQ(ThiefTime(), 0);
        EXPECT_EQ(Time::Scale(), 1);

        Driver().Down(270, 400);
        Step(1);
        EXPECT_FALSE(See().Shows(HINT));
        EXPECT_NEAR(StoryTime(), 1, 0.05);
        Driver().Up();
        Step(0.1);
        // Caught halfway through slowing down: anything from 0.45 to 0.75 passes, but not an
        // abrupt stop.
        EXPECT_NEAR(Time::Scale(), 0.6, 0.15) << "it slows to a halt";
        Step(0.5);
        const double story = StoryTime();
        const float thief = ThiefTime();
        EXPECT_GT(thief, 0);
        // Long enough for any slow drift to show, hence the exact comparisons.
        Step(10);
        EXPECT_EQ(StoryTime(), story);
        EXPECT_EQ(ThiefTime(), thief);
        EXPECT_TRUE(See().Shows(HINT));
        EXPECT_FALSE(See().FindControl(AGAIN));

        Driver().Down(270, 400);
        if (run == 0) {
            WaitForControl(AGAIN);
            Driver().Up();
        } else {
            // Letting go at the last moment ends the scene with its time at a standstill.
            ASSERT_TRUE(StepUntil([] { return StoryTime() > FindComponent<Timeline>()->Duration() - 0.06; }));
            Driver().Up();
        }
        Step(1);
        EXPECT_EQ(Time::Scale(), run == 0 ? 1 : 0);
        EXPECT_FALSE(See().Shows(HINT));
        Press(AGAIN);
    }
    // The second run ended at a scale of 0, so restarting has to bring back 1.
    Step(0.1);
    EXPECT_EQ(StoryTime(), 0);
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
