/*
 * Drives rewarded videos through the booted game with simulated ads and checks what reaches the
 * callbacks, the analytics and the backend. A test may set an ad fault first, then boots with its
 * settings, asks for a video, acts as the player and steps time forward. TakeHeard returns the
 * texts heard so far and empties the list, so an expectation covers what happened since the last
 * call. In those texts a capitalised word is the outcome of a request, and the lower-case ones are
 * notices along the way.
 */
#include "ads/ads_manager.h"
#include "ads/ads_test.h"
#include "ads/providers/ads_provider_base.h"
#include "analytics/records/ad_schemas.h"
#include "core/events/core_events.h"
#include "engine/audio/audio_mixer.h"
#include "local_backend/local_backend.h"
#include "settings/sections.h"
#include "support/scene_building.h"

namespace test {
namespace {

using VNAds::Ads::AdsProviderBase;

constexpr const char* WAITING = "RewardAdBlocker";

using RewardVideos = AdsTest;

TEST_F(RewardVideos, AFinishedOnePaysOnceAndItsImpressionReachesTheBackendUnderOneId) {
    BootWith();
    // Read before the video is watched, while the last loaded impression is still the one about to
    // play. The later records are compared with this id.
    const VNCore::Value id = Recorded("ad_impression_loaded", "app_ad_unique_id").back();
    AskForVideo();
    Step(10);
    EXPECT_THAT(TakeHeard(), ElementsAre("started")) << "the reward waits for the close";
    EXPECT_THAT(Look::Now().popups, IsEmpty());
    WatchAd(Driver());
    Step(2);
    EXPECT_THAT(TakeHeard(), ElementsAre("video shown", "shown", "Finished"));
    EXPECT_FALSE(Look::Now().ad);

    EXPECT_THAT(Recorded("ad_impression_early", "app_ad_unique_id"), ElementsAre(id));
    EXPECT_THAT(Recorded("ad_reward", "app_ad_unique_id"), ElementsAre(id, id));
    EXPECT_THAT(Recorded("ad_reward", "app_ad_type"), ElementsAre("shown", "rewarded"));
    EXPECT_THAT(Recorded("ad_reward", "app_ad_context"), testing::Each("Mopub"));
    EXPECT_THAT(Recorded("ad_impression", "app_ad_publisher_revenue"), ElementsAre(0.015f));

    const auto reports = platform::Service<local_backend::LocalBackend>().Received("mopub-impressions");
    ASSERT_THAT(reports, SizeIs(1));
    EXPECT_EQ(reports[0].status / 100, 2);
    EXPECT_EQ(Member(reports[0].args, "client_unique_id"), id);
    EXPECT_THAT(Recorded("ad_impression_early", "app_ad_mopub_json"),
                ElementsAre(Member(reports[0].args, "ildr_response")));

    // Sent straight to the provider when no request is open: the two notices are heard again, but
    // "Skipped" is not.
    AdsProviderBase::OnRewardedVideoAdSkipped();
    EXPECT_THAT(TakeHeard(), ElementsAre("video shown", "shown")) << "a late outcome reaches no callback";
}

TEST_F(RewardVideos, ASkippedOneIsReplacedAndOnlyWatchedOnesCount) {
    BootWith();
    // Puts the count of watched ads one short of the milestone of 5. The skip must leave it at 4;
    // the two watched videos then take it to 5 and 6, and just the first of them reports.
    Vornel::SetInt("custom_firebase_ad", 4);
    AskForVideo();
    SkipVideo(Driver());
    EXPECT_THAT(TakeHeard(), ElementsAre("started", "Skipped", "video shown", "shown"));
    EXPECT_FALSE(Arbor::Ads()->CanShowRewardAd("bonus"));
    EXPECT_THAT(platform::CallLog::Find("AppAnalyticsSdk"), IsEmpty());

    // Each is asked for before it has loaded, so the waiting pop-up has to start it.
    for (int video = 0; video < 2; ++video) {
        AskForVideo();
        WatchAd(Driver());
        EXPECT_THAT(TakeHeard(), ElementsAre("started", "video shown", "shown", "Finished"));
    }
    const auto milestones = platform::CallLog::Find("AppAnalyticsSdk");
    ASSERT_THAT(milestones, SizeIs(1));
    EXPECT_EQ(milestones[0].args.at("name"), "ads_watched_5");
}

TEST_F(RewardVideos, WithNoFillThePlayerIsToldAndSoundAndInputComeBack) {
    SetAdFault("rewardedVideo", "noFill");
    BootWith(R"({"adSettings": {"rewardAdBlockerSettings": {"duration": 5000, "overtimeToKill": 0}}})");
    const auto mixer = engine::Resources::Require<engine::AudioMixer>(engine::AudioMixer::MAIN);
    const auto isAudible = [&] { return mixer->FindGroup("Music")->Gain() > 0; };
    // The pointer goes down here and is not released, so button 0 reading as up means input is
    // blocked, and reading as down again later means the block was lifted.
    PointerDown({5, 5});

    Vornel::ShowRewardAd("bonus", [] { ADD_FAILURE(); });
    // Losing the settings must not upset a wait that is already running. They stay null for the
    // second request below, which is why that one gets no waiting pop-up.
    VNGameSettings::Sections::Current()->adSettings->rewardAdBlockerSettings = nullptr;
    VNCore::Events::CoreEvents::SystemBackPressed.Send();
    // The back button must not close the pop-up. It is still up after 5.9 s, past its duration of
    // 5000 ms, and has given way to the message by 6.9 s.
    Step(5.9);
    EXPECT_THAT(Look::Now().popups, ElementsAre(WAITING));
    EXPECT_FALSE(isAudible() || VNInput::GetMouseButton(0));

    Step(1);
    EXPECT_THAT(Look::Now().popups, ElementsAre("PopUpInfo"));
    EXPECT_TRUE(Look::Now().Shows(Vornel::GetLocalisedText("PopupNoConnection.NoAdToShow")));
    EXPECT_TRUE(isAudible() && VNInput::GetMouseButton(0));
    // ShowRewardAd was called directly with a reward callback alone, so "failed" comes without the
    // capitalised outcome that AskForVideo also hears.
    EXPECT_THAT(TakeHeard(), ElementsAre("started", "failed"));
    EXPECT_THAT(Recorded("no_fill", "app_ad_unit_format"), ElementsAre("reward"));

    AskForVideo();
    EXPECT_THAT(TakeHeard(), ElementsAre("started", "Failed", "failed"))
        << "without the waiting pop-up it ends at once";
}

struct RequestPath {
    const char* fault;
    bool waits;
    void (*player)(drive::Drive&);
    const char* outcome;
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// RequestPath. Without it a failing case would be printed as raw bytes.
void PrintTo(const RequestPath& path, std::ostream* out) {
    *out << path.fault << (path.waits ? " with" : " without") << " the waiting pop-up";
}

void Nobody(drive::Drive& /*driver*/) {}

class EveryRequest : public AdsTest, public testing::WithParamInterface<RequestPath> {};

TEST_P(EveryRequest, EndsWithExactlyOneOutcome) {
    const RequestPath& path = GetParam();
    SetAdFault("rewardedVideo", path.fault);
    BootWith(R"({"adSettings": {"rewardAdBlockerSettings":
        {"enabled": )" +
             std::string(path.waits ? "true" : "false") +
             R"(, "duration": 2000, "retryInterval": 500, "overtimeToKill": 0}}})");
    Step(2);
    TakeHeard();
    AskForVideo();
    path.player(Driver());
    Step(6);

    Texts outcomes = TakeHeard();
    // Keeps the outcomes by their capital first letter: "started", "Failed", "failed" becomes
    // "Failed". Calling front() relies on no text being empty.
    std::erase_if(outcomes, [](const std::string& text) { return !std::isupper(text.front()); });
    EXPECT_THAT(outcomes, ElementsAre(path.outcome));
    EXPECT_FALSE(Look::Now().ad);
    EXPECT_THAT(Look::Now().popups, testing::Not(testing::Contains(WAITING)));
}

INSTANTIATE_TEST_SUITE_P(Paths, EveryRequest,
                         testing::Values(RequestPath{"noFill", false, Nobody, "Failed"},
                                         RequestPath{"noFill", true, Nobody, "Failed"},
                                         RequestPath{"failsToLoad", false, Nobody, "Failed"},
                                         RequestPath{"failsToLoad", true, Nobody, "Failed"},
                                         RequestPath{"failsToPlay", false, Nobody, "Failed"},
                                         RequestPath{"failsToPlay", true, Nobody, "Failed"},
                                         RequestPath{"none", false, SkipVideo, "Skipped"},
                                         RequestPath{"none", true, WatchAd, "Finished"}));

TEST_F(RewardVideos, ASecondRequestTakesOverAndALoadAfterGivingUpEndsIt) {
    SetAdFault("rewardedVideo", "failsToLoad");
    BootWith(R"({"adSettings": {"rewardAdBlockerSettings": {"duration": 1000, "overtimeToKill": 60000}}})");
    AskForVideo();
    AskForVideo();
    // Two seconds are past the wait of 1000 ms but within the overtime of 60000 ms, so the pop-up
    // still stands.
    Step(2);
    EXPECT_THAT(Look::Now().popups, ElementsAre(WAITING));

    // Ads load again from here. As the wait has run out, the late load closes the pop-up and fails
    // the request instead of playing the video.
    SetAdFault("rewardedVideo", "none");
    Step(5);
    EXPECT_THAT(TakeHeard(), ElementsAre("started", "started", "Failed", "failed"));
    EXPECT_THAT(Look::Now().popups, IsEmpty());
    EXPECT_FALSE(Look::Now().ad);
}

TEST_F(RewardVideos, TheWaitAndItsOvertimeTogetherLastNoLongerThanOneWait) {
    SetAdFault("rewardedVideo", "failsToLoad");
    // Added together, the two spans would keep the pop-up for 60 s. It is there at 29 s and gone
    // at 31 s, so the overtime does not lengthen a wait of 30 s.
    BootWith(R"({"adSettings": {"rewardAdBlockerSettings": {"duration": 30000, "overtimeToKill": 30000}}})");
    AskForVideo();
    Step(29);
    EXPECT_THAT(Look::Now().popups, ElementsAre(WAITING));
    Step(2);
    EXPECT_THAT(Look::Now().popups, IsEmpty());
    EXPECT_THAT(TakeHeard(), ElementsAre("started", "Failed", "failed"));
}

TEST_F(RewardVideos, OneThatFailsToPlayIsRetriedUntilTheTimeIsUp) {
    SetAdFault("rewardedVideo", "failsToPlay");
    BootWith(R"({"adSettings": {"rewardAdBlockerSettings":
        {"duration": 2500, "retryInterval": 1000, "overtimeToKill": 60000}}})");
    AskForVideo();
    Step(3);
    EXPECT_THAT(TakeHeard(), ElementsAre("started", "Failed", "failed"));
    // A retry follows every 1000 ms, and a last one is made when the 2500 ms run out, which gives
    // the fourth call.
    EXPECT_EQ(SdkCalls("ShowRewardedVideo"), 4) << "at 0, 1, 2 and 2.5 seconds";
    EXPECT_THAT(Recorded("ad_impression_error", "app_ad_unique_id"), SizeIs(4));

