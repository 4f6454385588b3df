/*
 * Checks how cosmetics are unlocked, equipped, skipped and offered as rewards, and how a
 * subscription adds its own. Most tests call StartManagers, which spawns CosmeticManager from a
 * small prefab, and then drive the reward pop-up through StartFlow, which gathers its outcomes in
 * m_results. The order of unlocking comes from the live settings, so changes go through SetOrder,
 * which also announces them. Tests that launch more than once check what survives a restart, and
 * those about the subscription also need the local backend.
 */
#include "economy/market_access.h"
#include "economy/market_events.h"
#include "gameplay_kit/cosmetics/cosmetic_manager.h"
#include "gameplay_kit/cosmetics/pop_up_cosmetic_unlock.h"
#include "gameplay_kit/progress/pop_up_progress_reward.h"
#include "kit_test.h"
#include "local_backend/local_backend.h"
#include "settings/game_settings_events.h"
#include "support/market.h"
#include "support/settings_overlay.h"
#include "support/stand_in_ads.h"

using namespace engine;
using namespace VNGameplay;
using drive::Look;
using testing::ElementsAre;
using Result = ProgressRewardManager::Result;

namespace {

CosmeticManager& Cosmetics() {
    return CosmeticManager::Instance();
}

ProgressRewardManager& Rewards() {
    return ProgressRewardManager::Instance();
}

class CosmeticsTest : public test::KitTest {
protected:
    static Document::ProgressRewardSettings& RewardSettings() {
        return *Settings().gameplaySettings->progressRewardSettings;
    }

    // The event makes CosmeticManager rebuild its catalogue at once, so callers can read the
    // result on the next line. The gameplay settings must not be null here.
    static void SetOrder(std::vector<std::string> order) {
        Settings().gameplaySettings->cosmeticSettings->cosmeticUnlockOrder = std::move(order);
        VNGameSettings::GameSettings::GameSettingsEvents::SendGameSettingsUpdatedEvent();
    }

    // The prefab lists its cosmetics in another order than the settings, and x is in no unlock
    // order, so a test can tell which of the two lists decides. With 40 points a case, the target
    // of 100 is passed on the third one. Loading is left unfinished for the test that needs to act
    // before it ends.
    void CreateManagers() {
        test::OverlaySettings(
            R"({"gameplaySettings": {"cosmeticSettings": {"cosmeticUnlockOrder": ["plain", "a", "b", "c"]}}})");
        SetOrder({"plain", "a", "b", "c"});
        RewardSettings().progressTowardsRewardDefault = 40;
        RewardSettings().progressTowardsRewardOverride = {};
        test::Spawn(R"({"template": "Prefabs/Kit/Managers", "active": true, "components": {"CosmeticManager": {
            "defaultCosmetic": {"clientID": "plain"}, "VIPCosmetics": [{"clientID": "gold"}],
            "cosmetics": [{"clientID": "c"}, {"clientID": "x"}, {"clientID": "plain"},
                          {"clientID": "a", "localKey": "Generic.New"}, {"clientID": "b"}]}}})");
    }

    void StartManagers() {
        CreateManagers();
        FinishLoading();
    }

    // Each id is followed by a space, the last one too, hence the trailing spaces in the expected
    // strings.
    static std::string Catalogue() {
        std::string ids;
        for (const auto& cosmetic : Cosmetics().GetAllCosmetics()) ids += cosmetic->clientID + " ";
        return ids;
    }

    static std::string NextUnlock(bool ignoreProgress = false) {
        const auto next = Cosmetics().GetNextUnlock(ignoreProgress);
        return next ? next->clientID : "none";
    }

    // The callback holds this fixture, and each outcome is appended, so m_results shows both the
    // order of the outcomes and whether one came twice.
    void StartFlow() {
        Rewards().TryDoUnlockFlow(0, [this](Result result) { m_results.push_back(result); });
    }

    // A failed ASSERT leaves only this helper, not the test that called it.
    void AwaitClosing() {
        ASSERT_TRUE(StepUntil([] { return !PopUpProgressReward::IsShowing(); }));
    }

    // The bar shows 40, 80 and then 100 percent, since 120 is capped. The wait stands before each
    // start, not after it, so the third pop-up is still open for the caller to answer.
    void SolveThreeCases() {
        for (const char* percent : {"40%", "80%", "100%"}) {
            AwaitClosing();
            StartFlow();
            Step(2);
            EXPECT_TRUE(Look::Now().Shows(percent)) << percent;
        }
    }

    std::vector<Result> m_results;
};
using CosmeticsRestartTest = test::Restarting<CosmeticsTest>;

