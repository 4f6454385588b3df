/*
 * Tests the rewards a player collects: offline earnings, with or without videos, and the prize
 * box. The tests act mostly as a player would, by pausing and resuming the application, pressing
 * buttons by action name, tapping chests and watching or skipping videos, and then compare the
 * balance in the bank. Fixtures prepare settings and registrations first, since a pop-up takes its
 * values when it opens. The restarting variants launch the application twice to show what was
 * saved in between.
 */
#include "engine/ui/text.h"
#include "gameplay_kit/cosmetics/cosmetic_manager.h"
#include "gameplay_kit/earnings/offline_earnings_pop_up.h"
#include "gameplay_kit/prize_box/pop_up_prize_box.h"
#include "gameplay_kit/prize_box/prize_manager.h"
#include "gameplay_kit/upgrades/upgrade_manager.h"
#include "gameplay_kit/wallet/simple_bank.h"
#include "kit_test.h"
#include "support/stand_in_ads.h"

using namespace engine;
using namespace VNGameplay;
using drive::Look;
using testing::ElementsAre;

namespace {

constexpr auto COLLECT = "VideoEarningsButtons.OnCollectPressed";
constexpr auto DOUBLE = "VideoEarningsButtons.OnDoublePressed";
constexpr auto TRIPLE = "VideoEarningsButtons.OnTriplePressed";
constexpr auto MORE_KEYS = "PopUpPrizeBox.OnMoreKeysPressed";
constexpr auto LEAVE = "PopUpPrizeBox.OnClosePrizePopUpPressed";

std::int64_t Money() {
    return SimpleBank::Instance().Money();
}

class OfflineEarningsTest : public test::KitTest {
protected:
    /// 2.5 a minute, which rounds to 2.
    static void RegisterPlain() {
        UpgradeManager::Instance().RegisterOfflineEarnings(
            "Idle", Read<UpgradeData>(Data::Parse(R"({"value": {"initialValue": 2.5}})", "test")), 0);
        UpgradeManager::Instance().Configure(false);
    }

    /// 10 a minute, with the triple after two passes over the double.
    void RegisterWithVideos() {
        FinishLoading();
        Document::UpgradeSettings upgrade;
        // The parts of the settings are held by shared pointers, so each has to be created before
        // its fields can be set.
        upgrade.cost = std::make_shared<Document::UpgradeSettings::Cost>();
        upgrade.value = std::make_shared<Document::UpgradeSettings::Value>();
        upgrade.value->initialValue = 10;
        // Both limits are in milliseconds: two minutes at least and one hour at most.
        upgrade.minTimeAway = 120'000;
        upgrade.maxTimeAway = 3'600'000;
        const auto buttons = std::make_shared<Document::VideoRewardButtonSettings>();
        buttons->adLocationDouble = "idle_double";
        buttons->adLocationTriple = "idle_triple";
        buttons->earningsType = "idle";
        buttons->ignoreDoubleTargetShowTriple = 2;
        buttons->resetDoubleIgnoreCount = true;
        buttons->collectButtonDelayTime = 1999;
        UpgradeManager::Instance().RegisterOfflineEarnings("Idle", upgrade, buttons, 0);
        UpgradeManager::Instance().Configure(false);
    }

    void StayAway(std::int64_t seconds) {
        // The time away is measured from pause to resume. Only the wall clock jumps, so no frames
        // run in between.
        Pause();
        Clock().JumpEpoch(seconds * 1000);
        Resume();
    }

    void Choose(std::string_view action) {
        Driver().Press(action);
        Step(0.5);
    }

