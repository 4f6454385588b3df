/*
 * Checks how ad impressions, ad revenue, sessions and session time become a conversion value and
 * raw events for the attribution SDK, and when that SDK runs at all. The fixture does not start
 * the game by itself, so a test can change m_setup before Start or between launches. Most tests
 * then choose a method and a table of thresholds, feed in ads or pauses, and read the stored value
 * and the SDK calls.
 */
#include <fmt/core.h>

#include "ads/mediation/mopub_events.h"
#include "analytics/analytics_test.h"
#include "analytics/consent/stored_consent.h"
#include "backend/server_access.h"
#include "core/vornel.h"
#include "support/stand_in_ads.h"

namespace test {
namespace {

using namespace testing;
using platform::CallLog::Find;
using VNAds::Ads::MopubEvents;

constexpr std::int64_t HOUR = 3'600'000;

class Attribution : public AnalyticsRestartTest {
protected:
    void StartMeasuring(const std::string& method, const std::string& table) {
        Start();
        BootAndSettle(R"({"appsFlyerAttributionSettings": {"conversionMethod": ")" + method +
                      R"(", "conversionTable": )" + table + "}}");
        // Throws away the calls logged during boot, so that RawEvents sees just what the test
        // itself causes.
        platform::CallLog::Take();
    }

    static void ShowAd(std::optional<double> revenue = {}) {
        MopubEvents::SendEarlyImpressionEvent(VNAds::Ads::MopubImpressionDataWrapper({.publisherRevenue = revenue}));
    }
    static void Track(const std::string& format, double revenue) {
        MopubEvents::SendImpressionTrackedEvent("unit", {.adUnitFormat = format, .publisherRevenue = revenue});
    }

    /// As "name key=value".
    static Texts RawEvents() {
        Texts events;
        for (const auto& call : Find("AttributionSdk", "SendEvent")) {
            const auto [key, value] = *call.args.at("values").As<platform::CallArgument::TextTable>().begin();
            events.push_back(fmt::format("{} {}={}", call.args.at("name").As<std::string>(), key, value));
        }
        return events;
    }

    static int ConversionValue() { return Arbor::Core()->GetInt("current_cv", -1); }
    static bool HasStarted() { return !Find("AttributionSdk", "Start").empty(); }
};

TEST_F(Attribution, ImpressionsRaiseTheValueAsTheTableSaysUntilTheWindowCloses) {
    StartMeasuring("impression", "[0.5, 2, 5, 6]");
    std::vector<int> values;
    for (int i = 0; i < 6; ++i) {
        ShowAd();
        Track("Banner", 1);
        values.push_back(ConversionValue());
    }
    // The value is the highest index whose threshold the count has passed, not merely reached. Two
    // impressions do not pass 2 and stay at index 0, three give 1, five do not pass 5, and six
    // give 2. The tracked banners add nothing to the count.
    EXPECT_THAT(values, ElementsAre(0, 0, 1, 1, 1, 2));
    EXPECT_THAT(RawEvents(), ElementsAre("ad_impressions impressions_count=3", "ad_impressions impressions_count=6"));
    EXPECT_EQ(Records("appsflyer_conversion").back().Get("app_attribution_cummulative"), Value(6.0f));
    EXPECT_EQ(TextOf(Records("appsflyer_conversion").back(), "app_attribution_context"), "IMPRESSION");

    Clock().JumpEpoch(24 * HOUR);
    // A seventh impression would pass the threshold of 6 and give index 3, but after 24 hours the
    // value no longer moves.
    ShowAd();
    EXPECT_EQ(ConversionValue(), 2);
}

TEST_F(Attribution, RevenueIsReportedOnceAtEachRise) {
    StartMeasuring("revenue", "[0, 0.5, 1]");
    ShowAd(0.25);
    Track("Fullscreen", 0.25);
    Track("Banner", 0.125);
    ShowAd();
    EXPECT_THAT(RawEvents(), IsEmpty());
    ShowAd(0.25);
    ShowAd(0.5);
    // The total is 0.25 + 0.125 + 0.25 = 0.625 when it passes 0.5; the tracked "Fullscreen" ad is
    // left out, as its early impression was already counted. The second event carries just the 0.5
    // earned since the first, although the total is then 1.125 and passes 1.
    EXPECT_THAT(RawEvents(),
                ElementsAre("af_skad_revenue af_revenue=0.62500000", "af_skad_revenue af_revenue=0.50000000"));
}

