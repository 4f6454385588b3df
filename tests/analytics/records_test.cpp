/*
 * Follows analytic records from the moment they are added to the request that carries them away,
 * or to the preferences that keep them for a later run. Most tests boot the game with settings
 * given as JSON, add records through the shared analytics object, step time so that the queue can
 * send, and then look at the backend's requests or at the recorded events. The storage tests work
 * on AnalyticProviderLocalStorage and change the preferences under it, a count and numbered
 * entries, to imitate a store that no longer agrees with itself. The rest cover sessions, join
 * ids, keys and the values that schemas produce.
 */
#include <chrono>

#include "analytics/analytics_test.h"
#include "analytics/records/ad_schemas.h"
#include "analytics/records/analytic_provider_local_storage.h"
#include "analytics/records/app_schemas.h"
#include "analytics/records/generic_event.h"
#include "analytics/records/level_schemas.h"
#include "analytics/records/player_schemas.h"
#include "backend/server_access.h"
#include "engine/base/strings.h"
#include "platform/app_config.h"

namespace test {
namespace {

using namespace testing;
using namespace VNAnalytics::Analytics;

constexpr auto STREAM_PATH = "vornel-uat-events";

class RecordsTest : public AnalyticsTest {
protected:
    static void AddItems(int count) {
        for (int i = 0; i < count; ++i) Arbor::Analytics()->AddEvent(GameItemSchema("hat", i, "test"));
    }

    /// The objects of each stream request that the backend got.
    static std::vector<List> Bodies() {
        // A body is a run of JSON objects with nothing between them, which no JSON parser takes as
        // one value. Commas and brackets turn it into a list: {"a":1}{"a":2} becomes
        // [{"a":1},{"a":2}].
        std::vector<List> bodies;
        for (const auto& exchange : Backend().Received(STREAM_PATH)) {
            const std::string list = "[" + engine::ReplaceAll(exchange.request.body, "}{", "},{") + "]";
            bodies.push_back(*VNServer::Json::Decode(list).value().As<List>());
            // A body that already had commas would decode just as well, so the raw text is checked
            // too.
            EXPECT_THAT(exchange.request.body, Not(HasSubstr("},{")));
        }
        return bodies;
    }