    // Reads the saved count of passes over the double; the last argument matches the earnings type
    // in the settings.
    static int IgnoreCount() { return Vornel::GetInt("double_button_ignore_count", 0, "idle"); }
};

TEST_F(OfflineEarningsTest, PaysWholeMinutesWithinTheBounds) {
    FinishLoading();
    RegisterPlain();
    // Only whole minutes pay, so 118 seconds earn as much as 61. A clock set back earns nothing.
    // Three days stop at the default limit of two hours: 120 x 2 = 240.
    const std::pair<int, int> earnings[] = {{-500, 0}, {59, 0}, {61, 2}, {118, 2}, {600, 20}, {3 * 86'400, 240}};
    for (const auto& [seconds, amount] : earnings) {
        const std::int64_t before = Money();
        StayAway(seconds);
        // Without earnings there must be no pop-up at all, not one that shows zero.
        ASSERT_EQ(OfflineEarningsPopUp::IsShowing(), amount > 0) << seconds;
        if (amount > 0) Choose("OfflineEarningsPopUp.OnContinueButtonPressed");
        EXPECT_EQ(Money() - before, amount) << seconds;
    }
}

TEST_F(OfflineEarningsTest, CollectDoubleAndTripleEachPayOnce) {
    RegisterWithVideos();
    StayAway(600);
    Step(0.8);
    EXPECT_TRUE(Look::Now().Shows("$100"));
    // The delay set for the collect button still hides it after 0.8 seconds.
    EXPECT_FALSE(Look::Now().FindControl(COLLECT));
    Choose(DOUBLE);
    // Ten minutes at 10 make 100. This first share is paid on the press, and the video adds the
    // second one afterwards.
    EXPECT_EQ(Money(), 100);
    test::WatchAd(Driver());
    Step(1);
    EXPECT_EQ(Money(), 200);
    EXPECT_EQ(IgnoreCount(), 0);

    // Collecting twice passes over the double twice, which is the target that brings up the triple
    // on the next visit.
    for (int visit = 0; visit < 2; ++visit) {
        StayAway(600);
        Choose(COLLECT);
    }
    EXPECT_EQ(Money(), 400);

    StayAway(600);
    Choose(TRIPLE);
    test::WatchAd(Driver());
    Step(1);
    // 400 + 3 x 100. Taking the triple sets the count of passes back to 0.
    EXPECT_EQ(Money(), 700);
    EXPECT_EQ(IgnoreCount(), 0);
    EXPECT_THAT(Look::Now().popups, testing::IsEmpty());
}

TEST_F(OfflineEarningsTest, LaterPressesAndSkippedVideosPayNothingMore) {
    RegisterWithVideos();
    StayAway(600);
    auto& buttons = *FindComponent<VideoEarningsButtons>();
    // The handlers are called directly, with no frame between them, so the first press alone has
    // to block the others. It pays the plain 100, and the skipped video adds nothing.
    buttons.OnDoublePressed();
    buttons.OnCollectPressed();
    buttons.OnTriplePressed();
    FindComponent<OfflineEarningsPopUp>()->OnContinueButtonPressed();
    test::SkipVideo(Driver());
    Step(1);
    EXPECT_EQ(Money(), 100);
    // Choosing the double and then skipping its video doesn't count as passing over it.
    EXPECT_EQ(IgnoreCount(), 0);
}

TEST_F(OfflineEarningsTest, NothingIsLostWithoutANetworkOrWhenThePopUpIsDestroyed) {
    RegisterWithVideos();
    StayAway(600);
    // Asking again while the pop-up is open must not open a second one, as the list of pop-ups
    // below shows.
    UpgradeManager::Instance().CheckOfflineEarnings();
    SetReachable(false);
    Choose(DOUBLE);
    EXPECT_THAT(Look::Now().popups, ElementsAre("OfflineEarningsPopUp", "PopUpInfo"));
    // Without a network the double is turned down before anything is paid, so the choice stays
    // open.
    EXPECT_EQ(Money(), 0);

    // The pop-up goes away unpaid. The earnings are still held, so the next check offers the same
    // 100 again.
    FindComponent<OfflineEarningsPopUp>()->Object().DestroyNow();
    EXPECT_FALSE(OfflineEarningsPopUp::IsShowing());
    UpgradeManager::Instance().CheckOfflineEarnings();
    FindComponent<VideoEarningsButtons>()->OnCollectPressed();
    EXPECT_EQ(Money(), 100);
}

using OfflineEarningsRestartTest = test::Restarting<OfflineEarningsTest>;

TEST_F(OfflineEarningsRestartTest, TimeBetweenRunsCounts) {
    LaunchFramework([&] {
        RegisterPlain();
        EXPECT_FALSE(OfflineEarningsPopUp::IsShowing());
    });
    // The half hour passes while no application is running, so the first run must have saved its
    // time. It pays 30 x 2 = 60.
    m_setup.epochMilliseconds += 30 * 60'000;
    LaunchFramework([&] {
        FinishLoading();
        RegisterPlain();
        Choose("OfflineEarningsPopUp.OnContinueButtonPressed");
        EXPECT_EQ(Money(), 60);
    });
}

PrizeManager& Prizes() {
    return PrizeManager::Instance();
}

class PrizeBoxTest : public test::KitTest {
protected:
    static Document::PrizeBoxSettings& Box() { return *Settings().gameplaySettings->prizeBoxSettings; }

    void Prepare() {
        Box().enabled = true;
        Box().giveKeyEveryX = 2;
        Box().prizeOrder = {10, 20, 30, 40};
        Box().repeatLastXPrizeOrder = 2;
        Box().cosmeticUnlockOrder = {};
        test::Spawn(R"({"template": "Prefabs/Cosmetics/Managers", "active": true})");
        FinishLoading();
    }

    void OpenBox() {
        // With a key at each second level, levels 2, 4 and 6 give the three keys a box needs.
        // Level 0 gives none.
        for (int level = 0; level <= 6; ++level) Prizes().TryGiveKey(level);
        ASSERT_TRUE(Prizes().TryDoUnlockFlow([this] { ++m_callbacks; }));
        Step(0.5);
    }

    void TapChests(std::initializer_list<std::size_t> places) {
        const auto chests = FindComponents<PrizeBoxCell>();
        for (const std::size_t place : places) {
            Tap(chests.at(place)->GetTransform().Position());
            // A cosmetic opens its own pop-up over the grid, which has to be gone before the next
            // tap can reach a chest.
            EXPECT_TRUE(StepUntil([] { return !Look::Now().HasPopUp("PopUpCosmeticUnlock"); }));
            Step(0.3);
        }
    }

    void WatchForKeys() {
        Driver().Press(MORE_KEYS);
        test::WatchAd(Driver());
        Step(1);
    }

    void AwaitClosing() {
        ASSERT_TRUE(StepUntil([] { return !PopUpPrizeBox::IsShowing(); }));
    }

    /// In the order of the grid.
    static std::vector<std::string> ShownAmounts() {
        std::vector<std::string> amounts;
        for (const PrizeBoxCell* chest : FindComponents<PrizeBoxCell>()) {
            const Text* amount = chest->Object().GetComponentInChildren<Text>();
            // A chest that shows no amount gives an empty string, so places in the list keep
            // matching places in the grid.
            amounts.push_back(amount ? amount->GetText() : "");
        }
        return amounts;
    }

    int m_callbacks = 0;
};

using PrizeBoxRestartTest = test::Restarting<PrizeBoxTest>;

TEST_F(PrizeBoxRestartTest, NineChestsPayWhatTheyShowOnceAndThePositionIsSaved) {
    LaunchFramework([&] {
        Prepare();
        std::vector<std::int64_t> announced;
        const Tracked listener;
        PopUpPrizeBox::PopUpClosed.Subscribe(&listener, [&](bool, std::int64_t money) { announced.push_back(money); });

        OpenBox();
        // A box that is already open refuses a second flow and drops its callback, so the count
        // stays at one.
        EXPECT_FALSE(Prizes().TryDoUnlockFlow([this] { ++m_callbacks; }));
        // Tapping chest 8 again uses no key, and chest 5 finds none left. Prizes follow the order
        // of opening, not the place, so 8, 7 and 6 show 10, 20 and 30.
        TapChests({8, 8, 7, 6, 5});
        EXPECT_THAT(ShownAmounts(), ElementsAre("", "", "", "", "", "", "30", "20", "10"));
        WatchForKeys();
        EXPECT_FALSE(Look::Now().FindControl(LEAVE));
        TapChests({0, 1, 2});
        WatchForKeys();
        TapChests({3, 4, 5});
        Step(1.5);
        // After the four listed prizes the last two repeat, so the nine openings give 10, 20, 30,
        // 40, 30, 40, 30, 40, 30, or 270 together. Nothing is paid before the box closes.
        EXPECT_THAT(ShownAmounts(), ElementsAre("40", "30", "40", "30", "40", "30", "30", "20", "10"));
        EXPECT_EQ(Money(), 0);

        AwaitClosing();
        EXPECT_THAT(announced, ElementsAre(270));
        EXPECT_EQ(m_callbacks, 1);
    });
    LaunchFramework([&] {
        Prepare();
        EXPECT_EQ(Money(), 270);
        EXPECT_EQ(Prizes().GetKeyCount(), 0);
        // The next box goes on at position 9, where the repeating pair starts with 40. It is the
        // second box, so its prizes are doubled to 80 and 60.
        EXPECT_THAT(Prizes().GetNextUnlocks(), ElementsAre(80, 60, 80, 60, 80, 60, 80, 60, 80));
    });
}

TEST_F(PrizeBoxTest, ACosmeticThatThisBuildLacksLeavesItsChestToMoney) {
    Prepare();
    Box().cosmeticUnlockOrder = {0};
    Settings().gameplaySettings->cosmeticSettings->cosmeticUnlockOrder = {"not in this build"};
    OpenBox();
    TapChests({0});
    EXPECT_EQ(ShownAmounts().front(), "10");
}

TEST_F(PrizeBoxTest, SkippedVideoGivesNoKeysAndASecondClosePaysNothing) {
    Prepare();
    // The long delay keeps the leave button away, so the Collect text can only come from running
    // out of keys.
    Box().timeBeforeNoThanksAppears = 60'000;
    OpenBox();
    TapChests({0, 1, 2});
    Driver().Press(MORE_KEYS);
    test::SkipVideo(Driver());
    Step(1);
    auto& box = *FindComponent<PopUpPrizeBox>();
    EXPECT_FALSE(box.CanOpenMore());
    EXPECT_TRUE(Look::Now().Shows(Vornel::GetLocalisedText("PrizeBox.Collect")));

    // The first close pays 10 + 20 + 30. The second comes while the pop-up is still closing and
    // must not pay again.
    box.OnClosePrizePopUpPressed();
    box.OnClosePrizePopUpPressed();
    AwaitClosing();
    EXPECT_EQ(Money(), 60);
    // The saved position moves on by the chests opened, not by the nine on the grid.
    EXPECT_EQ(Vornel::GetInt("prize_box_current_index", 0), 3);
}

TEST_F(PrizeBoxTest, CosmeticTakesOneChestAtItsPositionOrWhenOverdue) {
    Prepare();
    Box().cosmeticUnlockOrder = {1, 8, 1};
    Box().forceCosmeticAfterX = 1;
    // Box one has its cosmetic at position 1, so the prize of 20 is passed over. Box two,
    // positions 3 to 5, has none. That makes one overdue in box three, where it takes the first
    // chest, and the entry for position 8 then pays money. Prizes double in the second box and
    // triple in the third.
    const std::pair<std::vector<std::string>, int> visits[] = {
        {{"10", "", "30"}, 1}, {{"80", "60", "80"}, 0}, {{"", "120", "90"}, 1}};

    for (const auto& [amounts, cosmetics] : visits) {
        const int unlocked = CosmeticManager::Instance().NumberOfUnlocks();
        OpenBox();
        TapChests({0, 1, 2});
        const auto shown = ShownAmounts();
        EXPECT_EQ(std::vector(shown.begin(), shown.begin() + 3), amounts);
        // An opened cosmetic is not unlocked until the box has closed.
        EXPECT_EQ(CosmeticManager::Instance().NumberOfUnlocks(), unlocked);
        Driver().Press(LEAVE);
        AwaitClosing();
        EXPECT_EQ(CosmeticManager::Instance().NumberOfUnlocks(), unlocked + cosmetics);
    }
    EXPECT_EQ(Money(), 40 + 220 + 210);
}

TEST_F(PrizeBoxTest, TooFewKeysAndBlankSettingsAreHarmless) {
    Prepare();
    for (int level = 0; level <= 5; ++level) Prizes().TryGiveKey(level);
    EXPECT_FALSE(Prizes().TryDoUnlockFlow([this] { ++m_callbacks; }));
    // Without enough keys the callback runs straight away, so the caller's flow goes on.
    EXPECT_EQ(m_callbacks, 1);

    Box().prizeOrderScalar = 0.25f;
    // Halves round to the even number: 2.5 becomes 2 and 7.5 becomes 8.
    EXPECT_THAT(Prizes().GetNextUnlocks(), ElementsAre(2, 5, 8, 10, 8, 10, 8, 10, 8));
    Box().repeatLastXPrizeOrder = 0;
    // With no repeating part, even the largest index has to land on the last entry: 40 x 0.25 =
    // 10.
    EXPECT_EQ(Prizes().GetWrappedPrize(std::numeric_limits<int>::max()), 10);
    Box().prizeOrder = {};
    EXPECT_EQ(Prizes().GetWrappedPrize(3), 0);
    // An interval of zero has to mean no keys, not a division by zero.
    Box().giveKeyEveryX = 0;
    EXPECT_FALSE(Prizes().TryGiveKey(4));
}

}  // namespace
