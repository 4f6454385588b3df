/*
 * Checks what the gameplay managers report to analytics. Reports take two routes: events go
 * through the handler to a spy, which turns each one into a line of text, and records go through
 * the manager to the debug provider, whose signal the fixture listens to. A test first names the
 * record keys it cares about with NoteRecords, then acts on a manager and compares the lines of
 * both routes in order.
 */
#include <fmt/core.h>

#include "analytics/analytics_access.h"
#include "analytics/events/provider.h"
#include "analytics/records/base_provider.h"
#include "gameplay_kit/earnings/offline_earnings_pop_up.h"
#include "gameplay_kit/prize_box/pop_up_prize_box.h"
#include "gameplay_kit/progress/game_progress_manager.h"
#include "gameplay_kit/upgrades/upgrade_manager.h"
#include "gameplay_kit/wallet/simple_bank.h"
#include "kit_test.h"

using namespace VNAnalytics::Analytics;
using namespace VNGameplay;
using testing::ElementsAre;
using Lines = std::vector<std::string>;

namespace {

/// The values under those of the keys that the table has, joined by spaces.
std::string Summary(const VNCore::Table& values, const Lines& keys) {
    // The order of the keys decides the order of the text, and a key that is absent leaves no gap.
    // One list of keys can therefore serve several kinds of event.
    std::string line;
    for (const std::string& key : keys) {
        if (const VNCore::Value* value = values.Find(key)) line += (line.empty() ? "" : " ") + *ParameterText(*value);
    }
    return engine::ToLower(line);
}

class EventSpy : public Provider {
public:
    explicit EventSpy(Lines& lines) : Provider("spy"), m_lines(lines) {}

private:
    void SendProgressionEvent(int level, int stage, ProgressPhase /*phase*/, ProgressState state, int score) override {
        constexpr std::array STATES{"start", "complete", "fail"};
        // The state is used as an index into the names, so their order has to match the enum. A
        // value past the end throws instead of reading beyond the array.
        m_lines.push_back(
            fmt::format("{} {}.{} score {}", STATES.at(static_cast<std::size_t>(state)), level, stage, score));
    }
    void LogEventInternal(std::string_view name, const EventParameters& parameters) override {
        m_lines.push_back(std::string(name) + " " +
                          Summary(parameters.value(), {"upgrade_id", "upgrade_cost", "upgrade_level", "reward_used",
                                                       "amount", "choice", "attempts", "currency_earned"}));
    }

    Lines& m_lines;
};

class KitReportingTest : public test::KitTest {
protected:
    // The hub keeps its first registration, so start-up leaves these pipelines in place.
    KitReportingTest() { VNCore::Arbor::InitialiseAnalyticsArbor(&m_handler, &m_manager); }

    void SetUp() override {
        KitTest::SetUp();
        // The providers are added after the base set-up, so a test sees reports from its own
        // actions.
        m_handler.RegisterProvider(std::make_unique<EventSpy>(m_events));
        m_manager.RegisterProvider(std::make_unique<DebugProvider>());
    }

    void NoteRecords(const Lines& keys) {
        // The keys are copied into the callback because the caller's list is gone once this
        // returns. Records sent before the call are not noted.
        DebugProvider::DebugAnalyticSent.Subscribe(
            &m_manager, [this, keys](const VNCore::Table& values) { m_records.push_back(Summary(values, keys)); });
    }

    // Declared before the handler, which owns the spy that refers to this list, so the list is
    // destroyed after the spy.
    Lines m_events;
    Lines m_records;
    AnalyticsHandler m_handler;
    AnalyticsManager m_manager;
};

TEST_F(KitReportingTest, CompletionNamesTheStageThatWasPlayed) {
    NoteRecords({"game_level_value", "game_stage_value"});
    auto& progress = GameProgressManager::Instance();
    progress.OverrideLevel(4);
    progress.StartStage();
    // Completing moves the progress on to level 5, but the report must still name level 4. The
    // failure that follows is then reported for 5.
    progress.CompleteStage(1, -1);
    progress.FailStage(7);
    EXPECT_THAT(m_events, ElementsAre("start 4.0 score 0", "complete 4.0 score -1", "fail 5.0 score 7"));
    EXPECT_THAT(m_records, ElementsAre("4 0", "4 0", "5 0"));
}

TEST_F(KitReportingTest, WalletRecordsGainsWithAContextPurchasesAndOverrides) {
    NoteRecords({"game_currency_context", "game_currency_adjustment", "game_currency_balance"});
    SimpleBank& bank = SimpleBank::Instance();
    bank.OverrideMoney(100);
    bank.AddMoney(500, "level_complete");
    // A gain without a context changes the balance but leaves no record, and neither do the zero
    // and negative amounts below. The balance goes 600, 609, 599, so the purchase for 600 is
    // refused and the one for 599 leaves 0.
    bank.AddMoney(9);
    bank.AddMoney(0, "nothing");
    bank.AddMoney(-10, "fine");
    bank.Purchase(600);
    bank.Purchase(599);
    EXPECT_THAT(m_records, ElementsAre("override 100 100", "level_complete 500 600", "purchase -599 0"));
}

TEST_F(KitReportingTest, UpgradeReportsThePriceOfTheLevelThatWasGained) {
    NoteRecords({"app_action_type", "app_action_context", "app_action_value"});
    UpgradeManager::Instance().Register(
        "Upgrades.Desk",
        engine::Read<UpgradeData>(engine::Data::Parse(R"({"cost": {"manualEntry": [10, 20, 30]}})", "test")), 0);
    // Each upgrade reports the price of the step just taken: 10 for reaching level 1, then 20 for
    // level 2. The event carries the name with an underscore, the record with its dot.
    UpgradeManager::Instance().Upgrade("Upgrades.Desk", false);
    UpgradeManager::Instance().Upgrade("Upgrades.Desk", true);
    EXPECT_THAT(m_events,
                ElementsAre("upgrade_pressed upgrades_desk 10 1 false", "upgrade_pressed upgrades_desk 20 2 true"));
    EXPECT_THAT(m_records, ElementsAre("upgrades.desk free 1", "upgrades.desk reward 2", "accept upgrades.desk 0"));
}

TEST_F(KitReportingTest, RewardsReportTheirTotals) {
    NoteRecords({"game_currency_context", "game_currency_adjustment", "app_action_type", "app_action_value"});
    // The first share of 50 is paid elsewhere, so the money record shows just the two added
    // shares, 50 x (3 - 1) = 100. The action record and the event give the total of 150.
    OfflineEarningsPopUp::OnVideoSuccess(50, OfflineEarningsPopUp::ButtonTypePressed::TRIPLE, 3);
    EXPECT_THAT(m_records, ElementsAre("offline_earnings 100", "triple 150"));

    auto& box = *PopUpPrizeBox::ShowPopup<PopUpPrizeBox>(PopUpPrizeBox::PREFAB_NAME);
    box.Config({25});
    // One chest is opened before closing, so the event reports one attempt and the 25 it held.
    engine::FindComponent<PrizeBoxCell>()->OnPress();
    box.OnClosePrizePopUpPressed();
    EXPECT_THAT(m_events, ElementsAre("offline_earnings_collected 150 triple", "prize_screen 1 25"));
}

}  // namespace
