#include <gmock/gmock.h>

#include "analytics/gdpr_access.h"
#include "analytics/rating_access.h"
#include "core/core_access.h"
#include "core/device/idfa_manager.h"
#include "core/vornel.h"
#include "settings/game_settings_access.h"
#include "support/framework_test.h"

namespace {

using namespace VNCore;
using testing::IsEmpty;

TEST(ServiceHub, AccessesWithoutTheirModulesGiveTheirDefaults) {
    IDFA::VNIDFAManager idfa;
    Arbor::CoreAccess core(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &idfa);
    EXPECT_EQ(core.GetInt("stats_boot_count", 7, ""), 7);
    EXPECT_EQ(core.GetLong("money", std::int64_t{1} << 40), std::int64_t{1} << 40);
    EXPECT_EQ(core.GetString("name", "Ana"), "Ana");
    EXPECT_EQ(core.GetString("name", std::nullopt), std::nullopt);
    EXPECT_TRUE(core.GetBool("seen", true));
    EXPECT_THAT(core.GetList<int>("hats"), IsEmpty());
    EXPECT_THAT((core.GetDictionary<std::string, int>("hats")), IsEmpty());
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
    EXPECT_EQ(answered, 4);

    EXPECT_EQ(Arbor::GameSettingsAccess(nullptr).GetGameSettings(), nullptr);
    Arbor::GDPRAccess gdpr(nullptr);
    EXPECT_FALSE(gdpr.HasGivenConsent() || gdpr.HasAnsweredGDPR() || gdpr.DoesGDPRApply());
    gdpr.SetConsentRecord(nullptr);
    Arbor::RatingAccess(nullptr).TryShowRatingPopUp();
}

TEST(ServiceHub, TheFirstRegistrationOfAModuleLasts) {
    EXPECT_EQ(Arbor::GDPR(), nullptr);
    Arbor::InitialiseGDPRArbor(nullptr);
    Arbor::GDPRAccess* first = Arbor::GDPR();
    ASSERT_NE(first, nullptr);
    Arbor::InitialiseGDPRArbor(nullptr);
    EXPECT_EQ(Arbor::GDPR(), first);
}

using Facade = test::FrameworkTest;

TEST_F(Facade, CountsUpFromNothingAndFillsInTexts) {
    EXPECT_EQ(Vornel::IncrementAndSetInt("ads_watched"), 1);
    EXPECT_EQ(Vornel::IncrementAndSetInt("ads_watched", {}, 2), 3);
    EXPECT_EQ(Vornel::GetInt("ads_watched", 0), 3);
    EXPECT_EQ(Vornel::GetLocalisedText("SettingsScreen.EmailSubject", {"Parade"}), "Help with Parade");
}

}  // namespace
