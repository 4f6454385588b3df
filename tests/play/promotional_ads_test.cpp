/*
 * Plays a first, a second and a special case with an edited campaign catalogue, and checks that
 * the count of impressions rises by one at each of the two breaks while the mediation SDK is never
 * asked for an ad.
 */
#include <gmock/gmock.h>

#include "core/core_access.h"
#include "engine/assets/resources.h"
#include "engine/base/strings.h"
#include "platform/stand_ins/call_log.h"
#include "play/play_test.h"

namespace test {
namespace {

using PromotionalAds = PlayTest;

TEST_F(PromotionalAds, OurPlayableAndOurVideoShowBetweenCases) {
    Start();
    // The default campaigns, without their chance and their wait.
    std::string catalogue = engine::Resources::ReadFile("Configs/XPromoCatalogue").value().bytes;
    catalogue = engine::ReplaceAll(catalogue, R"("testing")", R"("ml")");
    // The edited text replaces the file between Start() and LoadFirstScene(), so the first scene
    // already loads with it.
    engine::Resources::Add("Configs/XPromoCatalogue.json", engine::ReplaceAll(catalogue, "min_ltv", "unread"));
    Driver().LoadFirstScene();
    const auto impressions = [] { return VNCore::Arbor::Core()->GetInt("impressions_count", 0); };

    PlayFirstCase();
    Step(180);
    OpenCase();
    SolveCase();
    TakeReward();
    EXPECT_EQ(impressions(), 1);

    ReturnToStart();
    OpenCase(File::SPECIAL);
    EXPECT_EQ(impressions(), 2);
    // Both impressions must come from somewhere other than mediation, so its log holds neither
    // kind of call.
    EXPECT_THAT(platform::CallLog::Find("MediationSdk", "ShowInterstitial"), testing::IsEmpty());
    EXPECT_THAT(platform::CallLog::Find("MediationSdk", "ShowRewardedVideo"), testing::IsEmpty());
    EXPECT_THAT(TakeLog("cannot be shown"), testing::IsEmpty());
}

}  // namespace
}  // namespace test
