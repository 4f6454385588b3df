#include "play/play_test.h"

using drive::Look;

namespace {

/// A finger quicker than the screens: taps that come faster than what they open can arrive.
class Hands : public test::PlayTest {
protected:
    static constexpr int FRAMES_BETWEEN_TAPS = 6;

    void SetUp() override {
        Boot();
        PlayFirstCase();
    }

    /// Taps the control `count` times where it was first seen, a tenth of a second apart.
    void QuickTaps(std::string_view action, int count) {
        WaitForControl(action);
        Step(0.5);
        const Look::Control control = *See().FindControl(action);
        for (int tap = 0; tap < count; ++tap) {
            Driver().Tap(control.x, control.y);
            StepFrames(FRAMES_BETWEEN_TAPS);
        }
    }

    /// What shows a second after the taps, which must be `screen` with no ad over it.
    Look SettledOn(std::string_view screen) {
        Step(1);
        const Look look = See();
        EXPECT_FALSE(look.ad);
        EXPECT_EQ(look.screen, screen);
        return look;
    }
};

TEST_F(Hands, TripleTapOnNextCaseOpensNoFileUnasked) {
    QuickTaps("StartScreen.StartGame", 3);
    EXPECT_TRUE(SettledOn("StartScreen").Shows("Pick a case"));
}

TEST_F(Hands, DoubleTapOnAVideosSkipPressesNothingBeneath) {
    OpenCase();
    SolveCase();
    Press("LevelCompleteScreen.CollectDouble");
    WaitUntil("a video", [](const Look& look) { return look.ad && look.FindControl("StandInAd.Close"); });
    QuickTaps("StandInAd.Close", 2);
    EXPECT_TRUE(SettledOn("LevelCompleteScreen").FindControl("LevelCompleteScreen.Collect"));
}

}  // namespace
