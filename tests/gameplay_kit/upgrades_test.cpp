/*
 * Upgrades are tested from the bare cost formula up to the button a player presses. The fixture
 * registers one upgrade, DESK, and spawns its button on a canvas. Money, ads and taps then act on
 * it, and the button's look, price and readiness are read back as one string. Definitions are
 * registered anew in each test and launch, while level and money live in saved data, which the
 * restart and disk tests rely on.
 */
#include "core/save_data/bucket_base.h"
#include "core/ui/ui_animator.h"
#include "core/utils/json_serializer.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "game/gameplay_events.h"
#include "gameplay_kit/upgrades/upgrade_button.h"
#include "gameplay_kit/upgrades/upgrade_manager.h"
#include "gameplay_kit/wallet/simple_bank.h"
#include "kit_test.h"
#include "platform/desktop/posix_files.h"
#include "platform/flat_json.h"
#include "support/stand_in_ads.h"

using namespace engine;
using namespace VNGameplay;
using testing::ElementsAre;

namespace {

const std::string DESK = "Upgrades.Desk";

UpgradeData Parsed(const std::string& json) {
    return Read<UpgradeData>(Data::Parse(json, "test"));
}

UpgradeManager& Upgrades() {
    return UpgradeManager::Instance();
}

// A manual list comes before the exponential curve, that before the quadratic, and the linear one
// is left for when none of them is set. Results are kept between 0 and the largest 64-bit integer.
TEST(UpgradeDataTest, CostFollowsTheFirstCurveThatAppliesAndSaturates) {
    constexpr std::int64_t MOST = std::numeric_limits<std::int64_t>::max();
    // The linear step is rounded to the nearest whole number, halves to even, before it is
    // multiplied: 2.5 becomes 2, so 100 + 3 × 2 = 106, and 3.5 becomes 4, giving 112. A level past
    // the manual list takes its last entry with the fraction cut off. The quadratic at 65536 needs
    // more than 32 bits, and 100 - 2 × 60 stops at 0.
    const std::vector<std::tuple<std::string, int, std::int64_t>> cases = {
        {R"({"initialValue": 100, "increaseValue": 2.5})", 3, 106},
        {R"({"initialValue": 100, "increaseValue": 3.5})", 3, 112},
        {R"({"initialValue": 100, "increaseValue": 1.15, "exponential": true, "quadratic": true})", 2, 132},
        {R"({"initialValue": 50, "increaseValue": 10, "quadratic": true})", 3, 140},
        {R"({"manualEntry": [10, 20, 30.9], "exponential": true})", 7, 30},
        {R"({"initialValue": 100, "increaseValue": 2, "exponential": true})", 500, MOST},
        {R"({"initialValue": 100, "increaseValue": 1e18})", 100, MOST},
        {R"({"increaseValue": 1, "quadratic": true})", 65536, 4294967296},
        {R"({"initialValue": 100, "increaseValue": -60})", 2, 0},
    };
    for (const auto& [curve, level, cost] : cases) {
        EXPECT_EQ(Parsed(R"({"cost": )" + curve + "}").GetCost(level), cost) << curve;
    }
}

class UpgradeTest : public test::KitTest {
protected:
    /// Costs 100, 150 and 225, and ends at level 3.
    void RegisterDesk(const std::string& offerRules = "{}", const std::string& others = "{}") {
        const Data desk = Data::Parse(R"({"levelCap": {"isCapped": true, "maxLevel": 3},
            "cost": {"exponential": true, "initialValue": 100, "increaseValue": 1.5, "videoRewardAdLocation": "desk",
                     "numberOfUpgradesUnaffordableBeforeFreeOffer": -1, "attemptsWhilstAvailableBeforeUpgradeHint": -1}})",
                                      "test");
        const Data rules = Data::Parse(R"({"cost": )" + offerRules + "}", "test");
        // Later layers win. The offer rules go inside "cost" and leave its price fields in place,
        // while the others are laid over the top level of the definition. The last argument is the
        // starting level, which a saved level overrides.
        Upgrades().Register(DESK, Read<UpgradeData>(desk.OverlaidWith(rules).OverlaidWith(Data::Parse(others, "test"))),
                            0);
    }

    /// Replaces the button with a new one, as opening its screen again does.
    void OpenButton() {
        FinishLoading();
        // The old button is destroyed immediately, so it cannot take presses or react to events
        // beside its replacement. On the first call there is none yet.
        if (m_button) m_button->Object().DestroyNow();
        m_button = SpawnOnCanvas(R"({"template": "Prefabs/Kit/UpgradeButton",
            "components": {"UpgradeButton": {"type": "Upgrades.Desk"}}})")
                       .GetComponent<UpgradeButton>();
        StepFrames();
    }

    // This goes through the screen like a finger, so a button that takes no input ignores it.
    // Calling OnPressed directly skips that barrier.
    void Press() { Tap({270, 480}); }
    /// The screen takes no press for a moment after an ad closes, lest the finger on the ad's close button press it.
    void WaitAfterAd() { Step(1); }
    SceneObject& Part(std::string_view name) { return m_button->GetTransform().Search(name)->Object(); }

    /// The look, the cost text, and whether the button takes presses.
    std::string Shown() {
        // Frames are stepped before reading so that the button can show what has just changed.
        // Callers therefore need not step after a press or a payment.
        StepFrames(2);
        return m_button->Object().GetComponent<VNCore::UI::UIAnimator>()->GetCurrentAnim() + " " +
               Part("Cost").GetComponent<Text>()->GetText() +
               (Part("Body").GetComponent<Button>()->IsInteractable() ? " on" : " off");
    }

    // A handle is used because the button it refers to is destroyed and replaced while a test
    // runs.
    Handle<UpgradeButton> m_button;
};
using UpgradeRestartTest = test::Restarting<UpgradeTest>;

