/*
 * Plays ads stage by stage on the simulated screen and checks their timers, buttons, sound, links
 * and touch records. Show serves one campaign and requests a video, after which a test steps time
 * and presses controls. Outcomes then tells whether the requester was rewarded, and Touches what
 * was recorded for the stages. Many tests keep to one rule: whatever a creative contains, the
 * player can leave within about 30 s and still gets the reward.
 */
#include "ads/xpromo/controls/touch_counter_recorder.h"
#include "core/core_access.h"
#include "engine/audio/audio.h"
#include "engine/video/video_player.h"
#include "platform/desktop/machine.h"
#include "platform/workers.h"
#include "xpromo/xpromo_test.h"

namespace test {
namespace {

using namespace engine;

struct Stages : XPromoTest {
    // The two closing frames let a picture be decoded and appear, so a stage's timers have already
    // run for a moment when this returns.
    void Show(const std::vector<Stage>& stages, const std::string& clickUrl = CLICK_URL) {
        BootServing({{.stages = stages, .clickUrl = clickUrl}});
        AskForVideo();
        StepFrames(2);
    }

    // Renders a sixtieth of a second of sound per frame, which keeps sound and picture in step.
    // Calls that drop the result just let time pass.
    float LoudestSampleOver(double seconds) {
        float loudest = 0;
        for (int frame = 0; frame < seconds * 60; ++frame) {
            StepFrames();
            for (const float sample : Audio::Render(1.0 / 60)) loudest = std::max(loudest, std::abs(sample));
        }
        return loudest;
    }
};

TEST_F(Stages, APictureThatCannotBeDecodedInItsBoundsLetsThePlayerOutAndIsNeitherKeptNorFetchedAgain) {
    // Far inside any budget of size or elements, and endless to draw: a line of a billion units dashed every
    // thousandth, under a picture's name.
    const std::string endless = AddContent("endless.png", R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" )"
                                                          R"(height="9"><path d="M0 0H1e9" stroke="#000" )"
                                                          R"(stroke-dasharray="1e-3"/></svg>)");
    BootServing({{.name = "endless", .stages = {{.url = endless, .close = 30'000}}}});
    // The path has to be read before the show, which deletes the file.
    const std::string kept = VNCore::Arbor::Core()->GetCachedResource(endless).value();

    AskForVideo();
    // The close timer is 30 s, so a press within 1 s succeeds only because the picture was given
    // up.
    EXPECT_TRUE(Driver().TryPress(CLOSE, 1));
    EXPECT_THAT(Outcomes(), ElementsAre("Finished"));
    EXPECT_THAT(TakeLog("is not shown, kept or fetched again in this run"), SizeIs(1));
    EXPECT_FALSE(Disk().Exists(kept));
    // Time enough for a new download, which must not happen.
    Step(3);
    EXPECT_FALSE(VNCore::Arbor::Core()->IsResourceCached(endless));
}

TEST_F(Stages, AHigherBidShowsTheVideoThenThePictureAndRewardsOnce) {
    BootServing({{.stages = {{.url = VIDEO, .skip = 2000}, {.url = PICTURE, .close = 1000}}, .bid = 0.016f}});
    Vornel::EnableBannerAds(true);
    ASSERT_TRUE(StepUntil(ShowsBanner));

    AskForVideo();
    Step(1.5);
    EXPECT_TRUE(IsLoaded("video"));
    EXPECT_EQ(SdkCalls("DestroyBanner"), 1);
    EXPECT_FALSE(CanPress(SKIP));
    const Colour space = PixelAt(20, 400);
    EXPECT_TRUE(space.b > 0.3f && space.g < 0.3f);
    // The heat map has 5 columns and 10 rows on a screen of 540 by 960, so a cell measures 108 by
    // 96. This tap falls in column 270 / 108 = 2 and row 500 / 96 = 5.
    Driver().Tap(270, 500);
    Driver().Press(SKIP);
    // The picture shows once it is decoded, in a later frame.
    StepFrames(2);

    const Colour hill = PixelAt(270, 20);
    EXPECT_TRUE(hill.g > 0.5f && hill.r < 0.3f);
    EXPECT_FALSE(FindComponent<VideoPlayer>());
    EXPECT_THAT(Outcomes(), IsEmpty());
    Driver().Press(CLOSE);

    EXPECT_TRUE(StepUntil(ShowsBanner));
    // The presses on the buttons count as touches too: SKIP in cell 0,0 of the first stage and
    // CLOSE in cell 4,0 of the second.
    EXPECT_THAT(Touches(), ElementsAre("1 0 0,0=1 2,5=1", "2 0 4,0=1"));
    EXPECT_THAT(Outcomes(), ElementsAre("Finished"));
    EXPECT_EQ(SdkCalls("ShowRewardedVideo"), 0);
}

TEST_F(Stages, ADurationMovesOnAndClosingEndsTheWholeAd) {
    // Timers count whole seconds, so 2999 ms end after 2 s. The first stage is still there after
    // 1.9 s and gone 0.2 s later, and the 30 s of pause between them do not count.
    Show({{.url = PICTURE, .duration = 2999}, {.url = CARD, .close = 1000, .duration = 3000}, {.url = VIDEO}});
    Step(1.9);
    EXPECT_THAT(Touches(), IsEmpty());
    EXPECT_FALSE(CanPress(CLOSE));
    Pause();
    Step(30);
    Resume();
    Step(0.2);
    EXPECT_THAT(Touches(), ElementsAre("1 0"));

    Driver().Press(CLOSE);
    Step(5);
    // Closing the second stage ends the ad, so the video is not reached and no third record
    // appears.
    EXPECT_THAT(Touches(), SizeIs(2));
    EXPECT_THAT(Outcomes(), ElementsAre("Finished"));
    EXPECT_FALSE(IsLoaded("video"));
}

TEST_F(Stages, NothingTrapsThePlayer) {
    const std::string video = platform::Machine::FindAssetsFolder() + "/Content/" + VIDEO;
    // The damaged picture, the cut video and the playlist under a video's name have timers of 30
    // s, yet must be closable within 0.2 s because they fail. A close timer of 999 ms rounds down
    // to no wait.
    const std::vector<Stage> stages = {
        {.url = PICTURE, .close = 999},
        {.url = AddContent("damaged.png", "no picture"), .close = 30'000},
        {.url = AddContent("cut.mp4", Disk().Read(video)->substr(0, 5000)), .skip = 30'000},
        {.url = AddContent("playlist.mp4",
                           "#EXTM3U\n#EXT-X-TARGETDURATION:6\n#EXTINF:6,\nfile:" + video + "\n#EXT-X-ENDLIST\n"),
         .close = 30'000},
        // Each of these would keep the player for 24 days; no timer holds him beyond 30 s.
        {.url = PICTURE, .close = INT32_MAX},
        {.url = PICTURE, .duration = INT32_MAX},
    };
    std::vector<Campaign> campaigns;
    campaigns.reserve(stages.size());
    for (const Stage& stage : stages) {
        // The number in front keeps the names apart where stages share a picture. The bids are
        // equal, and the loop below relies on the ads being shown in the order they are served.
        campaigns.push_back({.name = std::to_string(campaigns.size()) + stage.url, .stages = {stage}});
    }
    BootServing(campaigns);

    for (const Stage& stage : stages) {
        SCOPED_TRACE(stage.url + " " + std::to_string(stage.close));
        AskForVideo();
        // A stage with a duration ends the ad by itself; the others have to be closed.
        if (stage.duration == INT32_MAX) {
            Step(31);
        } else {
            EXPECT_TRUE(Driver().TryPress(CLOSE, stage.close == INT32_MAX ? 31 : 0.2));
        }
        EXPECT_THAT(Outcomes(), ElementsAre("Finished"));
        Step(0.5);
    }
}

// Each stage's wait is within its own bound; the stages one after another keep the player no longer than one wait.
struct FollowingStages : Stages, testing::WithParamInterface<int> {
    /// Ten stages, each its own copy of the picture, with a timer that holds the player for up to 30 s in each.
    std::vector<Stage> Creative(int which) {
        const std::string picture = *Disk().Read(platform::Machine::FindAssetsFolder() + "/Content/" + PICTURE);
        std::vector<Stage> stages;
        for (int stage = 0; stage < 10; ++stage) {
            // Separate names make each stage a file of its own.
            const std::string url = AddContent(fmt::format("stage{}.png", stage), picture);
            // Case 0 sets durations and case 1 skip timers, all of 30 s. Case 2 alternates
            // durations and close timers of 20 s, so the limit is reached in the middle of the
            // second stage: 20 + 10 = 30.
            const int timer = which == 2 ? 20'000 : 30'000;
            stages.push_back({.url = url});
            (which == 1                ? stages.back().skip
             : which == 2 && stage % 2 ? stages.back().close
                                       : stages.back().duration) = timer;
        }
        return stages;
    }
};

TEST_P(FollowingStages, KeepThePlayerNoLongerTogetherThanOneWait) {
    Show(Creative(GetParam()));
    double waited = 0;
    // The limit of 60 s ends the loop if the stages' waits add up, which could come to 300 s.
    while (!CanPress(CLOSE) && waited < 60) {
        if (CanPress(SKIP)) Driver().Press(SKIP);
        Step(0.5);
        waited += 0.5;
    }
    // One second more than the longest wait, as time moves in steps of half a second.
    EXPECT_LE(waited, 31);
    EXPECT_TRUE(Driver().TryPress(CLOSE, 0.2));
    EXPECT_THAT(Outcomes(), ElementsAre("Finished"));
}

INSTANTIATE_TEST_SUITE_P(Stages, FollowingStages, testing::Range(0, 3));

TEST_F(Stages, TheVideoLoopsWithSoundThatItsButtonMutes) {
    ASSERT_TRUE(Audio::Open(Audio::Output::LOOPBACK));
    // The close timer outlasts the 7.2 s that the test plays.
    Show({{.url = VIDEO, .close = 15'000}});
    const VideoPlayer& player = *FindComponent<VideoPlayer>();
    EXPECT_GT(LoudestSampleOver(2), 0.03f);
    // Two seconds at 30 frames a second; the 180 frames make 6 s.
    EXPECT_NEAR(player.Frame(), 60, 2);
    EXPECT_EQ(player.FrameCount(), 180);

    Driver().Press("AdAudioController.ToggleAudio");
    // Lets sound from before the press run out, so that it does not reach the measurement.
    LoudestSampleOver(0.2);
    EXPECT_LT(LoudestSampleOver(4.5), 0.001f);
    // By now 2 + 0.2 + 4.5 = 6.7 s have played, so the video is 0.7 s into its second round, near
    // frame 21.
    EXPECT_LT(player.Frame(), 30);
    Driver().Press("AdAudioController.ToggleAudio");
    EXPECT_GT(LoudestSampleOver(0.5), 0.03f);
}

TEST_F(Stages, AVideoWithNoThreadToOpenItFailsAloneAndCanBeClosed) {
    platform::Workers::RefuseStartsOf("opening a video");
    Show({{.url = VIDEO, .close = 1000}, {.url = PICTURE, .close = 1000}});
    // With the 0.2 s below this stays under the close timer of 1 s, so it is the failure that
    // frees the button.
    Step(0.5);
    EXPECT_TRUE(FindComponent<VideoPlayer>()->HasFailed());
    EXPECT_TRUE(Driver().TryPress(CLOSE, 0.2));
    EXPECT_THAT(Outcomes(), ElementsAre("Finished"));
    EXPECT_THAT(TakeLog("no thread could start for opening a video"), SizeIs(1));
}

TEST_F(Stages, LinksGoThroughTheGateAndClicksAreCounted) {
    Show({{PICTURE}}, "file:///etc/passwd");
    Driver().Press(CALL_TO_ACTION);
    EXPECT_THAT(OpenedUrls(), IsEmpty());
    EXPECT_FALSE(IsLoaded("web-view"));

    Driver().Press("InfoButtonController.OpenPolicy");
    Driver().Press("XPromoState.GoToPrivateURL");
    EXPECT_THAT(OpenedUrls(), ElementsAre("https://parade.example/privacy"));
    Step(2);
    Driver().Press(CLOSE);
    // The refused link still counts as a touch in cell 2,8, while the info and policy presses add
    // none. Both records belong to stage 1, in two partitions.
    EXPECT_THAT(Touches(), ElementsAre("1 0 2,8=1", "1 1 4,0=1"));
}

TEST_F(Stages, TheHeatMapCountsOnlyInsideItsGridAndSaturates) {
    auto& recorder = SceneObject::Create("Recorder").AddComponent<TouchCounterRecorder>();
    recorder.StartHeatMap(true);
    // The right and bottom limits, 540 and 960, are already outside. The last pair fits in no
    // integer, and C++ leaves such a conversion undefined, so the range has to be checked first.
    for (const Vec2& outside : {Vec2(540, 100), Vec2(-1, 500), Vec2(100, 960), Vec2(3e38f, NAN)}) {
        recorder.UpdateCounter(outside.x, outside.y);
    }
    Tap({100, 100});
    // The tap inside the grid leaves it empty as well. Fifty zero bytes encode to 68 characters,
    // the last of them padding.
    EXPECT_EQ(recorder.GetBase64(), std::string(67, 'A') + "=");

    // Here y runs upwards, so 50 lies in the bottom row: cell 9 * 5 + 4 = 49, the last one. Its
    // byte stops at 255 instead of wrapping to 300 - 256 = 44.
    for (int touch = 0; touch < 300; ++touch) recorder.RecordMousePress(500, 50);
    EXPECT_EQ(VNCore::Utils::FromBase64(recorder.GetBase64()), std::string(49, '\0') + '\xFF');
}

}  // namespace
}  // namespace test