TEST_F(Attribution, EachAdThatReallyShowsIsCountedOnce) {
    m_setup.config = R"({"ads": {"standIn": {"interstitial": {"revenue": 0.25}, "rewardedVideo": {"revenue": 0.5},
        "banner": {"revenue": 0.125}}}})";
    Start();
    BootAndSettle(R"({"xPromoSettings": {"systemMemorySize": 1000000}, "adSettings": {
        "firstTimeInterstitialStartDelay": 0, "interstitialStartDelay": 0,
        "interstitialLocationSettings": [{"location": "here", "canShow": true}]}})");
    Vornel::ShowInterstitialAd("here", [] {});
    WatchAd(Driver());
    Vornel::ShowRewardAd("bonus", [] {});
    WatchAd(Driver());
    Vornel::EnableBannerAds(true);
    Step(2);

    // The banner adds its revenue but no impression: two impressions, and 0.25 + 0.5 + 0.125 =
    // 0.875.
    EXPECT_EQ(Arbor::Core()->GetInt("attr_total_impressions", 0), 2);
    EXPECT_EQ(Arbor::Core()->GetFloat("attr_total_revenue", 0), 0.875f);
    EXPECT_EQ(ConversionValue(), 2);
}

TEST_F(Attribution, SessionsAndTheirTimeAreMeasuredAtPauses) {
    StartMeasuring("session", "[0, 1.5]");
    const auto leaveAndReturn = [&] {
        Pause();
        Resume();
        StepFrames();
    };
    leaveAndReturn();
    leaveAndReturn();
    EXPECT_THAT(RawEvents(), ElementsAre("game_sessions sessions_count=2"));

    UpdateSettings(
        R"({"appsFlyerAttributionSettings": {"conversionMethod": "session_time", "conversionTable": [0, 0, 1000]}})");
    Clock().JumpEpoch(1'000'000);
    leaveAndReturn();
    EXPECT_EQ(ConversionValue(), 2);
    // The jump alone gives 1000000 ms, and the steps add a little more, so the pattern fixes the
    // first digit and the length.
    EXPECT_THAT(RawEvents().back(), MatchesRegex("accumulative_session_time session_time=1[0-9]{6}"));
}

TEST_F(Attribution, ARefusalBeforeTheSdkHasStartedStopsItWhenItHas) {
    m_setup.device.region = "DE";
    Start();
    Boot();
    // Saved straight after Boot, without settling, because the refusal has to arrive before the
    // SDK starts. The Stop is held back until it has.
    VNGDPR::GDPR::StoredConsent::Save("1", false, 1);
    StepFrames(2);
    EXPECT_THAT(Find("AttributionSdk", "Stop"), IsEmpty());
    Step(0.4);
    EXPECT_THAT(Find("AttributionSdk", "Stop"), SizeIs(1));

    VNGDPR::GDPR::StoredConsent::Save("1", true, 2);
    Step(SETTLE_SECONDS);
    EXPECT_THAT(Find("AttributionSdk", "Start"), SizeIs(1));
    EXPECT_THAT(CallArguments("AttributionSdk", "SetCustomerUserId", "id").back(),
                HasSubstr(Arbor::Server()->GetPlayerID()));
}

TEST_F(Attribution, RunsOnlyForItsOwnInstallsAndOnlyForSoLong) {
    LaunchFramework([] { EXPECT_TRUE(HasStarted()); });

    // The limit is exclusive: at 2500 hours after the launch epoch the SDK stays off, and one
    // millisecond earlier it starts. The last launch keeps that earlier time, so the deleted key
    // alone keeps the SDK from starting.
    m_setup.epochMilliseconds = LAUNCH_EPOCH + 2500 * HOUR;
    LaunchFramework([] { EXPECT_FALSE(HasStarted()); });

    m_setup.epochMilliseconds -= 1;
    LaunchFramework([] {
        EXPECT_TRUE(HasStarted());
        Arbor::Core()->DeleteKey("migrated_to_appsflyer");
    });
    LaunchFramework([] { EXPECT_FALSE(HasStarted()); });
}

}  // namespace
}  // namespace test