    /// Adds records until the stream has just been flushed, and gives the number of requests so far.
    std::size_t EmptyTheCache() {
        // Booting leaves some records of its own in the queue, so a test that counts can't assume
        // it starts empty. Records go in one at a time until one of them sets off a request, which
        // takes the whole queue along. The limit of 50 ends the loop if nothing is ever sent.
        const std::size_t before = Bodies().size();
        for (int added = 0; added < 50 && Bodies().size() == before; ++added) {
            AddItems(1);
            Step(1);
        }
        return Bodies().size();
    }
};

TEST_F(RecordsTest, TheFifthRecordCausesOnePostOfFive) {
    BootAndSettle(R"({"firehoseSettings": {"countToSend": 5}})");
    const std::size_t before = EmptyTheCache();
    // Four records stay below the count of 5 and cause no request; the next one reaches it, and
    // all five travel together.
    AddItems(4);
    Step(1);
    ASSERT_THAT(Bodies(), SizeIs(before));

    AddItems(1);
    Step(1);
    ASSERT_THAT(Bodies(), SizeIs(before + 1));
    EXPECT_THAT(Bodies().back(), SizeIs(5));
    EXPECT_EQ(Backend().Received(STREAM_PATH).back().status, 200);
}

TEST_F(RecordsTest, APauseSendsEverythingInOneBodyUnderThePlayerWhoNowExists) {
    Boot();
    // Nothing in this test closes this record, so finding it in the body shows that a pause sends
    // open records as well.
    Arbor::Analytics()->GetOrJoinEvent<RewardAdOfferedSchema>().SetOfferedCount(2);
    Step(SETTLE_SECONDS);
    Pause();
    Resume();
    Step(1);

    ASSERT_THAT(Bodies(), SizeIs(1));
    Texts names;
    const List body = Bodies().front();
    for (const Value& record : body) {
        names.push_back(TextOf(record, "event_info_type"));
        EXPECT_EQ(TextOf(record, "game_player_id"), Arbor::Server()->GetPlayerID());
    }
    EXPECT_THAT(names, IsSupersetOf({"player_install", "player_created", "app_session", "ad_reward_offered"}));
    // The install was recorded before the player had an id, and the record itself still says so.
    // The id in the body above was therefore filled in on sending.
    EXPECT_EQ(TextOf(Records("player_install").at(0), "game_player_id"), "");
}

TEST_F(RecordsTest, OnlyAnHttpsEndpointFromTheSettingsIsUsed) {
    BootAndSettle(R"({"firehoseSettings": {"countToSend": 1, "apiEndPoint": "http://stream.test/in"}})");
    // The plain http address is passed over without a single request to it, and the records go to
    // the usual backend instead.
    EXPECT_THAT(Network().Sent(), IsEmpty());
    EXPECT_THAT(Bodies(), Not(IsEmpty()));

    Network().On("stream.test", 400, "");
    // New settings count during the run as well: with https the same host is now used.
    UpdateSettings(R"({"firehoseSettings": {"apiEndPoint": "https://stream.test/in"}})");
    EXPECT_THAT(Network().Sent("https://stream.test/in"), Not(IsEmpty()));
    // The 400 answers lead to a reported exception only after a while, so the game is stepped
    // until it appears, with 60 as the limit.
    ASSERT_TRUE(StepUntil([] { return !CallArguments("CrashReporter", "LogException", "message").empty(); }, 60));
    EXPECT_THAT(CallArguments("CrashReporter", "Log", "line"), Each(StartsWith("EventErrorCallback statusCode: ")));
}

TEST_F(RecordsTest, NothingIsSentOutsideTheLiveEnvironment) {
    Backend().Script("users", 421);
    BootAndSettle(R"({"firehoseSettings": {"countToSend": 1}})");
    // The scripted 421 is what takes the game out of the live environment. Without this check the
    // test could pass for another reason, as it only shows that nothing happens.
    ASSERT_FALSE(Arbor::Server()->GetIsLiveEnvironment());
    const std::size_t before = Bodies().size();
    AddItems(3);
    Step(1);
    EXPECT_THAT(Bodies(), SizeIs(before));
}

TEST_F(RecordsTest, AStreamThatIsOffAtTheStartStaysOffForTheRun) {
    BootAndSettle(R"({"firehoseSettings": {"enabled": false, "countToSend": 1}})");
    // The setting is read for the stream at boot, so this change comes too late. The boot settings
    // ask for one request per record, so a single record would be enough to give a running stream
    // away.
    UpdateSettings(R"({"firehoseSettings": {"enabled": true}})");
    AddItems(1);
    Step(1);
    EXPECT_THAT(Bodies(), IsEmpty());
}

TEST_F(RecordsTest, TheLocalBackendTakesOnlyWholeObjectsAndLogsTheLatest) {
    // Calls the backend's handler directly, past the game's queue, so that bodies can be posted
    // which the game would not write.
    const auto post = [](std::string body) {
        const std::string url = std::string(platform::AppConfig::LOCAL_BACKEND_URL) + STREAM_PATH;
        return Backend().Handle({.method = "POST", .url = url, .body = std::move(body)}).status;
    };
    // Refused are an empty body, a list, objects with a comma between them, and a whole object
    // followed by one that is cut off. The last shows that one good object does not save the body.
    for (const char* body : {"", R"([{"a":1}])", R"({"a":1},{"a":2})", R"({"a":1}{"a":)"})
        EXPECT_EQ(post(body), 400) << body;

    std::string many = R"({"oldest":1})";
    // The text value holds a closing brace, an escaped quote and an opening brace. Objects can
    // only be told apart here by a reader that knows when it is inside a string.
    for (int i = 0; i < 200; ++i) many += R"({"text":"}\"{"})";
    EXPECT_EQ(post(many), 200);
    // The same body posted twice stands for a retry and may be logged only once: the expected end
    // has a text object right before the single newest one. The oldest object has to make room, as
    // the log is bounded.
    for (int retry = 0; retry < 2; ++retry) post(R"({"newest":1})");
    EXPECT_THAT(Disk().Read(DataFolder() + "/local_backend/logs.json"),
                Optional(AllOf(HasSubstr(R"("},{"newest":1}])"), Not(HasSubstr("oldest")))));
}

TEST_F(RecordsTest, ASessionOutlastsAPauseOfTwoMinutesAndNoMore) {
    Boot();
    // Ends the session, lets the given milliseconds pass and asks for a session again, as leaving
    // and returning would. Each call marks a new end, so the pause is measured from there.
    const auto sessionAfter = [&](std::int64_t pause) {
        AnalyticsManager::HandleSessionIDEnd();
        Clock().JumpEpoch(pause);
        AnalyticsManager::TryGenerateNewSessionID(true);
        return AnalyticsManager::GetGameSessionID();
    };
    const auto first = AnalyticsManager::GetGameSessionID();
    EXPECT_THAT(first, Optional(MatchesRegex("[0-9A-F]{32}")));
    // The limit belongs to the old session: 120,000 milliseconds keep the id, and one more brings
    // a new one.
    EXPECT_EQ(sessionAfter(120'000), first);
    EXPECT_NE(sessionAfter(120'001), first);
}

TEST_F(RecordsTest, ARecordCutByAPauseGoesOnUnderTheSameJoinId) {
    Boot();
    auto& analytics = *Arbor::Analytics();
    analytics.AddEvent(GameOverStatsSchema("first", 3, std::nullopt, 1));
    // A record of this type is still open, so this one is refused and appears nowhere in the
    // results.
    analytics.AddEvent(GameOverStatsSchema("dropped", 4, "", 1));
    Pause();
    Resume();
    // The pause has already closed the first record, so this opens a second one that carries on
    // its join id. The first close ends it and the second close finds nothing to do, which is why
    // three records come out and not four.
    analytics.GetOrJoinEvent<GameOverStatsSchema>().SetGameStageOutcome(GameOverStatsSchema::CompletedStatus::FAILED);
    analytics.CloseEvent<GameOverStatsSchema>();
    analytics.CloseEvent<GameOverStatsSchema>();
    analytics.AddEvent(GameOverStatsSchema("next", 4, "", 1));
    analytics.CloseEvent<GameOverStatsSchema>();

    const auto records = Records("game_over_stats");
    ASSERT_THAT(records, SizeIs(3));
    EXPECT_EQ(TextOf(records[0], "game_level_id"), "first");
    EXPECT_EQ(TextOf(records[1], "game_stage_outcome"), "failed");
    EXPECT_EQ(TextOf(records[0], "event_join_id"), TextOf(records[1], "event_join_id"));
    EXPECT_NE(TextOf(records[1], "event_join_id"), TextOf(records[2], "event_join_id"));
}

TEST_F(RecordsTest, AStoredCountPastTheStoredRecordsCostsNoTime) {
    Boot();
    AnalyticProviderLocalStorage().SaveEvents({Table{{"a", 1}}, Table{{"b", 2}}});
    // The count now claims 2,147,483,647 records where two exist. Loading has to stop at what is
    // there, since a loop up to the count would not finish within the second allowed below.
    Arbor::Core()->SetInt("item_count", std::numeric_limits<int>::max());
    AnalyticProviderLocalStorage storage;
    const auto start = std::chrono::steady_clock::now();
    storage.Initialise();
    EXPECT_THAT(storage.GetAllEvents(false), ElementsAre(Table{{"a", 1}}, Table{{"b", 2}}));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    // Loading also corrects the stored count, so the mismatch is not carried into the next run.
    EXPECT_EQ(Arbor::Core()->GetInt("item_count", 0), 2);
    EXPECT_THAT(TakeLog("count 2147483647, but reach 2"), SizeIs(1));
}

TEST_F(RecordsTest, ARecordPastADamagedOneIsNeitherSkippedNorWrittenOver) {
    Boot();
    AnalyticProviderLocalStorage().SaveEvents({Table{{"a", 1}}, Table{{"b", 2}}, Table{{"c", 3}}});
    // What the store does with a damaged record: it is kept aside, and leaves a gap.
    Arbor::Core()->SetString("item_json", "{\"b\":", "1");
    EXPECT_THAT(TakeLog("is damaged: item_json1 (no record that can be read"), SizeIs(1));
    // Entry 1 is gone and the count says 1, while the record c still sits at entry 2. Trusting the
    // count would lose c, and so would stopping at the gap. The true reach is 3, one past the last
    // entry, and d has to be saved after it.
    Arbor::Core()->SetInt("item_count", 1);
    AnalyticProviderLocalStorage storage;
    storage.Initialise();
    storage.SaveEvents({Table{{"d", 4}}});
    EXPECT_THAT(storage.GetAllEvents(false), ElementsAre(Table{{"a", 1}}, Table{{"c", 3}}, Table{{"d", 4}}));
    EXPECT_THAT(TakeLog("count 1, but reach 3"), SizeIs(1));
}

TEST_F(RecordsTest, KeysCountUpAndAClashIsRefused) {
    Boot();
    auto& analytics = *Arbor::Analytics();
    // Keys are handed out from 0 per added record, while joining may claim a key ahead. A gets 0,
    // C claims 2 and B gets 1. D would be next at 2, which is taken, so it is refused with -1 and
    // C stays as it is.
    EXPECT_EQ(analytics.AddEventWithKey(PlayerPopupSchema("A")), 0);
    analytics.GetOrJoinEventWithKey<PlayerPopupSchema>(2).SetPopupType("C");
    EXPECT_EQ(analytics.AddEventWithKey(PlayerPopupSchema("B")), 1);
    EXPECT_EQ(analytics.AddEventWithKey(PlayerPopupSchema("D")), -1);

    // A key only counts together with its record type, so closing key 1 of another type leaves B
    // open.
    analytics.CloseEventWithKey<GameOverStatsSchema>(1);
    EXPECT_THAT(Records("player_popup"), IsEmpty());
    analytics.CloseEventWithKey<PlayerPopupSchema>(1);
    EXPECT_EQ(TextOf(Records("player_popup").at(0), "app_action_type"), "B");
}

TEST_F(RecordsTest, TheDebugProviderKeepsTheLatestRecordsAndAnnouncesEach) {
    Boot();
    DebugProvider provider;
    const std::size_t announced = Records("game_item").size();
    constexpr int MORE = 3;
    // Runs three past the limit, so values 0, 1 and 2 are dropped: the list starts at 3 and ends
    // at the limit plus 2. The announcements are not limited and count the dropped records too.
    for (int i = 0; i < static_cast<int>(DebugProvider::MOST_RECORDS_KEPT) + MORE; ++i) {
        provider.LogEvent(GameItemSchema("hat", i, "test"));
    }

    EXPECT_THAT(Records("game_item"), SizeIs(announced + DebugProvider::MOST_RECORDS_KEPT + MORE));
    ASSERT_THAT(provider.EventList(), SizeIs(DebugProvider::MOST_RECORDS_KEPT));
    EXPECT_EQ(provider.EventList().front().Get("game_item_value"), MORE);
    EXPECT_EQ(provider.EventList().back().Get("game_item_value"),
              static_cast<int>(DebugProvider::MOST_RECORDS_KEPT) + MORE - 1);
}

TEST_F(RecordsTest, EachRecordCarriesItsOwnValuesWithTheirExactTypes) {
    Boot();
    using Currency = CurrencyTransactionSchema;
    GameOverStatsSchema mistyped("", 3, std::nullopt, 1);
    // The duration is given a whole number and the distance a double. Neither is the type its key
    // takes, so both are left out and not converted.
    mistyped.SetDictValue(Keys::GameStageDuration, 5);
    mistyped.SetDictValue(Keys::GameStageDistance, 0.5);
    GenericEvent generic;
    // Index 4 is the last that is accepted; the value for 5 is dropped without an error.
    generic.SetIntParam(4, 7);
    generic.SetIntParam(5, 8);

    // The right side names just the keys of interest, and nullptr means that the record has no
    // value there. Types count as well as values, hence the explicit std::int64_t and 0.0f. Note
    // the difference between absent and empty: a currency context of nullopt gives no value, while
    // "" is kept as an empty text. A soft currency takes its name as a suffix, soft_currency_X,
    // but a hard one ignores it.
    const std::pair<Table, Table> cases[] = {
        {mistyped.GetDataHastable(),
         {{"game_level_value", 3},
          {"game_level_id", nullptr},
          {"game_stage_id", nullptr},
          {"game_stage_duration", nullptr},
          {"game_stage_distance", nullptr}}},
        {generic.GetDataHastable(), {{"generic_int_4", 7}, {"generic_int_5", nullptr}}},
        {Currency(Currency::CurrencyType::SOFT, "", -5, 10, std::nullopt).GetDataHastable(),
         {{"game_currency_type", "soft_currency"},
          {"game_currency_adjustment", std::int64_t{-5}},
          {"game_currency_context", nullptr}}},
        {Currency(Currency::CurrencyType::SOFT, "X", 0, 0, "").GetDataHastable(),
         {{"game_currency_type", "soft_currency_X"}, {"game_currency_context", ""}}},
        {Currency(Currency::CurrencyType::HARD, "X", 0, 0, "").GetDataHastable(),
         {{"game_currency_type", "hard_currency"}}},
        {AdImpressionLoadedSchema({.adUnitID = "unit", .publisherRevenue = 0.25}, "id", 40).GetDataHastable(),
         {{"app_ad_unit_id", "unit"},
          {"app_ad_publisher_revenue", 0.25},
          {"app_ad_load_time", std::int64_t{40}},
          {"app_ad_country", nullptr},
          {"app_ad_group_priority", nullptr}}},
        {PlayerCreatedSchema("", {"a", "b"}).GetDataHastable(),
         {{"game_segment_id", "a,b"},
          {"game_device_country", nullptr},
          {"game_device_screen_size", 0.0f},
          {"game_device_type", "MOBILE"},
          {"game_device_system_memory", 4096},
          {"game_info_id", "parade"}}},
        {PlayerInteractionSchema("Haptics", PlayerInteractionSchema::InteractionAction::WRONG, 1).GetDataHastable(),
         {{"app_action_type", "WRONG"}, {"event_info_created", LAUNCH_EPOCH}}},
    };
    for (const auto& [record, expected] : cases) {
        for (const auto& [key, value] : expected) EXPECT_EQ(record.Get(key), value) << key;
    }
}

TEST_F(AnalyticsRestartTest, TheInstallIsReportedOnceAndStoredRecordsAreTakenOnce) {
    Launch([&] {
        BootAndSettle();
        EXPECT_THAT(Records("player_install"), SizeIs(1));
        // A pause and resume within the run must not report the install again, and neither may the
        // next launch.
        Pause();
        Resume();
        Step(1);
    });
    Launch([&] {
        Boot();
        EXPECT_THAT(Records("player_install"), IsEmpty());

        AnalyticProviderLocalStorage().SaveEvents({Table{{"a", 1}}, Table{}});
        AnalyticProviderLocalStorage storage;
        storage.Initialise();
        // Passing true takes the records out, and the empty table is left out on the way.
        // Initialising again then finds nothing, so they were removed from the store and not just
        // from memory.
        EXPECT_THAT(storage.GetAllEvents(true), ElementsAre(Table{{"a", 1}}));
        storage.Initialise();
        EXPECT_THAT(storage.GetAllEvents(false), IsEmpty());
    });
}

}  // namespace
}  // namespace test
