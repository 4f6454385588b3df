/*
 * Checks level progress, the bank, named resources, the two widgets that show balances, and how
 * numbers and looked-up texts come out in Spanish. The tests drive the singletons directly and
 * read the outcome from events, getters or the Text of a spawned widget. Where saving matters, a
 * test launches the framework twice and looks in the second launch for what the first one stored.
 * The Spanish tests have a fixture of their own, which picks the language in its constructor.
 */
#include "engine/ui/text.h"
#include "gameplay_kit/components/ui_text_lookup.h"
#include "gameplay_kit/helpers/number_format.h"
#include "gameplay_kit/progress/game_progress_manager.h"
#include "gameplay_kit/wallet/resources_manager.h"
#include "gameplay_kit/wallet/simple_bank.h"
#include "kit_test.h"
#include "platform/preferences.h"

using namespace engine;
using namespace VNGameplay;
using testing::ElementsAre;

namespace {

// The smallest value is written as -MOST - 1, since its magnitude is one more than the type can
// hold as a positive number.
constexpr std::int64_t MOST = std::numeric_limits<std::int64_t>::max();

class WalletTest : public test::KitTest {
protected:
    /// Each text in turn that the widget shows over the next seconds.
    std::vector<std::string> TextsOf(const SceneObject& widget) {
        const Text& text = *widget.GetComponentInChildren<Text>();
        std::vector<std::string> shown{text.GetText()};
        // The first comparison comes before a frame has run, so a change made by the caller is
        // caught even if it is already on the text. Two changes within one frame count as one.
        for (int frame = 0; frame < 120; ++frame, StepFrames()) {
            if (text.GetText() != shown.back()) shown.push_back(text.GetText());
        }
        return shown;
    }
};
using WalletRestartTest = test::Restarting<WalletTest>;

TEST_F(WalletTest, LevelEndsWithItsLastStageOnly) {
    auto& progress = GameProgressManager::Instance();
    std::vector<int> levelsHeard;
    // The level is read inside the handler, so hearing 1 and then 2 shows that the level has
    // already risen when the event fires.
    GameProgressManager::LevelCompleted.Subscribe([&] { levelsHeard.push_back(GameProgressManager::CurrentLevel()); });

    progress.FailStage(-1);
    // The first argument is the number of stages in the level. A count of 0 moves the stage from 0
    // to 1 without ending the level, and the next two calls with 3 take it to 2 and then end it. A
    // count of 1 ends a level at once.
    EXPECT_FALSE(progress.CompleteStage(0, -1));
    EXPECT_FALSE(progress.CompleteStage(3, -1));
    EXPECT_EQ(GameProgressManager::CurrentStage(), 2);
    EXPECT_TRUE(progress.CompleteStage(3, -1));
    EXPECT_TRUE(progress.CompleteStage(1, -1));
    EXPECT_EQ(GameProgressManager::CurrentStage(), 0);
    EXPECT_THAT(levelsHeard, ElementsAre(1, 2));
}

TEST_F(WalletTest, BankSpendsOnlyWhatItHasAndNeverWraps) {
    std::vector<std::int64_t> balances;
    // Subscribing comes first because the starting balance of 0 is announced too, and the list
    // below expects it.
    SimpleBank::MoneyValueChanged.Subscribe([&](std::int64_t balance) { balances.push_back(balance); });
    SimpleBank& bank = SimpleBank::Instance();

    bank.AddMoney(599, "level_complete");
    EXPECT_FALSE(bank.Purchase(600));
    EXPECT_TRUE(bank.Purchase(599));
    bank.AddMoney(0);
    bank.AddMoney(-5, "fine");
    EXPECT_FALSE(bank.Purchase(MOST)) << "the difference would wrap to a gain";
    bank.OverrideMoney(MOST);
    bank.AddMoney(1);
    // A refused purchase announces nothing, while adding 0 still does. The last entry repeats MOST
    // because adding 1 to a full balance leaves it there.
    EXPECT_THAT(balances, ElementsAre(0, 599, 0, 0, -5, MOST, MOST));
}

TEST_F(WalletRestartTest, LevelBalanceAndResourcesOutliveARestart) {
    LaunchFramework([] {
        GameProgressManager::Instance().CompleteStage(1, -1);
        GameProgressManager::Instance().CompleteStage(2, -1);
        // A double could not hold this number exactly, so it also shows that the balance is saved
        // without losing digits.
        SimpleBank::Instance().AddMoney(MOST - 1);
        ResourcesManager::Instance().RegisterResource("gems");
        ResourcesManager::Instance().Add("gems", 30);
        EXPECT_FALSE(ResourcesManager::Instance().Purchase("gems", 31));
        EXPECT_TRUE(ResourcesManager::Instance().Purchase("gems", 10));
    });
    LaunchFramework([] {
        EXPECT_EQ(std::pair(GameProgressManager::CurrentLevel(), GameProgressManager::CurrentStage()), std::pair(1, 1));
        EXPECT_EQ(SimpleBank::Instance().Money(), MOST - 1);
        EXPECT_EQ(ResourcesManager::Instance().GetResource("gems"), 0) << "not registered yet";
        // The saved 30 - 10 = 20 counts even though the resource is not registered in this launch:
        // 20 - 50 gives the -30 found in the preferences.
        ResourcesManager::Instance().Add("gems", -50);
        EXPECT_EQ(platform::Service<platform::Preferences>().GetString("Resource_gems"), "-30");
    });
}

TEST_F(WalletTest, CoinWidgetCountsToTheBalanceEvenAfterBeingHidden) {
    SceneObject& widget = SpawnOnCanvas(R"({"template": "Prefabs/Kit/CoinWidget"})");
    StepFrames();
    SimpleBank::Instance().AddMoney(10);
    // The count slows as it nears the balance, from steps of 2 to steps of 1, and stops exactly on
    // it.
    EXPECT_THAT(TextsOf(widget), ElementsAre("$0", "$2", "$4", "$5", "$6", "$7", "$8", "$9", "$10"));

    widget.SetActive(false);
    SimpleBank::Instance().AddMoney(2000);
    // No frame runs between the two changes. The second one puts the text at the balance before
    // it, 2,010, and the way down to 2,008 waits until the widget is active again.
    SimpleBank::Instance().AddMoney(-2);
    EXPECT_EQ(TextsOf(widget).back(), "$2,010") << "a new balance counts from the previous one";
    widget.SetActive(true);
    EXPECT_EQ(TextsOf(widget).back(), "$2,008");
}

TEST_F(WalletTest, ResourceWidgetFollowsItsOwnResourceAtASpeedOfAtLeastOne) {
    const SceneObject& widget = SpawnOnCanvas(R"({"rect": {}, "components": {"Text": {}, "ResourcesWidget": {
        "currentValue": ".", "resource": "gems", "resourceSuffix": " gems", "valueInterpSpeed": 0}}})");
    ResourcesManager::Instance().Add("gems", 1500);
    ResourcesManager::Instance().Add("keys", 3);
    // With a speed of 0 the text still arrives, in one change, and the 3 keys never show up in it.
    EXPECT_THAT(TextsOf(widget), ElementsAre("0 gems", "1,500 gems"));
}

