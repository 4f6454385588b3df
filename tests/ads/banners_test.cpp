#include "ads/ads_manager.h"
#include "ads/ads_test.h"

namespace test {
namespace {

constexpr const char* REQUEST = "RequestBanner";

struct Banners : AdsTest {
    static std::optional<float> BannerY() {
        const Look look = Look::Now();
        const Look::Control* banner = look.FindControl("StandInAd.Click");
        return banner && !look.ad ? std::optional(banner->y) : std::nullopt;
    }
};

TEST_F(Banners, TheFirstWaitsForFiveSecondsAndForAnyAdAndLaterOnesComeAtOnce) {
    BootWith();
    Vornel::EnableBannerAds(true);
    AskForInterstitial();
    Step(8);
    EXPECT_EQ(SdkCalls(REQUEST), 0);
    WatchAd(Driver());
    Step(0.5);
    EXPECT_GT(BannerY(), 870);
    EXPECT_THAT(Recorded("ad_impression", "app_ad_unit_format"), ElementsAre("Interstitial", "Banner"));

    Vornel::EnableBannerAds(false);
    EXPECT_FALSE(BannerY());
    engine::FindComponent<VNAds::Ads::AdsManager>()->SetBannerPosition(VNAds::Ads::BannerPosition::TOP);
    Vornel::EnableBannerAds(true);
    Vornel::EnableBannerAds(true);
    Step(0.5);
    EXPECT_LT(BannerY().value(), 90);
    EXPECT_EQ(SdkCalls(REQUEST), 2);

    Driver().Press("StandInAd.Click");
    WatchAd(Driver());
    EXPECT_THAT(Recorded("ad_banner", "app_ad_type"), ElementsAre("clicked", "shown", "closed"));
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
    EXPECT_THAT(SecondsBetween(REQUEST, 4), ElementsAre(5, 10, 20, 40));
}

struct BannersBeforeTheSdkStarts : Banners, testing::WithParamInterface<bool> {
    BannersBeforeTheSdkStarts() { m_setup.config = R"({"ads": {"standIn": {"startSeconds": 10}}})"; }
};

TEST_P(BannersBeforeTheSdkStarts, AreLoadedOnlyIfStillWanted) {
    const bool stillWanted = GetParam();
    BootWith();
    Vornel::EnableBannerAds(true);
    Step(7);
    Vornel::EnableBannerAds(stillWanted);
    EXPECT_EQ(SdkCalls(REQUEST), 0);
    Step(4);
    EXPECT_EQ(SdkCalls(REQUEST), stillWanted ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(, BannersBeforeTheSdkStarts, testing::Bool());

}  // namespace
}  // namespace test
