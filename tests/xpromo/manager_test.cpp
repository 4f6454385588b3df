/*
 * Tests how campaigns from a served catalogue become ads, first through an XPromoManager built by
 * the test and then through the ad systems that weigh it against the ad provider. The Campaigns
 * fixture boots the app once, puts the test's campaigns in the catalogue and builds a manager that
 * fetches them. Its tests read the selection from the manager's hash table and the shows from the
 * recorded events. The tests on XPromoTest request videos and interstitials instead, and check
 * what the requester hears. Settings are applied at boot, so they have to be right in the first
 * Fetch of a test.
 */
#include "ads/xpromo/xpromo_events.h"
#include "ads/xpromo/xpromo_manager.h"
#include "backend/server_access.h"
#include "core/core_access.h"
#include "local_backend/local_backend.h"
#include "platform/app_config.h"
#include "platform/desktop/machine.h"
#include "platform/plug_ins/plug_ins.h"
#include "xpromo/xpromo_test.h"

namespace test {
namespace {

using testing::AllOf;
using testing::Gt;
using testing::IsEmpty;
using testing::Lt;
using testing::SizeIs;
using VNCore::Table;
using VNXPromo::Events::XPromoEvents;
using VNXPromo::XPromoAds::XPromoManager;
using AdType = XPromoManager::AdType;

/// With a manager of the test's own, which no ad system asks.
struct Campaigns : XPromoTest {
    void Fetch(const std::vector<Campaign>& campaigns, std::string_view settings = "{}") {
        // The first call boots with an empty catalogue, which leaves the ad systems' own manager
        // nothing to show. Later calls ignore their settings, but serve the new campaigns and
        // replace the manager, much like a restart that keeps the stored state.
        if (!Arbor::Core()) BootServing({}, settings);
        Serve(campaigns);
        m_manager = std::make_unique<XPromoManager>(Arbor::Server()->GetServer());
        Step(2);
    }

    /// The name of the selected reward ad, or "".
    std::string Selected() const {
        // A key reads "REWARD - high"; cutting off the nine characters of the prefix leaves
        // "high".
        constexpr std::string_view PREFIX = "REWARD - ";
        const Table table = m_manager->GenerateHashTable();
        for (const auto& [key, ad] : *table.Get("selected ads").As<Table>()) {
            if (key.starts_with(PREFIX)) return key.substr(PREFIX.size());
        }
        return "";
    }

    /// Shows the selected reward ad in simulation mode, and gives its name.
    std::string Simulate() {
        // The name is read first, since the show uses up the slot and another ad may then be
        // selected. If no ad is ready afterwards, three frames give the next one time to load.
        std::string name = Selected();
        m_manager->ShowRewardAd("id", false, {});
        if (!m_manager->IsRewardAdAvailable()) StepFrames(3);
        return name;
    }

