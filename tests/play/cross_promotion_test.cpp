/*
 * Checks the promotional videos over several runs: one plays beside the verdict, and a pop-up with
 * one comes at the seventh start. The first run leaves cached videos in the data folder. The
 * second test swaps these between runs for things that are no plain files, then plays a whole case
 * to show that the game neither stalls nor touches them.
 */
#include <sys/stat.h>

#include <filesystem>

#include "engine/scene/scene_object.h"
#include "engine/video/video_player.h"
#include "play/play_test.h"

namespace {

constexpr auto POP_UP = "CrossPromotionInterstitialPopup";

class CrossPromotionInPlay : public test::PlayTest {
protected:
    static bool AVideoPlays() {
        // Without a player in the scene the pointer is null, which counts as not playing.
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
    // The session above was the first start, so these are the second to the sixth, and the next
    // one is the seventh.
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

// A video of the wrong kind could hold the player up for good: a pipe waits for a writer, a device never ends.
TEST_F(CrossPromotionInPlay, AVideoThatIsNoPlainFileIsLeftAloneAndThePlayGoesOn) {
    namespace fs = std::filesystem;
    Session([&] {
        ChooseOfficer();
        SolveCase();
        WaitForControl("CrossPromotionAmbient.PressedButton");
        TakeReward();
    });
    std::vector<fs::path> videos;
    for (const fs::directory_entry& entry : fs::directory_iterator(DataFolder())) {
        if (entry.path().filename().string().starts_with("crossPromoCachedVideo")) videos.push_back(entry.path());
    }
    // With nothing cached, the loops below would check nothing and pass.
    ASSERT_FALSE(videos.empty());

    const std::pair<const char*, std::function<void(const fs::path&)>> plantings[] = {
        {"a pipe", [](const fs::path& path) { mkfifo(path.c_str(), 0600); }},
        {"a link to a device", [](const fs::path& path) { fs::create_symlink("/dev/zero", path); }},
        {"a folder", [](const fs::path& path) { fs::create_directories(path / "inside"); }},
    };
    for (const auto& [what, plant] : plantings) {
        SCOPED_TRACE(what);
        for (const fs::path& video : videos) {
            // Clears the file or the previous planting. For a link it removes the link itself, not
            // the device behind it.
            fs::remove_all(video);
            plant(video);
        }
        Session([&] {
            OpenCase();
            SolveCase();
            WaitForControl("LevelCompleteScreen.Collect");
            TakeReward();
            ReturnToStart();
        });
        for (const fs::path& video : videos) {
            // symlink_status doesn't follow links, so this looks at what lies under the name
            // itself. A plain file here would mean that the game had replaced the planting.
            EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(video)));
            EXPECT_TRUE(fs::is_symlink(video) || fs::exists(video / "inside") || fs::is_fifo(video));
        }
    }
}

}  // namespace