/// With the backend, which keeps the subscription.
class VipCosmeticsTest : public CosmeticsRestartTest {
protected:
    // Set in the constructor because GoogleTest runs SetUp only after it.
    VipCosmeticsTest() { m_setup.localBackend = true; }

    void StartSubscribed() {
        StartManagers();
        ASSERT_TRUE(StepUntil(test::MarketIsReady));
        test::BuySubscription();
    }
};

TEST_F(CosmeticsTest, CatalogueIsRebuiltFromTheDesignersListForEachOrder) {
    StartManagers();
    // The result follows the unlock order and leaves out x, which the prefab has but the order
    // lacks.
    EXPECT_EQ(Catalogue(), "plain a b c ");
    // The default cosmetic is in the catalogue but not in this count.
    EXPECT_EQ(Cosmetics().NumberOfCosmetics(), 3);
    Cosmetics().UnlockItemWithClientID("x", true);
    Cosmetics().SkipItemWithClientID("x");
    // One line comes from the refused unlock and one from the refused skip.
    EXPECT_EQ(TakeLog("x  is not a valid").size(), 2u);
    EXPECT_EQ(Cosmetics().NumberOfUnlocks(), 1);

    SetOrder({"x"});
    EXPECT_EQ(Catalogue(), "x ");
    EXPECT_EQ(Cosmetics().NumberOfCosmetics(), 1);
    // Nothing in the catalogue is unlocked now, so both directions fall back to the default,
    // although the order no longer holds it.
    EXPECT_EQ(Cosmetics().GetNextCosmeticID() + Cosmetics().GetPreviousCosmeticID(), "plainplain");

    Settings().gameplaySettings = nullptr;
    // Called directly, because SetOrder would write through the pointer that has just been
    // cleared.
    Cosmetics().GameSettingsReceived();
    EXPECT_EQ(NextUnlock(), "none");
    EXPECT_TRUE(Cosmetics().HasUnlockedAllItemsInCosmeticOrder());
}

TEST_F(CosmeticsTest, CyclingWrapsAmongTheUnlocked) {
    StartManagers();
    // The flag says whether the cosmetic is also equipped, so cycling starts from a. Both unlocks
    // come before the subscription and leave no trace in the string.
    Cosmetics().UnlockItemWithClientID("c", false);
    Cosmetics().UnlockItemWithClientID("a", true);
    std::string equipped;
    UnlockManager::CosmeticEquipped.Subscribe([&](const std::string& clientID) { equipped += clientID + " "; });

    // b is locked, so nothing is equipped and no event is sent.
    Cosmetics().EquipCosmetic("b");
    Cosmetics().CycleForwardsThroughCosmetics();
    Cosmetics().CycleForwardsThroughCosmetics();
    Cosmetics().CycleBackwardThroughCosmetics();
    Cosmetics().CycleBackwardThroughCosmetics();
    // Forwards from a, the locked b is stepped over: c, then round to plain. Backwards, the same
    // way returns c and a.
    EXPECT_EQ(equipped, "c plain c a ");
}