// With an internal cap the level may go on rising and does not count as capped. At level 9 the
// formatted value is 1 + 0.4 × 9 = 4.6, but GetValue stops at level 5 with 1 + 0.4 × 5 = 3.
TEST_F(UpgradeTest, InternalCapFreezesOnlyTheValueAndDecayStopsAtItsMinimum) {
    Upgrades().Register(DESK, Parsed(R"({"value": {"initialValue": 1, "increaseValue": 0.4},
        "levelCap": {"isCapped": true, "cappedInternal": true, "maxLevel": 5},
        "decayData": {"enabled": true, "minValue": 1, "maxValue": 10, "decay": 0.5}})"),
                        9);
    EXPECT_FALSE(Upgrades().IsAtLevelCap(DESK));
    EXPECT_EQ(Upgrades().GetValueFormatted(DESK), "4.6s");

    std::vector<float> values;
    // Each value is read before its decay step, so the first is undecayed. Four steps of 0.5 bring
    // 3 down to the minimum of 1.
    for (int step = 0; step < 6; ++step, Upgrades().TryDecay(DESK)) values.push_back(Upgrades().GetValue(DESK));
    EXPECT_THAT(values, ElementsAre(3, 2.5, 2, 1.5, 1, 1));
    // The stored decay is 4 × 0.5 = 2 although six steps were tried, so attempts at the minimum do
    // not pile up.
    EXPECT_EQ(Vornel::GetFloat("upgrade_decay", 0, DESK), 2);
}

TEST_F(UpgradeTest, SettingsReplaceADefinitionOnlyWhenTheyAreWhole) {
    UpgradeManager::Settings& settings = *Settings().upgrades->officeUpgradeSettings;
    settings.cost->initialValue = 1200;
    Upgrades().Register(DESK, settings, 0);
    Upgrades().Configure(true);
    EXPECT_EQ(Upgrades().GetName(DESK), Vornel::GetLocalisedText(settings.upgradeName));
    EXPECT_EQ(Upgrades().GetCostFormatted(DESK, 0, Vornel::GetLocalisedText("Generic.MoneyFormat")), "$1,200");

    Upgrades().Upgrade(DESK, false);
    settings.cost->initialValue = 70;
    Upgrades().UpdateUpgrade(DESK, settings);
    // A definition without a cost is incomplete, so this second update must be ignored and the
    // price of 70 from the first one must remain.
    settings.cost = nullptr;
    Upgrades().UpdateUpgrade(DESK, settings);
    EXPECT_EQ(Upgrades().GetCost(DESK, 0), 70);

    EXPECT_THROW(Upgrades().Register(DESK, UpgradeData(), 5), std::invalid_argument);
    EXPECT_THROW(Upgrades().Register("Other", settings, 0), std::invalid_argument);
    EXPECT_THROW(Upgrades().Upgrade("Other", false), std::invalid_argument);
    // The refused calls leave the level as it was: it is the 1 reached by the upgrade above, not
    // the 5 passed to the first failed registration.
    EXPECT_EQ(Upgrades().GetLevel(DESK), 1);
}

