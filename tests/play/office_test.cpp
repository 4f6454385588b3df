/*
 * Plays the office upgrades through the game's own controls and checks what a level does to the
 * furniture, the money, the price and the start screen. Most purchases go through BuyUntilOffered,
 * which ends with the pop-up open; the test then watches the video, declines, goes back or ends
 * the session there. Furniture, Sparkling and StartScreenShows read the live scene, so they make
 * sense only once it is loaded. Tests that need other settings from the first scene on put the
 * overlay between Start and LoadFirstScene, which Boot runs back to back.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/events/core_events.h"
#include "core/vornel.h"
#include "engine/base/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "game/hooks/project_upgrades.h"
#include "game/office/office_upgrade_manager.h"
#include "game/screens/start_screen.h"
#include "gameplay_kit/upgrades/upgrade_manager.h"
#include "gameplay_kit/wallet/simple_bank.h"
#include "play/play_test.h"
#include "support/settings_overlay.h"

using namespace engine;
using drive::Look;
using testing::Contains;
using testing::Not;
using VNGameplay::SimpleBank;
using VNGameplay::UpgradeManager;

namespace {

constexpr std::string_view BUY = "UpgradeButton.OnPressed";
constexpr std::string_view OFFER = "PopUpUpgradeOffice";
constexpr std::string_view WATCH = "PopUpUpgradeOffice.OnVideoPressed";
constexpr std::string_view DECLINE = "PopUpUpgradeOffice.OnNoThanksPressed";

class Office : public test::PlayTest {
protected:
    using Names = std::set<std::string>;

    static int Level() { return UpgradeManager::Instance().GetLevel(ProjectUpgrades::OFFICE); }

    // The set drops duplicates and scene order, so two snapshots can be compared by name alone.
    static Names Furniture() {
        Names names;
        for (const UpgradeItem* item : FindComponents<UpgradeItem>()) names.insert(item->Object().Name());
        return names;
    }

    // An item counts as sparkling while its transform has a child named UnlockEffect.
    static Names Sparkling() {
        Names names;
        for (const UpgradeItem* item : FindComponents<UpgradeItem>()) {
            if (item->GetTransform().Find("UnlockEffect")) names.insert(item->Object().Name());
        }
        return names;
    }

    // Alpha must be exactly 1, so a screen that is still fading counts as hidden. The start screen
    // must exist, since the lookup is dereferenced at once.
    static bool StartScreenShows() {
        return FindComponent<StartScreen>()->Object().GetComponent<CanvasGroup>()->Alpha() == 1;
    }

    void ArriveRich() {
        PlayFirstCase();
        SimpleBank::Instance().AddMoney(10'000);
    }

    // Needs enough money and a visible button. The start screen must already be hidden when the
    // press returns, before the offer has come up.
    void BuyUntilOffered() {
        Press(BUY);
        EXPECT_FALSE(StartScreenShows());
        WaitUntil("the offer", [](const Look& look) { return look.HasPopUp(OFFER); });
    }
};

TEST_F(Office, EachOfTenLevelsBringsFurnitureAndOnlyThatSparkles) {
    Boot();
    WaitForScreen("ChooseGenderScreen");
    EXPECT_THAT(Furniture(), Contains("TrestleDesk"));

    while (!UpgradeManager::Instance().IsAtLevelCap(ProjectUpgrades::OFFICE)) {
        const Names before = Furniture();
        UpgradeManager::Instance().Upgrade(ProjectUpgrades::OFFICE, false);
        Names arrived = Furniture();
        // What remains is the furniture this one level added, and exactly those names must
        // sparkle.
        std::erase_if(arrived, [&](const std::string& name) { return before.contains(name); });
        EXPECT_FALSE(arrived.empty()) << Level();
        EXPECT_EQ(Sparkling(), arrived) << Level();
        EXPECT_THAT(Furniture(), Not(Contains("TrestleDesk")));
        // Gives the sparkle time to end. An effect left over from this level would make Sparkling
        // differ from the arrivals of the next.
        Step(3);
    }
    EXPECT_EQ(Level(), 10);
}

TEST_F(Office, ALevelForCoinsAndTheNextForAVideoSurviveARestart) {
    Session([&] {
        PlayFirstCase();
        Step(1);
        // The first case pays 100, short of the 200 that the first level costs, so there is no
        // button yet. The second case pays 110 more.
        EXPECT_EQ(See().FindControl(BUY), nullptr);
        OpenCase();
        SolveCase();
        TakeReward();
        ReturnToStart();
        const std::int64_t money = Money();
        BuyUntilOffered();
        EXPECT_EQ(Money(), money - 200);
        EXPECT_TRUE(See().Shows("worth $230")) << "the video skips the level that would have cost that";

        Press(WATCH);
        WatchVideo();
        WaitUntil("the second level", [](const Look&) { return Level() == 2; });
        EXPECT_FALSE(StartScreenShows());
        Step(1.1);
        EXPECT_TRUE(StartScreenShows());
        // A level won by video must not bring up another offer by itself.
        EXPECT_FALSE(StepUntil([] { return See().HasPopUp(OFFER); }, 3));
        EXPECT_EQ(Money(), money - 200);

        // The third level is bought with coins and the session ends with its offer still open, so
        // the restart must find level 3 whatever became of that offer.
        SimpleBank::Instance().AddMoney(10'000);
        BuyUntilOffered();
    });
    Session([&] {
        WaitForScreen("StartScreen");
        EXPECT_EQ(Level(), 3);
        EXPECT_THAT(Furniture(), testing::IsSupersetOf({"Desk", "PaintedWalls", "Cabinets"}));
        // Furniture restored from the saved level has not just arrived, so nothing sparkles.
        EXPECT_THAT(Sparkling(), testing::IsEmpty());
    });
}

TEST_F(Office, HoweverTheOfferIsRefusedTheStartScreenAndTheNextOfferComeBack) {
    Boot();
    ArriveRich();
    BuyUntilOffered();
    Step(0.6);
    // The way to decline is not there yet 0.6 seconds after the offer comes up.
    EXPECT_EQ(See().FindControl(DECLINE), nullptr);
    Press(DECLINE);
    EXPECT_TRUE(StartScreenShows());

    BuyUntilOffered();
    // The system's back action must close the offer just as declining does.
    VNCore::Events::CoreEvents::SystemBackPressed.Send();
    Step(0.5);
    EXPECT_TRUE(StartScreenShows());

    BuyUntilOffered();
    // Three purchases give three levels: neither refused offer added one.
    EXPECT_EQ(Level(), 3);
}

TEST_F(Office, AnUpgradeWithoutAnOfferDoesNotLeaveTheStartScreenHidden) {
    Boot();
    ArriveRich();
    // As after a video, when the player opens a case before the button has allowed offers again.
    OfficeUpgradeManager::Instance->SetAllowFreePopUp(false);
    Press(BUY);
    Step(3);
    EXPECT_FALSE(See().HasPopUp(OFFER));
    // With no offer to close, the start screen has to be back within three seconds of the press.
    EXPECT_TRUE(StartScreenShows());
}

TEST_F(Office, TheLastLevelHidesOnlyTheButtonAndOffersNothing) {
    Start();
    test::OverlaySettings(R"({"upgrades": {"officeUpgradeSettings": {"levelCapSettings": {"maxLevel": 1}}}})");
    Driver().LoadFirstScene();
    ArriveRich();
    Press(BUY);
    // The two steps pin the moment: the text is absent after 2.8 seconds and present after 3.2,
    // while the start screen already shows at the first check.
    Step(2.8);
    EXPECT_TRUE(StartScreenShows());
    EXPECT_FALSE(See().Shows("Upgrade office"));
    Step(0.4);
    EXPECT_TRUE(See().Shows("Upgrade office"));
    EXPECT_FALSE(See().HasPopUp(OFFER));
}

TEST_F(Office, NewSettingsChangeThePriceAndKeepTheLevel) {
    Boot();
    ArriveRich();
    BuyUntilOffered();
    Press(DECLINE);
    const auto receive = [&](std::string_view settings, std::string_view price) {
        test::OverlaySettings(settings);
        // The day has to pass between Pause and Resume, so that the game finds on its return that
        // 24 hours have gone by and takes the new settings.
        Pause();
        Clock().JumpEpoch(std::int64_t{24} * 60 * 60 * 1000);
        Resume();
        // The settings are tested for null before the price is looked for.
        WaitUntil(price, [&](const Look& look) { return Vornel::GetGameSettings() && look.Shows(price); });
        EXPECT_EQ(Level(), 1);
    };
    // At level 1 the price is the initial value plus 30: 747 gives 777, and without the overlay's
    // value 200 gives 230 again.
    receive(R"({"upgrades": {"officeUpgradeSettings": {"cost": {"initialValue": 747}}}})", "$777");
    receive(R"({"upgrades": null})", "$230");
}

TEST_F(Office, ARatingThatFallsDueNeverFollowsAnotherPopUpClosely) {
    Start();
    test::OverlaySettings(R"({"ratingsSettings": {"showAfterXGames": 2}})");
    Driver().LoadFirstScene();
    const Tracked listener;
    double lastClosed = 0;
    // Notes the unscaled time of each closing, so the last line can measure the gap between the
    // latest pop-up and the rating.
    VNCore::Events::UIEvents::PopUpClosed.Subscribe(&listener, [&](int /*open*/) { lastClosed = Time::UnscaledNow(); });
    const auto ratingAsked = [&](double seconds) {
        return StepUntil([] { return See().HasPopUp("RatePopUp"); }, seconds);
    };

    // This case and the next make the two games after which the rating falls due.
    ArriveRich();
    OpenCase();
    SolveCase();
    TakeReward();
    ReturnToStart();
    ASSERT_FALSE(See().HasPopUp("RatePopUp"));
    BuyUntilOffered();
    Step(1.2);
    Press(DECLINE);
    EXPECT_FALSE(ratingAsked(15)) << "nor in the rest of this visit to the office";

    OpenCase();
    SolveCase();
    TakeReward();
    ReturnToStart();
    ASSERT_TRUE(ratingAsked(15));
    EXPECT_GE(Time::UnscaledNow() - lastClosed, 10);
}

}  // namespace