TEST_F(CosmeticsTest, SkippedCosmeticsComeBackOnceAllWereSeen) {
    StartManagers();
    Settings().gameplaySettings->prizeBoxSettings->enabled = true;
    Rewards().SetNewProgressForClientID("a", 40);
    // a already has 40 points, so a call that ignores cosmetics in progress goes on to b.
    EXPECT_EQ(NextUnlock(false) + NextUnlock(true), "ab");

    Cosmetics().SkipItemWithClientID("a");
    EXPECT_EQ(Cosmetics().GetNextSkippableCosmeticID(), "a");
    Cosmetics().UnlockItemWithClientID("b", false);
    // The skipped a is passed over as long as c has not had its turn, and comes back once b and c
    // are unlocked.
    EXPECT_EQ(NextUnlock(), "c");
    Cosmetics().UnlockItemWithClientID("c", false);
    EXPECT_EQ(NextUnlock(), "a");
    Cosmetics().UnlockItemWithClientID("a", false);
    EXPECT_EQ(NextUnlock(), "none");
}

TEST_F(VipCosmeticsTest, EarlyMarketNoticeWaitsForTheListsAndThenTakesBackTheVipCosmetic) {
    LaunchFramework([&] {
        ASSERT_TRUE(StepUntil(test::MarketIsReady));
        Step(2);
        // Stands for a save made under a subscription that has since ended: the VIP cosmetic is
        // both owned and worn.
        Vornel::SetList<std::string>("unlocked_items", {"plain", "a", "gold"});
        Vornel::SetString("current_cosmetic", "gold");
        CreateManagers();
        // Sent before the new managers have had a single frame, so the notice must not be lost or
        // handled against lists that are not there yet.
        VNMarket::Events::MarketEvents::SendProductsFetchedEvent();
        StepFrames();
        EXPECT_THAT(Vornel::GetList<std::string>("unlocked_items"), ElementsAre("plain", "a"));
        EXPECT_EQ(Cosmetics().GetClientIDOfCurrentCosmetic(), "plain");
    });
}

TEST_F(VipCosmeticsTest, SubscriptionBringsItsCosmeticOnceAndLeavesALaterChoiceAlone) {
    LaunchFramework([&] {
        StartSubscribed();
        EXPECT_EQ(Cosmetics().GetEquippedCosmetic()->clientID, "gold");
        SetOrder({"plain", "a"});
        Cosmetics().CheckSubscription();
        // A second check must not add gold twice. It stands last, since the unlock order does not
        // name it.
        EXPECT_EQ(Catalogue(), "plain a gold ");
        // From gold this wraps to plain, because a is locked.
        Cosmetics().CycleForwardsThroughCosmetics();
        EXPECT_EQ(Cosmetics().GetNextCosmeticID(), "gold");
    });
    LaunchFramework([&] {
        StartManagers();
        Step(3);
        EXPECT_EQ(Catalogue(), "plain a b c gold ");
        EXPECT_THAT(Vornel::GetList<std::string>("unlocked_items"), ElementsAre("plain", "gold"));
        // The subscription is still found after the restart, but it must not put gold back on in
        // place of the player's choice.
        EXPECT_EQ(Cosmetics().GetClientIDOfCurrentCosmetic(), "plain");
    });
}

TEST_F(VipCosmeticsTest, AnInventoryThatHasNotArrivedTakesNothingBack) {
    LaunchFramework([&] {
        StartSubscribed();
        Cosmetics().UnlockItemWithClientID("a", true);
        Pause();
        Resume();
        Step(15);
    });
    // Launch is used instead of LaunchFramework so that the cached files can go and the backend be
    // scripted before Boot reads anything.
    Launch([&] {
        for (const char* generation : {"1", "2"}) Disk().Delete(DataFolder() + "/tolva_cache.dat.gz" + generation);
        platform::Service<local_backend::LocalBackend>().Script("inventory", 0, "", 2);
        Boot();
        StartManagers();
        // This is the moment under test: the product is known while the subscription still reads
        // as false. That must not be taken for an ended subscription.
        ASSERT_TRUE(StepUntil([] { return VNCore::Arbor::Market()->GetProductWithCode("subscription") != nullptr; }));
        ASSERT_FALSE(Vornel::GetSubscribed());
        EXPECT_TRUE(Cosmetics().HasUnlockedCosmetic("gold"));

        ASSERT_TRUE(StepUntil(Vornel::GetSubscribed, 60));
        EXPECT_EQ(Catalogue(), "plain a b c gold ");
        // The late confirmation keeps gold but does not equip it over a.
        EXPECT_EQ(Cosmetics().GetClientIDOfCurrentCosmetic(), "a");
    });
}

