/*
 * Drives the cross-promotion ads through a booted app and checks what a player would meet: the
 * corner slot, the banner, the closable pop-up, the publishing button and the pop-up offered at
 * boot. A test hands its places and ads to BootWith, moves time on with Step or StepFrames, then
 * reads the screen through OnView or Look and the side effects through the platform call log.
 * Overlays and network answers go in before the boot or refetch that is to use them. The restart
 * tests run several app lifetimes with Launch, where what one run stores decides what the next one
 * shows.
 */
#include <gmock/gmock.h>

#include "ads/ad_events.h"
#include "ads/cross_promotion/cross_promotion_test.h"
#include "ads/cross_promotion/ui/cross_promotion_ambient.h"
#include "ads/cross_promotion/ui/cross_promotion_banner.h"
#include "backend/records/cross_promotion.h"
#include "core/audio/audio_access.h"
#include "core/core_access.h"
#include "core/utils/time_utils.h"
#include "drive/drive.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_source.h"
#include "engine/base/time.h"
#include "engine/scene/prefab.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/video/video_player.h"
#include "gameplay_kit/components/small_components.h"
#include "platform/stand_ins/call_log.h"
#include "support/market.h"
#include "support/settings_overlay.h"

using namespace engine;
using namespace testing;
using namespace VNCrossPromotion::UI;
using drive::Look;
using VNAds::Ads::AdEvents;
using VNCore::Arbor;
using VNCore::Utils::TimeUtils;

namespace {

constexpr auto POP_UP = "CrossPromotionInterstitialPopup";
constexpr auto PRESS_SLOT = "CrossPromotionAmbient.PressedButton";
constexpr auto CLOSE = "CrossPromotionInterstitialPopup.PressedX";

using Parameters = platform::CallArgument::TextTable;

// An event logged without parameters yields an empty table instead of being skipped, so the size
// of the result equals the number of times the event was logged.
std::vector<Parameters> EventsNamed(const std::string& name) {
    std::vector<Parameters> found;
    for (const platform::Call& call : platform::CallLog::Find("AppEventsSdk", "LogAppEvent")) {
        if (call.args.at("name") != platform::CallArgument(name)) continue;
        found.push_back(call.args.contains("parameters") ? call.args.at("parameters").As<Parameters>() : Parameters());
    }
    return found;
}

std::vector<std::string> OpenedUrls() {
    std::vector<std::string> urls;
    for (const auto& call : platform::CallLog::Find("UrlOpener")) urls.push_back(call.args.at("url").As<std::string>());
    return urls;
}

class CrossPromotionViews : public test::CrossPromotionTest {
protected:
    static Transform& CoreCanvas() { return Arbor::Core()->GetCanvas()->GetTransform(); }

    void AddSlot() {
        SceneObject::Create("Corner", &CoreCanvas(), SceneObject::Kind::RECTANGLE)
            .AddComponent<VNGameplay::TryShowAmbientAd>();
        StepFrames(10);
    }

    /// The name of the ad on view, with "video" or "picture"; else "hidden".
    static std::string OnView() {
        // A video counts only while it plays and its texture is the one on the image; a player
        // running behind a backup picture is reported as a picture. No view and a view without an
        // image both read as hidden.
        const auto* view = FindComponent<CrossPromotion>();
        const auto* image = view ? view->Object().GetComponentInChildren<RawImage>() : nullptr;
        if (!image) return "hidden";
        const auto* player = view->Object().GetComponent<VideoPlayer>();
        const bool isVideo = player && player->IsPlaying() && player->GetTexture() == image->GetTexture();
        return view->GetCurrentAdAnalyticName() + (isVideo ? " video" : " picture");
    }

