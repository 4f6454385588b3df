/*
 * Checks when an interstitial may be shown and what its caller hears while it is. Tests boot with
 * chosen ad settings, ask for an ad, move the clock and compare the order of the events and
 * callbacks taken with TakeHeard. One group covers the pacing rules and consent, the other the
 * ways a request can go wrong: no fill, no provider, a slow ad, an expired one or one that fails
 * to play.
 */
#include <limits>

#include "ads/ads_test.h"
#include "ads/mediation/mopub_manager.h"
#include "ads/systems/ads_check_can_show.h"
#include "platform/app_config.h"
#include "settings/sections.h"

namespace test {
namespace {

using VNAds::Ads::AdsCheckCanShow;

constexpr const char* PLACEHOLDER = "ClearInterstitialPopUp";

struct Interstitials : AdsTest {
    static bool CanShow(const std::string& location = "here") { return Arbor::Ads()->CanShowInterstitialAd(location); }
};

TEST_F(Interstitials, ASessionThatEndsDuringOneSaysSo) {
    BootWith();
    AskForInterstitial();
    Step(1);
    Pause();
    EXPECT_THAT(NamedEvents("session_length"), testing::Contains(HasSubstr(R"("ad_showing":true)")));
}

TEST_F(Interstitials, APlacementShowsAgainOnlyOnceItsCoolDownIsExceeded) {
    // Two entries name the same location. The one with the cooldown has to govern, although the
    // later one sets none.
    BootWith(R"({"adSettings": {"interstitialLocationSettings": [
        {"location": "here", "canShow": true, "cooldown": 120000}, {"location": "here", "canShow": true}]}})");
    std::int64_t closedAt = 0;
    AdEvents::InterstitialAdShown.Subscribe([&](const std::string&) { closedAt = Clock().EpochMilliseconds(); });
    AskForInterstitial();
    Step(1);
    EXPECT_TRUE(Look::Now().ad);
    EXPECT_THAT(Look::Now().popups, IsEmpty());
    EXPECT_THAT(TakeHeard(), ElementsAre("started"));
    Driver().Press("StandInAd.Click");
    WatchAd(Driver());
    EXPECT_THAT(TakeHeard(), ElementsAre("callback", "interstitial shown", "shown"));
    EXPECT_THAT(Recorded("ad_interstitial", "app_ad_type"), ElementsAre("shown", "clicked", "closed"));
    EXPECT_THAT(NamedEvents("ad_interstitial_"),
                ElementsAre(HasSubstr("displayed"), HasSubstr("clicked"), HasSubstr("closed")));
    EXPECT_EQ(Vornel::GetInt("interstitials_watched", 0), 1);

    Step(1);
    // Jumps to exactly 120000 ms after the close: if 1000 ms have already passed, the jump is
    // 119000. At the limit itself the ad is still refused, and one more millisecond lets it
    // through.
    Clock().JumpEpoch(closedAt + 120000 - Clock().EpochMilliseconds());
    AskForInterstitial();
    // A refused request never starts, yet its callback runs so that the game can go on.
    EXPECT_THAT(TakeHeard(), ElementsAre("callback"));
    Clock().JumpEpoch(1);
    AskForInterstitial();
    StepFrames(2);
    EXPECT_THAT(TakeHeard(), ElementsAre("started"));
    EXPECT_TRUE(Look::Now().ad);
}

TEST_F(Interstitials, EveryPacingRuleHoldsThemBack) {
    BootWith(R"({"adSettings": {"interstitialStartDelay": 30000, "firstTimeInterstitialStartDelay": 60000,
        "interstitialGlobalCoolDown": 5000, "rewardAdInterstitialCooldown": 7000, "interstitialLocationSettings": [
            {"location": "here", "canShow": true}, {"location": "off", "canShow": false}]}})");
    const auto canShowOnBoot = [](int boot) {
        Vornel::SetInt("stats_boot_count", boot);
        return CanShow();
    };
    // The stored boot count picks the delay: 30 seconds on a later boot, 60 on the first. After 30
    // seconds boot 2 may show an ad while boot 1 still may not.
    EXPECT_FALSE(canShowOnBoot(2));
    Clock().Advance(30);
    EXPECT_TRUE(canShowOnBoot(2));
    EXPECT_FALSE(canShowOnBoot(1));
    Clock().Advance(30);
    EXPECT_TRUE(canShowOnBoot(1));
    // A location missing from the settings is refused just like one that is switched off.
    EXPECT_FALSE(CanShow("off") || CanShow("unlisted"));

    // These waits are global, so an ad shown elsewhere blocks this location too. Interstitials and
    // cross promotion share the 5000 ms wait, and a reward ad has its own of 7000. Each must be
    // exceeded, not merely reached.
    for (const auto& [event, coolDown] : {std::pair{&AdEvents::InterstitialAdShown, 5000},
                                          {&AdEvents::CrossPromotionAdShown, 5000},
                                          {&AdEvents::RewardAdShown, 7000}}) {
        event->Send("elsewhere");
        Clock().JumpEpoch(coolDown);
        EXPECT_FALSE(CanShow()) << coolDown;
        Clock().JumpEpoch(1);
        EXPECT_TRUE(CanShow()) << coolDown;
    }
}

struct InterstitialsUnderConsentRules : Interstitials {
    InterstitialsUnderConsentRules() { m_setup.device.region = "DE"; }
};