TEST_F(UpgradeRestartTest, ButtonSellsAtThePresentPriceUpToTheCap) {
    LaunchFramework([&] {
        RegisterDesk(R"({"numberOfUpgradesUnaffordableBeforeFreeOffer": 0})");
        SimpleBank::Instance().AddMoney(600);
        OpenButton();
        EXPECT_EQ(Shown(), "Default $100 on");
        Press();
        EXPECT_EQ(Shown(), "Default $150 on");
        // This upgrade is granted from outside the button and costs nothing. The button still has
        // to move on to the next price by itself.
        Vornel::ShowRewardAd("desk", [] { Upgrades().Upgrade(DESK, true); });
        test::WatchAd(Driver());
        EXPECT_EQ(Shown(), "Default $225 on");
        // Without the wait, the next press would fall into the pause after the ad and be dropped.
        WaitAfterAd();
        Press();
        EXPECT_EQ(Shown(), "Max Max off");

        Press();
        // The direct calls get round the disabled button, so the cap has to hold in the handlers
        // too and not only in what the button lets through.
        m_button->OnPressed();
        m_button->OnVideoRewarded();
        SimpleBank::Instance().AddMoney(0);
        EXPECT_EQ(Shown(), "Max Max off");
    });
    LaunchFramework([&] {
        RegisterDesk(R"({"numberOfUpgradesUnaffordableBeforeFreeOffer": 0})");
        EXPECT_EQ(Upgrades().GetLevel(DESK), 3);
        // Only two upgrades were paid for: 600 - 100 - 225 = 275. The one at 150 came from the ad.
        EXPECT_EQ(SimpleBank::Instance().Money(), 275);
        OpenButton();
        EXPECT_EQ(Shown(), "Max Max off") << "no video is offered for a level that does not exist";
    });
}

// Two unaffordable openings are needed for an offer. The one before the first recorded play is not
// counted, so the offer appears on the third opening. Starting a game without using it sets the
// count back, and two more openings bring it again.
TEST_F(UpgradeTest, VideoIsOfferedAfterEnoughUnaffordableStarts) {
    RegisterDesk(R"({"numberOfUpgradesUnaffordableBeforeFreeOffer": 2, "gamesPlayedThisBootBeforeAdsOffered": 1})");
    OpenButton();
    Vornel::RecordNewPlay();
    OpenButton();
    EXPECT_EQ(Shown(), "Disabled $100 off") << "the start before the first play does not count";
    OpenButton();
    EXPECT_EQ(Shown(), "VideoReward $100 on");

    GameplayEvents::SendGameStartedEvent();
    OpenButton();
    EXPECT_EQ(Shown(), "Disabled $100 off") << "an ignored offer lapses";
    OpenButton();
    Press();
    test::SkipVideo(Driver());
    // A skipped video gives no upgrade but leaves the offer standing, so it can be tried again.
    EXPECT_EQ(Shown(), "VideoReward $100 on");
    WaitAfterAd();
    Press();
    test::WatchAd(Driver());
    // The watched video raises the level for free, and with an empty wallet the next price cannot
    // be paid. The used offer does not carry over to it.
    EXPECT_EQ(Shown(), "Disabled $150 off");
    EXPECT_EQ(SimpleBank::Instance().Money(), 0);
}

