#include "engine/scene/scene_object.h"
#include "engine/video/video_player.h"
#include "play/play_test.h"

namespace {

constexpr auto POP_UP = "CrossPromotionInterstitialPopup";

class CrossPromotionInPlay : public test::PlayTest {
protected:
    static bool AVideoPlays() {
        const auto* player = engine::FindComponent<engine::VideoPlayer>();
        return player && player->IsPlaying();
    }
};

TEST_F(CrossPromotionInPlay, AVideoPlaysBesideTheVerdictAndAPopUpOnlyOnTheSeventhStart) {
    Session([&] {
        ChooseOfficer();
        SolveCase();
        WaitForControl("CrossPromotionAmbient.PressedButton");
        EXPECT_TRUE(AVideoPlays());
        TakeReward();
    });
    for (int start = 2; start < 7; ++start) {
        Session([&] {
            Step(1);
            EXPECT_FALSE(See().HasPopUp(POP_UP)) << "start " << start;
        });
    }
    Session([&] {
        WaitForControl("CrossPromotionInterstitialPopup.PressedX");
        EXPECT_TRUE(AVideoPlays());
        EXPECT_FALSE(See().FindControl("StartScreen.StartGame"));
        Press("CrossPromotionInterstitialPopup.PressedX");
        Step(1);
        EXPECT_FALSE(See().HasPopUp(POP_UP));
    });
}

}  // namespace