class SpanishKitTest : public test::KitTest {
protected:
    // The constructor runs before SetUp, so the language is already chosen by then.
    SpanishKitTest() { m_setup.device.language = "es"; }
};

TEST_F(SpanishKitTest, NumbersTakeThePatternAndTheLanguagesSeparators) {
    // The comma in a pattern asks for grouping, and the language decides which mark is written.
    // The minus sign goes before the prefix, zeros in the pattern pad the number, and a pattern
    // without digits gets the plain number after it.
    const std::vector<std::tuple<std::int64_t, std::string, std::string>> cases = {
        {999, "$#,##0", "$999"},
        {123456, "#,##0 €", "123.456 €"},
        {-1234567, "$#,##0", "-$1.234.567"},
        {7, "000", "007"},
        {1234, "$", "$1234"},
        {-MOST - 1, "0", "-9223372036854775808"}};
    for (const auto& [number, pattern, text] : cases) EXPECT_EQ(FormatNumber(number, pattern), text);
    // The sum is not exactly 1.3 in binary, and the tiny difference must not reach the text.
    EXPECT_EQ(FormatReal(1 + 3 * 0.1f), "1,3");
}

TEST_F(SpanishKitTest, TextLookupTranslatesEachNewKeyOnce) {
    struct Listener : Component, UITextLookup::IDelegate {
        void OnTextLocalised() override { ++calls; }
        int calls = 0;
    };
    SceneObject& label = SpawnOnCanvas(
        R"({"rect": {}, "components": {"Text": {}, "UITextLookup": {"stringKey": "UpgradeButtons.Free"}}})");
    EXPECT_EQ(label.GetComponent<Text>()->GetText(), "Gratis");

    auto& listener = label.AddComponent<Listener>();
    auto& lookup = *label.GetComponent<UITextLookup>();
    // The delegate is set after the first lookup, so the count covers the two calls below alone.
    // The repeated key does no work, which leaves it at 1.
    lookup.SetDelegate(&listener);
    lookup.SetText("No.Such");
    lookup.SetText("No.Such");
    EXPECT_EQ(label.GetComponent<Text>()->GetText(), "-KEY NOT FOUND-");
    EXPECT_EQ(listener.calls, 1);
}

}  // namespace
