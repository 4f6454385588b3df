/*
 * Checks when banners are requested, where they appear and what stops them. Tests switch banners
 * through Vornel, step the clock, then look at the screen for a banner and at the call log for
 * requests. The last suite delays the SDK's start, to see whether a request held back until then
 * still respects what has changed meanwhile.
 */
#include "ads/ads_manager.h"
#include "ads/ads_test.h"
#include "economy/market_access.h"
#include "economy/market_events.h"

namespace test {
namespace {

constexpr const char* REQUEST = "RequestBanner";

struct Banners : AdsTest {
    static std::optional<float> BannerY() {
        const Look look = Look::Now();
        const Look::Control* banner = look.FindControl("StandInAd.Click");
        // Also empty while look.ad is set, so a banner counts only when no ad is open.
        return banner && !look.ad ? std::optional(banner->y) : std::nullopt;
    }

    static void AddNoAdsItem(int count) {
        const auto& items = Arbor::Market()->Deprecated();
        items.DoInventoryTransaction(items.GetInventoryItemWithClientID("no_ads"), count);
        // Sent after the transaction, so that listeners find the changed inventory.
        VNMarket::Events::MarketEvents::SendInventoryFetchedEvent();
    }
};

TEST_F(Banners, TheFirstWaitsForFiveSecondsAndForAnyAdAndLaterOnesComeAtOnce) {
    BootWith();
    Vornel::EnableBannerAds(true);
    AskForInterstitial();
    Step(8);
    // Eight seconds are more than the five a first banner waits, so it is the open interstitial
    // that still holds it back.
    EXPECT_EQ(SdkCalls(REQUEST), 0);
    WatchAd(Driver());
    Step(0.5);
    // An empty optional is less than any number, so this fails without a banner too.
    EXPECT_GT(BannerY(), 870);
    EXPECT_THAT(Recorded("ad_impression", "app_ad_unit_format"), ElementsAre("Interstitial", "Banner"));

    Vornel::EnableBannerAds(false);
    EXPECT_FALSE(BannerY());
    engine::FindComponent<VNAds::Ads::AdsManager>()->SetBannerPosition(VNAds::Ads::BannerPosition::TOP);
    Vornel::EnableBannerAds(true);
    // The repeated call must not ask again: the count of 2 below is one request for each time
    // banners were switched on.
    Vornel::EnableBannerAds(true);
    Step(0.5);
    EXPECT_LT(BannerY().value(), 90);
    EXPECT_EQ(SdkCalls(REQUEST), 2);

    Driver().Press("StandInAd.Click");
    WatchAd(Driver());
    EXPECT_THAT(Recorded("ad_banner", "app_ad_type"), ElementsAre("clicked", "shown", "closed"));
    // The ad opened by the click has closed, and one more banner has been requested.
    EXPECT_EQ(SdkCalls(REQUEST), 3);
}

TEST_F(Banners, EachFailureDoublesTheWaitAndALoadResetsIt) {
    BootWith();
    // Lets the waits that the market's first answers started run out.
    Step(6);
    Vornel::EnableBannerAds(true);
    Step(1);
    ASSERT_TRUE(BannerY());

    SetAdFault("banner", "noFill");
    Vornel::EnableBannerAds(false);
    Vornel::EnableBannerAds(true);
    // The request made on switching on is already past when counting starts, so the first gap is
    // the wait after its failure. It is 5 because the earlier banner loaded.
    EXPECT_THAT(SecondsBetween(REQUEST, 4), ElementsAre(5, 10, 20, 40));
}

TEST_F(Banners, TheNoAdsItemStopsThemAndInterstitialsButNotVideos) {
    BootWith();
    Vornel::EnableBannerAds(true);
    Step(6);
    ASSERT_TRUE(BannerY());

    AddNoAdsItem(1);
    Step(1);
    EXPECT_FALSE(BannerY());
    AskForInterstitial();
    // The callback comes at once although nothing is shown, so a caller waiting for it can go on.
    EXPECT_THAT(TakeHeard(), ElementsAre("callback"));
    AskForVideo();
    WatchAd(Driver());
    // The last entry, as ad events are heard before the result.
    EXPECT_EQ(TakeHeard().back(), "Finished");

    AddNoAdsItem(-1);
    Step(1);
    EXPECT_TRUE(BannerY());
    EXPECT_TRUE(Arbor::Ads()->CanShowInterstitialAd("here"));
}

struct BannersBeforeTheSdkStarts : Banners, testing::WithParamInterface<std::string> {
    BannersBeforeTheSdkStarts() { m_setup.config = R"({"ads": {"standIn": {"startSeconds": 10}}})"; }
};

TEST_P(BannersBeforeTheSdkStarts, AreLoadedOnlyIfStillWanted) {
    BootWith();
    Vornel::EnableBannerAds(true);
    // Still short of the ten seconds the SDK takes to start; the Step(4) below goes past them.
    Step(7);
    if (GetParam() == "SwitchedOff") Vornel::EnableBannerAds(false);
    if (GetParam() == "NoAdsBought") AddNoAdsItem(1);
    EXPECT_EQ(SdkCalls(REQUEST), 0);
    Step(4);
    EXPECT_EQ(SdkCalls(REQUEST), GetParam() == "Wanted" ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(, BannersBeforeTheSdkStarts, testing::Values("Wanted", "SwitchedOff", "NoAdsBought"));

}  // namespace
}  // namespace test