    /// What is on view after half an interval, and then after each whole one.
    std::vector<std::string> Watch(int looks, double interval) {
        // Looking in the middle of an interval keeps the samples away from the moments when ads
        // change. Watch(4, 6) looks at 3, 9, 15 and 21 seconds and returns at 24.
        std::vector<std::string> seen;
        for (int look = 0; look < looks; ++look) {
            Step(interval / 2);
            seen.push_back(OnView());
            Step(interval / 2);
        }
        return seen;
    }
};

TEST_F(CrossPromotionViews, TheSlotPlaysEachVideoOnceMoreThanItsLoopCountAndThenHides) {
    ServeVideos();
    BootWith({{"Ambient", {{"a", {{"loop_count", 1}}}, {"b"}}}});
    AddSlot();
    const auto& image = *FindComponent<CrossPromotion>()->Object().GetComponentInChildren<RawImage>();
    EXPECT_THAT(image.GetColour().a, AllOf(Gt(0), Lt(0.5)));
    // With loop_count 1, a fills the looks at 3 and 9 seconds, two plays. The ad b sets no count
    // and plays once, seen at 15; by 21 the list is used up.
    EXPECT_THAT(Watch(4, 6), ElementsAre("a video", "a video", "b video", "hidden"));
}

TEST_F(CrossPromotionViews, PicturesStandInForVideosThatFailAndEmptyAdsArePauses) {
    test::OverlaySettings(R"({"crossPromotionGlobalSettings": {"imageBackupDisplayTime": 4000}})");
    Network().On("v/missing", 404, "");
    Network().On("v/damaged", 200, "no film");
    BootWith({{"Ambient",
               {{"missing"}, {"damaged", {{"timer_ms", 2000}}}, {"rest", {{"status", "empty"}, {"timer_ms", 2000}}}},
               {{"loopList", true}}}});
    AddSlot();
    EXPECT_GT(PixelAt(270, 500).r - PixelAt(270, 500).g, 0.9);
    // The looks fall at 1, 3, 5, 7 and 9 seconds. The missing ad has no timer and takes the 4000
    // ms backup time (0 to 4), the damaged one its own 2000 ms (4 to 6), the empty one hides the
    // slot (6 to 8), and loopList brings missing back at 8.
    EXPECT_THAT(Watch(5, 2),
                ElementsAre("missing picture", "missing picture", "damaged picture", "hidden", "missing picture"));

    // Ten seconds have passed, so the press lands in the second showing of missing (8 to 12), and
    // both the address and the event must name that ad.
    Driver().Press(PRESS_SLOT);
    EXPECT_THAT(OpenedUrls(), ElementsAre("https://store.test/missing"));
    EXPECT_THAT(EventsNamed("ambient_video_clicked"),
                ElementsAre(Parameters{{"name", "missing"}, {"location", "demo_loc"}}));
}

// With no time of their own, a pause and a picture would take a frame each, and a looping list would never rest.
TEST_F(CrossPromotionViews, AnAdWithoutATimeStillShowsForASecond) {
    test::OverlaySettings(R"({"crossPromotionGlobalSettings": {"imageBackupDisplayTime": 0}})");
    Network().On("v/", 404, "");
    BootWith({{"Ambient",
               {{"a", {{"timer_ms", 0}}}, {"rest", {{"status", "empty"}, {"timer_ms", -1}}}},
               {{"loopList", true}}}});
    AddSlot();
    int changes = 0;
    std::string last = OnView();
    for (int frame = 0; frame < 600; ++frame) {
        StepFrames(1);
        if (const std::string now = OnView(); now != std::exchange(last, now)) ++changes;
    }
    // A change on each frame would give hundreds in 600 frames. The upper bound rules that out,
    // and the lower one shows that the list still moves on.
    EXPECT_THAT(changes, AllOf(Ge(2), Le(10)));
}

TEST_F(CrossPromotionViews, ASlotThatCouldNotStartPlaysWhenItIsNextSwitchedOn) {
    BootWith({{"Ambient", {{"a"}}, {{"timeBefore", 20'000}}}});
    AddSlot();
    EXPECT_EQ(OnView(), "hidden");
    auto& slot = *FindComponent<CrossPromotionAmbient>();
    slot.PressedButton();
    EXPECT_THAT(OpenedUrls(), IsEmpty());

    // The 20000 ms of timeBefore run out while the slot is off; being switched on is what makes it
    // look for an ad again.
    slot.Object().SetActive(false);
    Step(20);
    slot.Object().SetActive(true);
    StepFrames(10);
    EXPECT_EQ(OnView(), "a picture");
}

TEST_F(CrossPromotionViews, AVideoIsSilentWhileAnotherAdShowsOrSoundIsOff) {
    ServeVideos();
    BootWith({{"Ambient", {{"a"}}}});
    AddSlot();
    const auto* sound = FindComponent<CrossPromotion>()->Object().GetComponent<AudioSource>();
    ASSERT_TRUE(sound);
    AdEvents::SendAdStartedShowEvent();
    EXPECT_TRUE(sound->Mute());
    AdEvents::SendAdShownEvent("elsewhere");
    EXPECT_FALSE(sound->Mute());

    AdEvents::SendAdStartedShowEvent();
    // A failed show has to lift the mute just as a shown one does, or an ad that never appeared
    // would leave this video silent.
    AdEvents::SendAdFailedShowEvent();
    EXPECT_FALSE(sound->Mute()) << "the other ad never came";

    EXPECT_GT(sound->Output()->Gain(), 0);
    VNCore::Arbor::Audio()->SetSFXEnabled(false);
    EXPECT_EQ(sound->Output()->Gain(), 0);
}

TEST_F(CrossPromotionViews, ABannerReportsOnceAndLeaves) {
    BootWith({{"Banner",
               {{"a", {{"timer_ms", 1000}, {"actioned_url", "file:///etc/passwd"}}},
                {"slow", {{"backup_image_url", "slow.png"}}}}}});
    std::string reports;
    const auto show = [&] {
        Display().ShowCrossPromotionBanner([&] { reports += "played "; }, [&] { reports += "failed "; });
    };

    show();
    Driver().Press("CrossPromotionBanner.PressedButton");
    EXPECT_THAT(OpenedUrls(), IsEmpty());
    EXPECT_THAT(EventsNamed("vornel_banner_clicked"), ElementsAre(Parameters{{"name", "a"}}));
    Step(1.5);
    show();
    // MaxWaitTime is in seconds. Waiting one second longer makes the banner give up on the picture
    // that has not arrived and run the failed callback.
    Step(static_cast<double>(Manager().MaxWaitTime()) + 1);
    // The list has run out.
    show();
    Step(1);
    EXPECT_EQ(reports, "played failed played ");
    EXPECT_FALSE(FindComponent<CrossPromotionBanner>());
}

TEST_F(CrossPromotionViews, ThePopUpCountsDownInRealTimeBeforeItCanBeClosed) {
    BootWith({{"Interstitial", {{"a"}}, {{"delayBeforeClose", 2500}}}});
    struct : Tracked {
        std::vector<std::string> locations;
    } listener;
    AdEvents::CrossPromotionAdShown.Subscribe(&listener,
                                              [&](const std::string& at) { listener.locations.push_back(at); });
    bool finished = false;
    Time::SetScale(0);
    Display().ShowCrossPromotionInterstitial([&] { finished = true; }, "test");

    // The label rounds the remaining time up. Of the 2500 ms, 2.1, 1.1 and 0.1 seconds are left at
    // 0.4, 1.4 and 2.4 seconds, shown as 3, 2 and 1. At 3.4 the delay is over and the pop-up can
    // be closed.
    Step(0.4);
    for (const char* seconds : {"3", "2", "1"}) {
        EXPECT_THAT(Look::Now().texts, Contains(seconds));
        EXPECT_FALSE(Look::Now().FindControl(CLOSE));
        Step(1);
    }
    EXPECT_EQ(OnView(), "a picture");
    Driver().Press(CLOSE, 0.2);
    Step(1);

    EXPECT_TRUE(finished);
    // The event carries the kind of place, whereas the analytics below carry the location that the
    // caller passed in.
    EXPECT_THAT(listener.locations, ElementsAre("Interstitial"));
    for (const char* event : {"vornel_intersitial_displayed", "vornel_intersitial_closed"}) {
        EXPECT_THAT(EventsNamed(event), ElementsAre(Parameters{{"name", "a"}, {"location", "test"}}));
    }
}

TEST_F(CrossPromotionViews, ThePopUpClosesWhenPressedOrWithNothingToShow) {
    BootWith({{"Boot", {{"a"}}}});
    EXPECT_FALSE(Display().ShowCrossPromotionInterstitial({}, "test"));

    Refetch({{"Interstitial", {{"a"}, {"bare", {{"backup_image_url", ""}}}}}});
    Display().ShowCrossPromotionInterstitial({}, "test");
    Driver().Press("CrossPromotionInterstitialPopup.PressedAdd");
    EXPECT_THAT(OpenedUrls(), ElementsAre("https://store.test/a"));
    // A label tells why the pop-up opened before it must be gone by now; the call at the end of
    // the round opens the next. That call returns true even with no ads left, so true does not
    // promise that an ad will be seen.
    for (const char* why : {"pressed", "no picture", "no ads left"}) {
        Step(2);
        EXPECT_FALSE(Look::Now().HasPopUp(POP_UP)) << why;
        EXPECT_TRUE(Display().ShowCrossPromotionInterstitial({}, "test"));
    }
}

TEST_F(CrossPromotionViews, ThePublishingButtonFollowsTheSettings) {
    constexpr auto PRESS = "PublishButton.OnPublishPressed";
    test::OverlaySettings(
        R"({"links": {"publishingLink": "https://games.test/", "publishingBannerURI": "i/all.png"}})");
    BootWith({});
    const auto prefab = Resources::Require<Prefab>("Prefabs/CrossPromotion/PublishButton");
    const SceneObject& button = prefab->Instantiate(&CoreCanvas());
    Step(0.2);
    EXPECT_TRUE(button.GetComponentInChildren<RawImage>()->GetTexture());
    Driver().Press(PRESS);
    EXPECT_THAT(OpenedUrls(), ElementsAre("https://games.test/"));
    EXPECT_THAT(EventsNamed("settings_publish_pressed"), SizeIs(1));

    // Takes effect for a button made afterwards, which switches itself off; the one already on
    // screen stays as it was.
    test::OverlaySettings(R"({"links": null})");
    Step(1);
    Refetch({});
    const SceneObject& later = prefab->Instantiate(&CoreCanvas());
    Step(0.2);
    EXPECT_FALSE(later.IsActiveSelf());
    EXPECT_TRUE(button.IsActiveSelf());
}

class CrossPromotionRestarts : public CrossPromotionViews {
protected:
    // Keeps the fixture from starting the app by itself, so that each run begins and ends inside a
    // Launch call.
    CrossPromotionRestarts() { m_setup.startAtOnce = false; }
};

TEST_F(CrossPromotionRestarts, ThePopUpOpensOnTheStartsThatTheBootRuleNamesAndEachVideoIsFetchedOnce) {
    // The first start has no cached answer to go by.
    const std::string_view expected = "--Y--Y";
    // Start 1 is the one boot that must pass before the first pop-up, which comes at start 2.
    // Starts 3 and 4 are the two boots between, so the next pop-up comes at start 5.
    for (std::size_t start = 0; start < expected.size(); ++start) {
        SCOPED_TRACE(start);
        Launch([&] {
            ServeVideos();
            BootWith({{"Boot", {{"rule", {{"video_url", ""}}}}, {{"bootsBeforeFirst", 1}, {"bootsBetween", 2}}},
                      {"Interstitial", {{"a"}}, {{"loopList", true}}}});
            EXPECT_EQ(OnView(), expected[start] == 'Y' ? "a video" : "hidden");
            // The boot has already settled the matter for this run, whether or not it opened the
            // pop-up, so asking again is refused.
            EXPECT_FALSE(Arbor::CrossPromotion()->TryShowCrossPromotionBootInterstitial());
            EXPECT_THAT(Network().Sent("cdn.test/v/"), SizeIs(start == 0 ? 1 : 0));
        });
    }
}

TEST_F(CrossPromotionRestarts, BeingOfflineOrOwningNoAdsLeavesTheBootPopUpUndecided) {
    const std::vector<Place> places{{"Boot", {{"a"}}}, {"Interstitial", {{"a"}}, {{"loopList", true}}}};
    const auto tryAgain = [] { return Arbor::CrossPromotion()->TryShowCrossPromotionBootInterstitial(); };
    Launch([&] { BootWith(places); });
    Launch([&] {
        // Being offline does not use up the decision: the same run can still open the pop-up once
        // the network is back.
        SetReachable(false);
        BootWith(places);
        EXPECT_FALSE(Look::Now().HasPopUp(POP_UP));
        SetReachable(true);
        EXPECT_TRUE(tryAgain());
        Step(2);
        test::BuyNoAds();
        Step(2);
    });
    Launch([&] {
        BootWith(places);
        EXPECT_FALSE(Look::Now().HasPopUp(POP_UP));
        test::OverlaySettings(R"({"crossPromotionGlobalSettings": {"noAdsGivesBootAds": true}})");
        Refetch(places);
        EXPECT_TRUE(tryAgain());
    });
}

TEST_F(CrossPromotionRestarts, BootPopUpNeverCoversAnotherPopUpAndGivesUpForTheRun) {
    const std::vector<Place> places{{"Boot", {{"a"}}}, {"Interstitial", {{"a"}}, {{"loopList", true}}}};
    Launch([&] { BootWith(places); });
    Launch([&] {
        SetReachable(false);
        BootWith(places);
        Arbor::Core()->ShowPopUpInfo();
        SetReachable(true);
        // Unlike being offline, finding another pop-up open is final for this run: the try fails
        // now and fails again after that pop-up is closed.
        EXPECT_FALSE(Arbor::CrossPromotion()->TryShowCrossPromotionBootInterstitial());
        EXPECT_FALSE(Look::Now().HasPopUp(POP_UP));
        Driver().Press("PopUpInfo.OnClosedPopUpPressed");
        Step(1);
        EXPECT_FALSE(Arbor::CrossPromotion()->TryShowCrossPromotionBootInterstitial());
    });
}

TEST_F(CrossPromotionRestarts, TheSlotGoesOnWhereItLeftOffAndStartsOverTheNextDay) {
    // The launch is at noon.
    const std::pair<int, const char*> starts[] = {
        {0, "a picture"}, {13, "a picture"}, {35, "b picture"}, {37, "a picture"}};
    // Counted from noon, 13 hours later is 01:00 the next day, so the list starts over with a. At
    // 35 hours it is 23:00 on that same day and the slot goes on with b; at 37 it is 01:00 again
    // and a returns.
    for (const auto& [hoursLater, firstOnView] : starts) {
        m_setup.epochMilliseconds = LAUNCH_EPOCH + hoursLater * TimeUtils::HOUR;
        Launch([&] {
            BootWith({{"Ambient", {{"a"}, {"b"}, {"c"}}, {}, {{"daily_reset", true}}}});
            AddSlot();
            EXPECT_EQ(OnView(), firstOnView) << hoursLater << " hours later";
        });
    }
}

}  // namespace