    AskForVideo();
    // This error has an outcome of its own, "FailedNoInternet", and the event carries code and
    // text joined without a separator.
    AdsProviderBase::OnRewardedVideoAdShowFailed(520, "offline");
    EXPECT_THAT(TakeHeard(), ElementsAre("started", "FailedNoInternet", "failed"));
    EXPECT_THAT(NamedEvents("ad_reward_failed").back(), HasSubstr("520offline"));
}

TEST_F(RewardVideos, ATriggerCountsOffers) {
    BootWith();
    Spawn(R"({"components": {"RewardAdOfferedTrigger": {}}})");
    auto& eachTime = Spawn(R"({"components": {"RewardAdOfferedTrigger":
        {"triggerOnStart": false, "triggerOnEnable": true}}})");
    StepFrames();
    // With triggerOnStart off this trigger counts by being enabled, so switching it off and on
    // adds an offer without a new spawn.
    eachTime.SetActive(false);
    eachTime.SetActive(true);
    EXPECT_EQ(Arbor::Analytics()->GetOrJoinEvent<VNAnalytics::Analytics::RewardAdOfferedSchema>().OfferedCount(), 3);
}

TEST_F(RewardVideos, WithoutTheAdsManagerNothingShowsAndOnlyTheReleaseRuns) {
    BootWith();
    ASSERT_TRUE(Arbor::Ads()->CanShowRewardAd("bonus"));
    engine::FindComponent<VNAds::Ads::AdsManager>()->Object().Destroy();
    StepFrames();

    EXPECT_FALSE(Arbor::Ads()->CanShowRewardAd("bonus"));
    AskForVideo();
    int released = 0;
    // The third argument is the release callback. It must run exactly once even though nothing is
    // shown, or a caller waiting for it would hang.
    Vornel::ShowRewardAd("bonus", [] { ADD_FAILURE(); }, [&] { ++released; });
    Step(2);
    EXPECT_EQ(released, 1);
    EXPECT_THAT(TakeHeard(), IsEmpty());
    EXPECT_FALSE(Look::Now().ad);
    EXPECT_THAT(Look::Now().popups, IsEmpty());
}

}  // namespace
}  // namespace test