TEST_F(UpgradeTest, PurchaseThatEmptiesTheWalletLeadsToAnOfferUntilTheCap) {
    // The two settings sit at different levels: the chance belongs to the cost, the switch to the
    // upgrade itself. A chance of 100 keeps luck out of the result.
    RegisterDesk(R"({"freeUpgradeAfterUpgradingChance": 100})", R"({"freeUpgradeAfterUpgrading": true})");
    SimpleBank::Instance().AddMoney(260);
    OpenButton();
    Press();
    // After the first purchase 160 is left, which still covers 150, so no video is offered. The
    // second leaves 10 against 225, and the offer comes at once, without waiting for further
    // openings.
    EXPECT_EQ(Shown(), "Default $150 on");
    Press();
    EXPECT_EQ(Shown(), "VideoReward $225 on");
    Upgrades().Upgrade(DESK, true);
    EXPECT_EQ(Shown(), "Max Max off");
}

TEST_F(UpgradeTest, HintShowsForTheFirstPurchaseAndAfterBeingPassedOver) {
    RegisterDesk(R"({"attemptsWhilstAvailableBeforeUpgradeHint": 2, "forceUpgradeOnHint": true})");
    // Unlike Shown, this steps no frames, so the hint must already have changed by the time
    // AddMoney returns.
    const auto hintAndBlocker = [&] { return std::pair(Part("Hint").IsActiveSelf(), Part("Blocker").IsActiveSelf()); };
    OpenButton();
    EXPECT_EQ(hintAndBlocker(), std::pair(false, false));
    SimpleBank::Instance().AddMoney(1000);
    EXPECT_EQ(hintAndBlocker(), std::pair(true, true));
    // The purchase leaves 900, so the next level is affordable each time the button opens. The
    // first opening passes without a hint and the second reaches the limit of 2.
    Press();
    OpenButton();
    EXPECT_EQ(hintAndBlocker(), std::pair(false, false));
    OpenButton();
    EXPECT_EQ(hintAndBlocker(), std::pair(true, true));
}

}  // namespace

namespace {

TEST_F(UpgradeTest, AnUpgradeIsOnDiskWhenItIsBought) {
    RegisterDesk();
    Upgrades().Upgrade(DESK, false);
    // As the next start would read it, with no pause in between.
    const std::string file = platform::ReadWholeFile(Disk().PersistentFolder() + "/preferences.json").value_or("");
    std::string record;
    // The save is nested: the preferences file is a flat object, one of its strings holds a whole
    // encoded bucket, and that decodes to a table whose entries must still be expanded.
    for (const auto& [key, value] : platform::ReadFlatObject(file).entries) {
        if (key == "BUCKET_GAMEPLAYSUBMODULE") record = std::get<std::string>(value);
    }
    const VNCore::Value decoded = VNCore::Utils::JsonSerializer::JsonDecode(record);
    // A missing file or record leaves the string empty, and the test has to stop here before the
    // table is dereferenced.
    ASSERT_TRUE(decoded.Is<VNCore::Table>());
    const auto entries = VNCore::SaveData::BucketBase::BuildDecompressedData(*decoded.As<VNCore::Table>());
    ASSERT_TRUE(entries);
    // The key is the setting's name with the upgrade's id appended directly, without a separator.
    EXPECT_TRUE(entries->Get("upgrade_manager_upgrade" + DESK) == VNCore::Value(1));
}

TEST_F(UpgradeTest, ALevelBelow0IsDamageAndTheUpgradeStartsFromItsFirst) {
    // The bad level must be stored before registration, since registering is what brings a saved
    // level into use.
    Vornel::SetInt("upgrade_manager_upgrade", std::numeric_limits<int>::min(), DESK);
    RegisterDesk();
    EXPECT_EQ(Upgrades().GetLevel(DESK), 0);
    EXPECT_EQ(Upgrades().GetCost(DESK), 100);
    // The damage is reported exactly once, even though both the level and the cost are asked for
    // afterwards.
    EXPECT_THAT(TakeLog("is damaged"), testing::SizeIs(1));
}

}  // namespace