TEST_F(InterstitialsUnderConsentRules, ARefusalReachesTheSdkAndScalesTheGlobalCoolDown) {
    BootWith(R"({"adSettings": {"interstitialGlobalCoolDown": 30000},
                 "gdpr": {"interstitialGlobalCoolDownNoConsentMultiplier": 2}})");
    EXPECT_EQ(AdsCheckCanShow::GetInterstitialGlobalCoolDown(), 30000);
    // Counted before the press because the SDK may already have been told to revoke during the
    // boot.
    const std::size_t revocations = SdkCalls("RevokeConsent");
    Driver().Press("PopUpGDPR.OnNoThanksPressed");
    Step(1);
    EXPECT_GT(SdkCalls("RevokeConsent"), revocations);
    EXPECT_EQ(SdkCalls("GrantConsent"), 0);
    EXPECT_EQ(AdsCheckCanShow::GetInterstitialGlobalCoolDown(), 60000);

    // 30000 times 1e30 is far beyond a 64-bit integer, and converting such a float directly is
    // undefined in C++, so the result has to stop at the largest value.
    VNGameSettings::Sections::Current()->gdpr->interstitialGlobalCoolDownNoConsentMultiplier = 1e30f;
    EXPECT_EQ(AdsCheckCanShow::GetInterstitialGlobalCoolDown(), std::numeric_limits<std::int64_t>::max());
}

TEST_F(Interstitials, WithNoFillThePlaceholderOrTheNextFailedLoadEndsTheRequest) {
    SetAdFault("interstitial", "noFill");
    BootWith();
    AskForInterstitial();
    Step(0.4);
    EXPECT_FALSE(Look::Now().HasPopUp(PLACEHOLDER));
    Driver().Press("ClearInterstitialPopUp.OnClosePressed");
    EXPECT_THAT(TakeHeard(), ElementsAre("started", "failed", "callback"));
    EXPECT_THAT(Recorded("no_fill", "app_ad_unit_format"), ElementsAre("interstitial"));

    AskForInterstitial();
    Step(1);
    EXPECT_TRUE(Look::Now().HasPopUp(PLACEHOLDER));
    // Nobody closes the placeholder this time. It has to go away by itself, and the caller then
    // hears the same sequence as after a press.
    Step(5);
    EXPECT_FALSE(Look::Now().HasPopUp(PLACEHOLDER));
    EXPECT_THAT(TakeHeard(), ElementsAre("started", "failed", "callback"));

    Vornel::ShowInterstitialAd("here");
    EXPECT_THAT(TakeHeard(), ElementsAre("started", "failed")) << "without a callback there is no placeholder";
}

TEST_F(Interstitials, WithoutProviderOrPlaceholderTheCallbackRunsAtOnce) {
    // Provider names must match exactly: "mopub" finds nothing while "Mopub" serves reward ads.
    // With no provider and no placeholder prefab there is nothing to wait for, so the callback
    // runs within the request.
    BootWith(R"({"adPlacementProviderWaterfall": {"interstitial": ["Other", "mopub"], "reward": ["Other", "Mopub"]}})",
             R"("overrides": {"Interfaces": {"components": {"AdsInterface": {"prefabInterstitialClear": null}}}})");
    AskForInterstitial();
    EXPECT_THAT(TakeHeard(), ElementsAre("started", "failed", "callback"));
    EXPECT_EQ(SdkCalls("RequestInterstitial"), 0);
    EXPECT_TRUE(Arbor::Ads()->CanShowRewardAd("bonus"));
}

TEST_F(Interstitials, ASlowAdClosesThePlaceholderAndKeepsTheGameMute) {
    BootWith();
    // The ad now needs one second to appear, so the placeholder is still up at 0.9 seconds and has
    // made way for the ad at 1.05.
    platform::Service<platform::AppConfig>().Overlay(R"({"ads": {"standIn": {"showSeconds": 1}}})", "the test");
    AskForInterstitial();
    Step(0.9);
    EXPECT_TRUE(Look::Now().HasPopUp(PLACEHOLDER));
    Step(0.15);
    EXPECT_FALSE(Look::Now().HasPopUp(PLACEHOLDER));
    EXPECT_THAT(TakeHeard(), ElementsAre("started", "callback"));
    WatchAd(Driver());
    EXPECT_THAT(TakeHeard(), ElementsAre("interstitial shown", "shown"));
}

TEST_F(Interstitials, OneThatExpiresIsReplacedAndOneThatFailsToShowLetsTheGameGoOn) {
    BootWith();
    MoPubManager::Receive({MoPubManager::Notice::Kind::INTERSTITIAL_EXPIRED, "", "", 0});
    EXPECT_FALSE(CanShow());
    Step(0.5);
    EXPECT_TRUE(CanShow());

    SetAdFault("interstitial", "failsToPlay");
    // An exception from the caller's callback is logged once and goes no further; otherwise it
    // would break the step that runs it.
    Vornel::ShowInterstitialAd("here", [] { throw std::runtime_error("faulty caller"); });
    Step(1);
    EXPECT_THAT(TakeHeard(), ElementsAre("started", "failed"));
    EXPECT_THAT(TakeLog("faulty caller"), SizeIs(1));
    EXPECT_THAT(Look::Now().popups, IsEmpty());
}

}  // namespace
}  // namespace test