TEST_F(CosmeticsTest, IncreaseFallsBackToTheDefault) {
    CreateManagers();
    // Level 0 takes its 50, and level 2 keeps its 0, which is a valid value. The -1 at level 1, an
    // index past the end and a negative level all give the default of 40.
    RewardSettings().progressTowardsRewardOverride = {50, -1, 0};
    std::vector<int> increases;
    for (const int level : {0, 1, 2, 3, -1}) increases.push_back(Rewards().GetRewardIncreaseForLevel(level));
    EXPECT_THAT(increases, ElementsAre(50, 40, 0, 40, 40));
}

TEST_F(CosmeticsRestartTest, CosmeticIsOfferedAtTheTargetAndEitherTakenOrSkipped) {
    LaunchFramework([&] {
        StartManagers();
        SolveThreeCases();
        Driver().Press("PopUpProgressReward.OnRewardVideoClicked");
        // Pressing the button wins nothing yet; the cosmetic is given once the video has been
        // watched.
        EXPECT_FALSE(Cosmetics().HasUnlockedCosmetic("a"));
        test::WatchAd(Driver());
        AwaitClosing();
        EXPECT_THAT(m_results, ElementsAre(Result::RewardInProgress, Result::RewardInProgress, Result::AdRewardShown));
    });
    LaunchFramework([&] {
        StartManagers();
        EXPECT_EQ(Cosmetics().GetEquippedCosmetic()->clientID, "a");
        SolveThreeCases();
        EXPECT_FALSE(Look::Now().FindControl("PopUpProgressReward.OnNoThanksPressed")) << "it comes later";
        // The button was missing a line earlier, so this press has to wait for it. The direct call
        // after it acts as a second press, which must not add another result.
        Driver().Press("PopUpProgressReward.OnNoThanksPressed");
        FindComponent<PopUpProgressReward>()->OnNoThanksPressed();
        AwaitClosing();
        EXPECT_THAT(m_results, ElementsAre(Result::RewardInProgress, Result::RewardInProgress, Result::RewardRejected));
    });
    LaunchFramework([&] {
        StartManagers();
        EXPECT_TRUE(Cosmetics().HasSkippedCosmetic("b"));
        // Skipping also clears the points, so b would start from nothing when it returns.
        EXPECT_EQ(Rewards().GetRewardProgressFromClientID("b"), 0);
        EXPECT_EQ(NextUnlock(), "c");
    });
}

TEST_F(CosmeticsTest, UnansweredOfferIsSkippedAndWithoutVideosTheNextIsGiven) {
    StartManagers();
    RewardSettings().useRewardAd = false;
    RewardSettings().fillLerpTime = 0;
    // a already stands at its target without an answer, so the new flow skips it and turns to b,
    // where 60 + 40 reaches 100. With videos off, b is given at once, and the outcome is still
    // AdRewardShown.
    Rewards().SetNewProgressForClientID("a", 100);
    Rewards().SetNewProgressForClientID("b", 60);
    StartFlow();
    AwaitClosing();
    EXPECT_TRUE(Cosmetics().HasSkippedCosmetic("a"));
    EXPECT_EQ(Cosmetics().GetClientIDOfCurrentCosmetic(), "b");
    EXPECT_THAT(m_results, ElementsAre(Result::AdRewardShown));
}