    // With a reset time of 0 a testing ad can be selected again right after its show.
    static constexpr auto SIMULATED = R"({"xPromoSettings": {"simulationMode": true, "testingAdsResetTime": 0}})";
    std::unique_ptr<XPromoManager> m_manager;
};

TEST_F(Campaigns, OrderedOnesRunOutInTheOrderOfTheirBids) {
    // "off" has the highest bid, but its type keeps it out. That leaves both slots of "high" at
    // bid 2, then "low" at bid 1, then nothing.
    Fetch({{.name = "low", .bid = 1},
           {.name = "off", .type = "paused", .bid = 9},
           {.name = "high", .bid = 2, .slots = 2}},
          SIMULATED);
    EXPECT_THAT((Texts{Simulate(), Simulate(), Simulate(), Selected()}), ElementsAre("high", "high", "low", ""));
    // The campaign's index starts again at 0 for "low", while the impressions count below runs on
    // across campaigns.
    EXPECT_THAT(Recorded("xpromo_impression", "app_campaign_impression_index"), ElementsAre(0, 1, 0));
    EXPECT_THAT(Recorded("xpromo_impression", "app_ad_impressions_count"), ElementsAre(1, 2, 3));
    EXPECT_THAT(Recorded("xpromo_impression", "app_ad_simulation"), testing::Each(true));
    // Simulation records the impression but puts no ad on the screen.
    EXPECT_FALSE(CanPress(CALL_TO_ACTION));
}

// The bounds on chance in these two lie six standard deviations out.
TEST_F(Campaigns, ATestingAdTakesItsShareFromAnOrderedOne) {
    constexpr int DRAWS = 100;
    // One slot more than there are draws, so the ordered ad cannot run out even if it wins all
    // 100.
    Fetch({{.name = "ordered", .bid = 1, .slots = DRAWS + 1},
           {.name = "test", .type = "boost", .bid = 2, .probability = 0.5f}},
          SIMULATED);
    int tests = 0;
    for (int draw = 0; draw < DRAWS; ++draw) tests += Simulate() == "test";
    // The mean is 100 * 0.5 = 50 and the deviation is sqrt(100 * 0.5 * 0.5) = 5, so six deviations
    // reach from 20 to 80.
    EXPECT_THAT(tests, AllOf(Gt(20), Lt(80)));
}

TEST_F(Campaigns, TestingAdsAloneAreAlwaysSelectedAndPassTheGateByChance) {
    Fetch(
        {{.name = "a", .type = "testing", .probability = 0.1f}, {.name = "b", .type = "testing", .probability = 0.3f}});
    int passes = 0;
    for (int draw = 0; draw < 10'000; ++draw) passes += m_manager->CanDisplayAd(AdType::REWARD, 1);
    // The two probabilities add up: 0.1 + 0.3 = 0.4, or 4000 passes. The deviation is sqrt(10,000
    // * 0.4 * 0.6), about 49, and six of them make about 300.
    EXPECT_THAT(passes, AllOf(Gt(3700), Lt(4300)));
}

TEST_F(Campaigns, ATestingCampaignKeepsItsPlaceAndRestsEachSlot) {
    const Campaign rotating{.type = "testing", .probability = 1, .slots = 2};
    Fetch({rotating}, R"({"xPromoSettings": {"simulationMode": true, "testingAdsResetTime": 60}})");
    Simulate();
    // The campaign's place is stored outside the manager, so the new one goes on with slot 1.
    // After that show both slots are resting and nothing can be selected.
    Fetch({rotating});
    Simulate();
    EXPECT_EQ(Selected(), "");

    Step(60);
    // A stored place of 7 lies beyond the two slots, and the campaign has to start again at 0.
    // Taking the remainder would give 7 % 2 = 1 instead.
    Arbor::Core()->SetInt("campaign_index_", 7, "one");
    Fetch({rotating});
    Simulate();
    EXPECT_THAT(Recorded("xpromo_impression", "app_campaign_impression_index"), ElementsAre(0, 1, 0));
}

TEST_F(Campaigns, AnAdThatCannotLoadGivesWayToTheNext) {
    // Has to come before Fetch, which boots the app.
    platform::Provide(std::make_shared<platform::PlugIns>(DataFolder()));
    // "missing" and "gif" have a good first stage and a bad second one: a single failing stage
    // drops the whole ad. With the bids from 5 down to 2 gone, "good" is left with the default of
    // 1.
    Fetch({{.name = "missing", .stages = {{PICTURE}, {"nowhere.png"}}, .bid = 5},
           {.name = "gif", .stages = {{PICTURE}, {AddContent("a.gif", "GIF89a")}}, .bid = 4},
           {.name = "video", .stages = {{VIDEO}}, .bid = 3},
           {.name = "page", .stages = {{"xpromo/donut-drop.html"}}, .bid = 2},
           {.name = "good", .stages = {{CARD, 1000}}}});
    EXPECT_EQ(Selected(), "good");

    m_manager->ShowRewardAd("id", false, {});
    EXPECT_EQ(m_manager->GetDisplayingRewardAdId(), "id");
    StepFrames(2);
    // The card holds its close button back for 1000 ms, far longer than two frames. The first
    // stages of "missing" and "gif" have no such timer.
    EXPECT_FALSE(CanPress(CLOSE)) << "a stage of an earlier ad is showing";
    Driver().Press(CLOSE);
    EXPECT_EQ(m_manager->GetDisplayingRewardAdId(), std::nullopt);
}

TEST_F(Campaigns, ACreativeWithoutStagesOrWithTooManyIsPassedOver) {
    std::vector<Stage> many;
    for (int stage = 0; stage < 2000; ++stage) many.push_back({fmt::format("xpromo/many-{}.png", stage)});
    Fetch({{.name = "none", .stages = {}, .bid = 5}, {.name = "many", .stages = many, .bid = 4}, {.name = "good"}});
    EXPECT_EQ(Selected(), "good");
    // The long creative is turned down before a download of any of its stages starts.
    EXPECT_THAT(Network().Sent("xpromo/many-"), IsEmpty());
    EXPECT_THAT(TakeLog("is passed over"), SizeIs(2));
}

TEST_F(Campaigns, RefusalsSayWhy) {
    Texts failures;
    XPromoEvents::OnRewardAdShowFailedEvent.Subscribe(
        [&](int code, const std::string& message) { failures.push_back(fmt::format("{} {}", code, message)); });
    // The inner braces make one campaign with default values. The memory setting keeps it from
    // being selected.
    Fetch({{}}, R"({"xPromoSettings": {"systemMemorySize": 4097, "rewardNoFillAllowed": false}})");
    EXPECT_EQ(Selected(), "");

    // The second argument marks a no-fill show, which the setting forbids. The plain show after it
    // fails for want of an ad, and neither counts as an impression.
    m_manager->ShowRewardAd("id", true, {});
    m_manager->ShowRewardAd("id", false, {});
    EXPECT_THAT(failures, ElementsAre("2 REWARD no fill ads are not allowed.",
                                      "1 No REWARD ad is loaded. This shouldn't happen."));
    EXPECT_EQ(m_manager->GetImpressionsCount(), 0);
}

TEST_F(XPromoTest, ALowerBidLeavesThePlaceToTheProviderUnlessThatHasNoAd) {
    // This bid loses to the provider's video, while 0.016 wins in stages_test.cpp.
    BootServing({{.bid = 0.014f}});
    // Set after the boot, when the provider's first video is already loaded, so the fault hits the
    // load after it. The first request is still filled by the provider and the second is not.
    SetAdFault("rewardedVideo", "noFill");
    AskForVideo();
    WatchAd(Driver());
    Step(1);
    EXPECT_THAT(Records("xpromo_impression"), IsEmpty());

    AskForVideo();
    Driver().Press(CLOSE);
    EXPECT_THAT(Outcomes(), ElementsAre("Finished", "Finished"));
    EXPECT_THAT(Recorded("xpromo_impression", "app_ad_no_fill"), ElementsAre(true));
}

TEST_F(XPromoTest, AnInterstitialTakesOverTheIdOfTheAdThatItOutbidsAndStartsTheCoolDown) {
    // With two slots, the refusal at the end comes from the cool-down of 60 s and not from a lack
    // of ads.
    BootServing({{.adType = "int", .slots = 2}}, R"({"adSettings": {"interstitialGlobalCoolDown": 60000}})");
    // Read before the show, so that it is the id of the provider's ad that is about to be outbid.
    const VNCore::Value outbid = Recorded("ad_impression_loaded", "app_ad_unique_id").front();
    AskForInterstitial();
    Step(1);
    EXPECT_THAT(TakeHeard(), ElementsAre("started"));
    EXPECT_THAT(Look::Now().popups, IsEmpty());

    Driver().Press(CLOSE);
    EXPECT_THAT(TakeHeard(), ElementsAre("callback", "interstitial shown", "shown"));
    EXPECT_EQ(SdkCalls("ShowInterstitial"), 0u);
    EXPECT_EQ(Vornel::GetInt("interstitials_watched", 0), 1);
    EXPECT_THAT(Recorded("ad_interstitial", "app_ad_unique_id"), ElementsAre(outbid, outbid));
    EXPECT_THAT(Recorded("ad_interstitial", "app_ad_context"), ElementsAre("Vornel", "Vornel"));

    // Still within the cool-down: the requester gets its callback, but no ad starts.
    AskForInterstitial();
    EXPECT_THAT(TakeHeard(), ElementsAre("callback"));
}

TEST_F(XPromoTest, ASimulatedAdIsRecordedAndTheProvidersShowsAllTheSame) {
    BootServing({{.name = "one", .adType = "int"}, {.name = "two", .adType = "rv", .stages = {{CARD}}}},
                R"({"xPromoSettings": {"simulationMode": true}})");
    AskForInterstitial();
    EXPECT_THAT(TakeHeard(), ElementsAre("started"));
    WatchAd(Driver());
    EXPECT_THAT(TakeHeard(), ElementsAre("callback", "interstitial shown", "shown"));
    EXPECT_EQ(Vornel::GetInt("interstitials_watched", 0), 1);

    AskForVideo();
    SkipVideo(Driver());
    EXPECT_THAT(Outcomes(), ElementsAre("Skipped")) << "the simulated reward pays nothing";
    EXPECT_THAT(Recorded("xpromo_impression", "app_ad_simulation"), ElementsAre(true, true));
}

TEST_F(XPromoTest, AnAdWaitsUntilThePlayerHasEarnedItsMinimum) {
    // The default bid of 1 would win at once, so it is the minimum that holds the ad back. Two
    // videos of the provider have to be watched first, which leaves one impression for the third
    // request.
    BootServing({{.minLtv = 0.02f}});
    for (int video = 0; video < 2; ++video) {
        AskForVideo();
        WatchAd(Driver());
        Step(1);
    }
    AskForVideo();
    Driver().Press(CLOSE);
    EXPECT_THAT(Recorded("xpromo_impression", "app_user_ltv"), SizeIs(1));
}

TEST_F(XPromoTest, AFailedDownloadOfAnotherTypeDoesNotCostTheReward) {
    Serve({{}, {.name = "late", .adType = "int", .stages = {{"late.png"}}}});
    // Answers the reward ad's picture, while late.png stays pending until the test fails it.
    Network().On("sheep", 200, engine::Resources::ReadFile("Content/xpromo/sheep-stack")->bytes);
    platform::Service<platform::AppConfig>().Overlay(R"({"backend": {"contentUrl": "https://content.test/"}})", "test");
    BootWith();
    Step(1);

    AskForVideo();
    // The failure arrives while the reward ad is on the screen.
    Network().Pending("late.png").at(0).Fail();
    Step(0.5);
    Driver().Press(CLOSE);
    EXPECT_THAT(Outcomes(), ElementsAre("Finished"));
}

TEST_F(XPromoTest, TheDefaultCampaignsAreCachedWithoutLoadingAPlugIn) {
    const std::string catalogue = *Disk().Read(platform::Machine::FindAssetsFolder() + "/Configs/XPromoCatalogue.json");
    // Puts the shipped catalogue under the same name that Serve uses for a test's own.
    engine::Resources::Add("Configs/XPromoCatalogue.json", catalogue);
    BootWith();
    Step(2);
    EXPECT_TRUE(Arbor::Core()->IsResourceCached(VIDEO));
    // Caching the video must not load its plug-in; that is left until a video stage is shown.
    EXPECT_FALSE(IsLoaded("video"));
    EXPECT_FALSE(IsLoaded("web-view"));

    auto& backend = platform::Service<local_backend::LocalBackend>();
    EXPECT_THAT(backend.Received("xpromo/query").at(0).args, HasSubstr(R"("vornel_sdk_version":"4.7.1")"));
    const auto status = [&](const std::string& path) { return backend.Handle({.url = "https://host/" + path}).status; };
    EXPECT_EQ(status("content/xpromo/donut-drop.html"), 200);
    EXPECT_EQ(status("content/xpromo/donut-drop.png"), 404);
    // The path climbs out of the content folder, and is answered like a missing file.
    EXPECT_EQ(status("content/../Configs/App.json"), 404);
}

}  // namespace
}  // namespace test
