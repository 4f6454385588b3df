#include "core/core_access.h"
#include "engine/scene/scene_object.h"
#include "game/vip/vip_dog.h"
#include "gameplay_kit/cosmetics/cosmetic_manager.h"
#include "play/play_test.h"

using VNGameplay::CosmeticManager;

namespace {

constexpr std::string_view BUY = "SpecialOfferPopup.OnCTAPressed";
constexpr std::string_view BANNER = "StandInAd.Click";

class Offers : public test::PlayTest {
protected:
    /// One run of the game, an hour after the last.
    void Visit(const std::function<void()>& body) {
        m_setup.epochMilliseconds += 3'600'000;
        Session(body);
    }

    static bool HasDog() { return engine::FindComponent<VIPDog>() != nullptr; }
    static std::string Outfit() { return CosmeticManager::Instance().GetClientIDOfCurrentCosmetic(); }
};

TEST_F(Offers, BothPerksAreHadInOrdinaryPlayAndLast) {
    Visit([&] { PlayFirstCase(); });
    Visit([&] {
        WaitForControl("StartScreen.StartGame");
        EXPECT_TRUE(See().popups.empty());
    });
    Visit([&] {
        WaitForControl(BANNER);
        Press(BUY);
        EXPECT_FALSE(See().FindControl(BANNER));
    });
    Visit([&] {
        WaitForControl(BUY);
        EXPECT_FALSE(HasDog());
        Press(BUY);
        Step(0.5);
        EXPECT_TRUE(HasDog());
        EXPECT_EQ(Outfit(), "vip");

        const std::int64_t before = Money();
        OpenCase(File::SPECIAL);
        SolveCase();
        TakeReward();
        EXPECT_EQ(Money() - before, 5 * (FIRST_REWARD + REWARD_STEP));
    });
    Visit([&] {
        SetReachable(false);
        WaitForControl("StartScreen.StartGame");
        EXPECT_TRUE(HasDog());
        EXPECT_EQ(Outfit(), "vip");
        SetReachable(true);
        Step(10);
        EXPECT_FALSE(See().FindControl(BANNER));
    });
}

TEST_F(Offers, OfferNobodyAskedForWaitsForTheScreenToBeFree) {
    Visit([&] { PlayFirstCase(); });
    Visit([&] { WaitForControl("StartScreen.StartGame"); });
    Visit([&] {
        VNCore::Arbor::Core()->ShowPopUpInfo();
        WaitForScreen("StartScreen");
        Step(3);
        EXPECT_EQ(See().popups, std::vector<std::string>{"PopUpInfo"});
        Press("PopUpInfo.OnClosedPopUpPressed");
        Step(0.5);
        EXPECT_TRUE(See().popups.empty()) << "not the moment the other one closes";
        WaitForControl(BUY);
        EXPECT_EQ(See().popups, std::vector<std::string>{"SpecialOfferPopup"});
    });
}

TEST_F(Offers, OfferNobodyAskedForCountsOnlyThePauseThatWasSeen) {
    Visit([&] { PlayFirstCase(); });
    Visit([&] { WaitForControl("StartScreen.StartGame"); });
    Visit([&] {
        VNCore::Arbor::Core()->ShowPopUpInfo();
        WaitForScreen("StartScreen");
        Step(3);
        Press("PopUpInfo.OnClosedPopUpPressed");
        ASSERT_TRUE(StepUntil([] { return See().popups.empty(); }));
        // The screen hangs for two seconds just as the pop-up has gone.
        Clock().Advance(2);
        StepFrames(2);
        Step(0.5);
        EXPECT_TRUE(See().popups.empty()) << "the player saw the screen free for half a second";
        WaitForControl(BUY);
    });
}

TEST_F(Offers, OfferNobodyAskedForWaitsForTheConsentQuestion) {
    Visit([&] { PlayFirstCase(); });
    Visit([&] { WaitForControl("StartScreen.StartGame"); });
    // Where consent is asked, the question comes as the loading screen goes.
    m_setup.device.region = "DE";
    Visit([&] {
        WaitForScreen("StartScreen");
        Step(3);
        EXPECT_EQ(See().popups, std::vector<std::string>{"PopUpGDPR"});
        Press("PopUpGDPR.OnNoThanksPressed");
        WaitForControl(BUY);
        EXPECT_EQ(See().popups, std::vector<std::string>{"SpecialOfferPopup"});
    });
}

}  // namespace
