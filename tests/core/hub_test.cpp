/*
 * Checks what the hub's access objects do when the modules behind them are null: reads give a
 * default, writes and requests simply return, and prompts are answered at once. The other two
 * tests check that a second registration does not replace the first, and that the static facade
 * counts and fills in texts once the framework is up. The registration test needs a hub that holds
 * no GDPR access yet when it starts.
 */
#include <gmock/gmock.h>

#include "ads/cross_promotion/cross_promotion_access.h"
#include "analytics/analytics_access.h"
#include "analytics/gdpr_access.h"
#include "analytics/rating_access.h"
#include "analytics/records/level_schemas.h"
#include "backend/server_access.h"
#include "core/audio/audio_access.h"
#include "core/core_access.h"
#include "core/device/idfa_manager.h"
#include "core/haptics/haptics_access.h"
#include "core/localisation/localisation_access.h"
#include "core/vornel.h"
#include "economy/market_access.h"
#include "settings/game_settings_access.h"
#include "support/framework_test.h"

namespace {

using namespace VNCore;
using testing::IsEmpty;

TEST(ServiceHub, AccessesWithoutTheirModulesGiveTheirDefaults) {
    IDFA::VNIDFAManager idfa;
    // Only the last of the nine modules is given, as the prompts further down are answered through
    // it; all the rest are null.
    Arbor::CoreAccess core(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &idfa);
    EXPECT_EQ(core.GetInt("stats_boot_count", 7, ""), 7);
    // 2 to the power of 40 has only zeros in its lower 32 bits, so a default narrowed to an int on
    // its way would come back as 0.
    EXPECT_EQ(core.GetLong("money", std::int64_t{1} << 40), std::int64_t{1} << 40);
    EXPECT_EQ(core.GetString("name", "Ana"), "Ana");
    // A null default has to come back as null, not as an empty text.
    EXPECT_EQ(core.GetString("name", std::nullopt), std::nullopt);
    EXPECT_TRUE(core.GetBool("seen", true));
    EXPECT_THAT(core.GetList<int>("hats"), IsEmpty());
    EXPECT_THAT((core.GetDictionary<std::string, int>("hats")), IsEmpty());
    // From here to the caching call nothing is compared: the test is that each call returns
    // without its module.
    core.SetInt("coins", 3);
    core.SetLong("money", 4);
    core.SetList("hats", std::vector{1, 2});
    core.DeleteKey("coins");
    core.SaveBucketData();
    core.CreateLocalPushNotification(1000, "title", "body");
    core.ShowPopUpInfo();
    core.CacheResource("a/b.png", "b", nullptr);
    EXPECT_EQ(core.GetUseStats(), nullptr);
    EXPECT_EQ(core.DeviceGetLanguageCode(), std::nullopt);
    EXPECT_EQ(core.DeviceGetRegion(), std::nullopt);
    EXPECT_EQ(core.GetCanvas(), nullptr);
    EXPECT_FALSE(core.GetMouseButtonDown(0) || core.GetMouseButton(0) || core.GetMouseButtonUp(0));
    EXPECT_FALSE(core.IsResourceCached("a/b.png"));
    EXPECT_EQ(core.GetCachedResource("a/b.png"), std::nullopt);

    // This platform asks nothing, so every prompt is over before the call returns.
    int answered = 0;
    const engine::Action answer = [&] { ++answered; };
    core.TryShowIDFAPopUp(answer);
    core.TryShowIDFASoftPopUp(answer);
    core.TryShowIDFAHardPopUp(answer);
    core.TryShowIDFAUsingTimeBomb(answer);
    core.TryShowIDFAPopUp({});
    // Four of the five prompts were given `answer`; the fifth got an empty action, which must be
    // accepted and not called.
    EXPECT_EQ(answered, 4);

    EXPECT_EQ(Arbor::GameSettingsAccess(nullptr).GetGameSettings(), nullptr);
    Arbor::GDPRAccess gdpr(nullptr);
    EXPECT_FALSE(gdpr.HasGivenConsent() || gdpr.HasAnsweredGDPR() || gdpr.DoesGDPRApply());
    gdpr.SetConsentRecord(nullptr);
    Arbor::RatingAccess(nullptr).TryShowRatingPopUp();

    Arbor::AudioAccess audio(nullptr);
    audio.PlayButtonPositive();
    audio.SetSFXEnabled(true);
    EXPECT_FALSE(audio.SFXEnabled() || audio.MusicEnabled());
    Arbor::HapticsAccess haptics(nullptr);
    haptics.Trigger(Arbor::HapticsAccess::HapticType::LIGHT);
    haptics.SetEnabled(true);
    EXPECT_FALSE(haptics.GetEnabled() || haptics.GetSupported());
    // Without a localisation module the key itself stands in for the text.
    EXPECT_EQ(Arbor::LocalisationAccess(nullptr).GetLocalisedString("Menu.Play"), "Menu.Play");
    EXPECT_FALSE(Arbor::CrossPromotionAccess(nullptr, nullptr).TryShowCrossPromotionBootInterstitial());
    const Arbor::ServerAccess server(nullptr, nullptr, nullptr);
    server.WriteOutCache();
    EXPECT_FALSE(server.GetHasAuthPlayer() || server.GetIsLiveEnvironment());
    EXPECT_EQ(server.GetPlayerID(), "");
    EXPECT_EQ(server.GetClientABGroupIDFromTestID("test"), std::nullopt);
    const Arbor::MarketAccess market(nullptr);
    market.DoCurrencyTransaction("coin", 5, std::nullopt);
    EXPECT_EQ(market.GetBalanceForCurrency("coin"), 0);
    EXPECT_FALSE(market.HasPurchasedNoAds() || market.GetProductWithCode("no_ads"));
    EXPECT_FALSE(market.Deprecated().GetInventoryItemWithCode("no_ads"));
    Arbor::AnalyticsAccess analytics(nullptr, nullptr);
    analytics.SendProgressionEvent(1, 0, {}, {});
    analytics.CloseEvent<VNAnalytics::Analytics::GameOverStatsSchema>();
    EXPECT_EQ(analytics.GetOpenEvent<VNAnalytics::Analytics::GameOverStatsSchema>(), nullptr);
    EXPECT_FALSE(core.IsAirplaneMode());
    // With no module to ask, the check for a connection must not keep the player from playing.
    EXPECT_TRUE(core.CheckForConnectionToPlay());
}

TEST(ServiceHub, TheFirstRegistrationOfAModuleLasts) {
    EXPECT_EQ(Arbor::GDPR(), nullptr);
    // A null module still registers an access object, which is why the hub gives a non-null
    // pointer afterwards.
    Arbor::InitialiseGDPRArbor(nullptr);
    Arbor::GDPRAccess* first = Arbor::GDPR();
    ASSERT_NE(first, nullptr);
    Arbor::InitialiseGDPRArbor(nullptr);
    // The same address means that pointers taken from the hub earlier stay current after a second
    // registration.
    EXPECT_EQ(Arbor::GDPR(), first);
}

using Facade = test::FrameworkTest;

TEST_F(Facade, CountsUpFromNothingAndFillsInTexts) {
    // A missing count starts from 0, so the default step gives 1 and the step of 2 then gives 3.
    EXPECT_EQ(Vornel::IncrementAndSetInt("ads_watched"), 1);
    EXPECT_EQ(Vornel::IncrementAndSetInt("ads_watched", {}, 2), 3);
    EXPECT_EQ(Vornel::GetInt("ads_watched", 0), 3);
    EXPECT_EQ(Vornel::GetLocalisedText("SettingsScreen.EmailSubject", {"Parade"}), "Help with Parade");
}

}  // namespace