// Each is at most 30 s, and so are the fill and the wait after it together, whether or not the cosmetic is won.
TEST_F(CosmeticsTest, TheFillAndTheWaitAfterItKeepThePlayerNoLongerThanOneWait) {
    StartManagers();
    RewardSettings().fillLerpTime = 30'000;
    RewardSettings().stillLockedContinueTime = 30'000;
    RewardSettings().timeBeforeNoThanksShown = 30'000;
    RewardSettings().useRewardAd = true;
    StartFlow();
    // A little more than the limit of 30 s, though the settings ask for 30,000 s at each stage.
    Step(32);
    EXPECT_THAT(m_results, ElementsAre(Result::RewardInProgress));

    Rewards().SetNewProgressForClientID("a", 90);
    StartFlow();
    Step(32);
    // 90 + 40 reaches the target, so here the wait ends with the button that declines the offer.
    EXPECT_TRUE(Look::Now().FindControl("PopUpProgressReward.OnNoThanksPressed"));
}

TEST_F(CosmeticsTest, NothingOpensWithoutACosmeticToWin) {
    StartManagers();
    const std::vector<Action> situations = {
        [] { RewardSettings().isEnabled = false; },
        [] { SetOrder({"plain"}); },
        [] { SetOrder({"plain", "not in this build"}); },
        [] {
            // c is unlocked from the order only after a and b were skipped, which leaves no
            // cosmetic to win that was not skipped.
            SetOrder({"a", "b", "c", "plain"});
            Cosmetics().SkipItemWithClientID("a");
            Cosmetics().SkipItemWithClientID("b");
            SetOrder({"a", "b", "plain"});
        },
    };
    for (const Action& arrange : situations) {
        // The first situation switches rewards off, which would otherwise make the later ones pass
        // for the wrong reason.
        RewardSettings().isEnabled = true;
        arrange();
        StartFlow();
        // The exchange empties the list, so each situation is judged by its own single result.
        EXPECT_THAT(std::exchange(m_results, {}), ElementsAre(Result::PopupNotShown));
        EXPECT_FALSE(PopUpProgressReward::IsShowing());
    }
}

TEST_F(CosmeticsTest, CallbackRunsOnceWhenThePopUpIsClosedOrDestroyedFromOutside) {
    StartManagers();
    StartFlow();
    // Started while the first pop-up is open, this second flow reports nothing of its own.
    StartFlow();
    // Destroying the object instead of closing it must still report the outcome; 40 points are
    // short of the target, hence RewardInProgress.
    FindComponent<PopUpProgressReward>()->Object().Destroy();
    AwaitClosing();

    Rewards().SetNewProgressForClientID("a", 90);
    StartFlow();
    Step(4);
    // At 90 + 40 the cosmetic was on offer, so closing from outside counts as a refusal.
    FindComponent<PopUpProgressReward>()->Close();
    Step(4);
    EXPECT_THAT(m_results, ElementsAre(Result::RewardInProgress, Result::RewardRejected));
}

TEST_F(CosmeticsTest, UnlockPopUpAwardsEitherWayButCallsBackOnlyWhenItClosesByItself) {
    StartManagers();
    int callbacks = 0;
    const auto open = [&](const std::string& clientID) {
        PopUpCosmeticUnlock::ShowPopup<PopUpCosmeticUnlock>(PopUpCosmeticUnlock::PREFAB_NAME)
            ->Config(Cosmetics().GetCosmeticFromClientID(clientID), [&] { ++callbacks; }, true, true);
    };
    open("a");
    // Just before the pop-up closes by itself: the cosmetic is shown by its localised name but not
    // yet owned.
    Step(1.9);
    EXPECT_TRUE(Look::Now().Shows(Vornel::GetLocalisedText("Generic.New")));
    EXPECT_FALSE(Cosmetics().HasUnlockedCosmetic("a"));
    Step(1);
    EXPECT_EQ(Cosmetics().GetClientIDOfCurrentCosmetic(), "a");

    open("b");
    Driver().Press("PopUpCosmeticUnlock.OnCloseButtonPressed");
    Step(3);
    EXPECT_EQ(Cosmetics().GetClientIDOfCurrentCosmetic(), "b");
    // The one call belongs to a. Closing b by its button still unlocks and equips it, but does not
    // call back, even after three more seconds.
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(Look::Now().HasPopUp("PopUpCosmeticUnlock"));
}

}  // namespace
