#include "ads/ads_test.h"
#include "ads/mediation/mopub_impression_data_wrapper.h"
#include "ads/mediation/mopub_manager.h"
#include "ads/mediation/vornel_mopub.h"
#include "ads/providers/ads_provider_base.h"
#include "local_backend/local_backend.h"
#include "platform/app_config.h"

namespace test {
namespace {

using Mediation = AdsTest;
using Kind = MoPubManager::Notice::Kind;

struct FailingLoads : AdsTest, testing::WithParamInterface<std::pair<std::string, std::string>> {};

TEST_P(FailingLoads, AreRetriedEverMoreSlowlyUntilOneSucceeds) {
    const auto [format, request] = GetParam();
    SetAdFault(format, "failsToLoad");
    Boot();
    // The waits grow after each failure and then level off at 60 seconds.
    EXPECT_THAT(SecondsBetween(request, 6), ElementsAre(0, 5, 15, 35, 60, 60));

    SetAdFault(format, "none");
    Step(1);
    // The ad just loaded is still there to be shown, and the load that follows it fails again. The
    // waits restart at 5 and 15 because the success reset them.
    SetAdFault(format, "failsToLoad");
    if (format == "interstitial") {
        AskForInterstitial();
        WatchAd(Driver());
    } else {
        AskForVideo();
        SkipVideo(Driver());
    }
    EXPECT_THAT(SecondsBetween(request, 2), ElementsAre(5, 15));
}

INSTANTIATE_TEST_SUITE_P(, FailingLoads,
                         testing::Values(std::pair("interstitial", "RequestInterstitial"),
                                         std::pair("rewardedVideo", "RequestRewardedVideo")),
                         [](const auto& test) { return test.param.first; });

TEST_F(Mediation, TheSdkStartsOnceAndGetsKeysThatNoLogShows) {
    // The planted keys share one prefix, so a single text search finds any of them in the log or
    // in a recorded call.
    platform::Service<platform::AppConfig>().Overlay(R"({"ads": {
        "adUnits": {"interstitial": "secret-1", "rewardedVideo": "secret-2", "banner": "secret-3"},
        "networks": {"Mintegral": {"appKey": "secret-4"}}}})",
                                                     "the test");
    // Proves that the overlay was taken up; without this, the later search could pass simply
    // because no key was there to find.
    const auto networks = VornelMoPub::GetMediatedNetworks();
    ASSERT_THAT(networks, SizeIs(17));
    EXPECT_EQ(networks.back().configuration.at("appKey"), "secret-4");

    BootWith();
    Vornel::EnableBannerAds(true);
    AskForVideo();
    WatchAd(Driver());
    Step(6);
    EXPECT_EQ(SdkCalls("Start"), 1);
    EXPECT_EQ(SdkCalls("LoadAdapters"), 3);
    EXPECT_THAT(TakeLog("secret-"), IsEmpty());
    for (const platform::Call& call : platform::CallLog::Take()) {
        for (const auto& [name, argument] : call.args) {
            EXPECT_THAT(testing::PrintToString(argument.Value()), testing::Not(HasSubstr("secret-"))) << call.call;
        }
    }
}

TEST_F(Mediation, LoadTimeLeavesOutPausesAndOnlyTheFirstSoundNoticeCounts) {
    platform::Service<platform::AppConfig>().Overlay(R"({"ads": {"standIn": {"loadSeconds": 100}}})", "the test");
    Boot();
    ASSERT_TRUE(StepUntil([] { return SdkCalls("RequestInterstitial") == 1; }));
    Step(0.5);
    Pause();
    Clock().JumpEpoch(10000);
    Resume();
    Step(0.7);
    // The first four carry no usable impression and must not use up the load. The fifth is
    // recorded, and the sixth comes too late to count.
    for (const char* args : {"", "[]", "[7]", R"(["no impression"])", R"(["{\"network\": \"first\"}"])", R"(["{}"])"}) {
        MoPubManager::EmitVornelIntLoadedEvent(args);
    }
    EXPECT_THAT(Recorded("ad_impression_loaded", "app_ad_network_name"), ElementsAre("first"));
    // The time adds up to 500 ms before the pause and 700 after it; the 10000 ms jump in between
    // is left out.
    EXPECT_NEAR(Recorded("ad_impression_loaded", "app_ad_load_time").at(0).AsNumber().value(), 1200, 50);
}

TEST_F(Mediation, AnAdShownWithoutItsImpressionIsReportedWithoutAnId) {
    platform::Service<platform::AppConfig>().Overlay(R"({"ads": {"standIn": {"loadSeconds": 100}}})", "the test");
    BootWith();
    ASSERT_TRUE(StepUntil([] { return SdkCalls("RequestInterstitial") == 1; }));
    MoPubManager::Receive({Kind::INTERSTITIAL_LOADED, "unit", "", 0});
    AskForInterstitial();
    ASSERT_EQ(SdkCalls("ShowInterstitial"), 1);
    const auto& backend = platform::Service<local_backend::LocalBackend>();
    ASSERT_TRUE(StepUntil([&] { return !backend.Received("mopub-impressions").empty(); }));

    const auto reports = backend.Received("mopub-impressions");
    EXPECT_EQ(reports[0].status / 100, 2);
    // This is the text the wrapper gives before any impression has reached it, here because the
    // loaded notice was sent without one.
    EXPECT_EQ(Member(reports[0].args, "ildr_response"), "empty");
    EXPECT_TRUE(Member(reports[0].args, "client_unique_id").IsNull());
}

TEST_F(Mediation, AResumeWithoutAPauseIsIgnored) {
    VNAds::Ads::MopubImpressionDataWrapper pending;
    pending.StartLoad();
    EXPECT_EQ(pending.GetJsonRepresenation(), "empty");
    Clock().JumpEpoch(300);
    pending.OnApplicationPause(false);
    pending.AdLoaded({});
    EXPECT_EQ(pending.GetLoadDuration(), 300);
    // The text differs from the one before loading, which tells an impression that arrived without
    // data from one that never arrived.
    EXPECT_EQ(pending.GetJsonRepresenation(), "emptyJsonRepresentation");
}

TEST_F(Mediation, ARewardsAmountIsTruncatedAndSaturates) {
    BootWith();
    Texts rewards;
    VNAds::Ads::AdsProviderBase::OnRewardedVideoAdRewardedEvent.Subscribe(
        [&](const VNAds::Ads::AdPlacement& placement) { rewards.push_back(placement.ToString()); });
    // 2.9 is cut to 2, not rounded to 3. 1e20 does not fit a 32-bit integer and must stop at its
    // maximum, 2147483647.
    for (const float amount : {2.9f, 1e20f}) {
        MoPubManager::Receive({Kind::VIDEO_REWARDED, "unit", "coins", amount});
        MoPubManager::Receive({Kind::VIDEO_CLOSED, "unit", "", 0});
    }
    EXPECT_THAT(rewards, ElementsAre("unit : coins : 2", "unit : coins : 2147483647"));
}

}  // namespace
}  // namespace test
