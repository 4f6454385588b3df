/*
 * Follows named events from SendEvent to the SDKs and the backend. For the backend, events gather
 * into groups of thirty, which are kept as numbered page files until they are posted, with the
 * number of pages held in the preferences; a pause sends an incomplete group. The tests cover the
 * filtering and sampling on the way, and what happens to pages when the disk fails, the backend is
 * down or the stored count is wrong.
 */
#include "analytics/analytics_test.h"
#include "analytics/events/analytic_debug_provider.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "platform/preferences.h"

namespace test {
namespace {

using namespace testing;
using namespace VNAnalytics::Analytics;
using platform::Preferences;
using platform::Service;

void SendMany(const std::string& name, int count) {
    for (int i = 0; i < count; ++i) Arbor::Analytics()->SendEvent(name, "index", i);
}

class NamedEvents : public AnalyticsTest {
protected:
    /// What the backend has once a pause has flushed the rest.
    Texts NamesAtBackend() {
        // Without the pause, fewer than thirty events would stay in the game and be missing from
        // the result.
        Pause();
        Resume();
        Step(1);
        Texts names;
        for (const List& batch : ListsSentTo("analytics_events", "events")) {
            for (const Value& event : batch) names.push_back(TextOf(event, "event_type"));
        }
        return names;
    }

    static Texts NamesAtSdk() { return CallArguments("AppEventsSdk", "LogAppEvent", "name"); }
};

TEST_F(NamedEvents, GoOutInBatchesOfThirtyAndTheRestAtAPause) {
    BootAndSettle();
    SendMany("tap", 32);
    Step(1);
    ASSERT_THAT(ListsSentTo("analytics_events", "events"), ElementsAre(SizeIs(30)));

    Pause();
    Resume();
    Step(1);
    const auto batches = ListsSentTo("analytics_events", "events");
    ASSERT_THAT(batches, SizeIs(2));
    const Table& next = *batches[1].front().As<Table>();
    // Order numbers start at 0 and run on across batches: the first batch holds taps 0 to 29, so
    // the second begins with 30 in both order and index.
    EXPECT_EQ(next.Get("order"), Value(30));
    EXPECT_EQ(next.Get("parameters"), Value(Table{{"index", 30}}));
    EXPECT_GT(next.Get("device_time_ms").AsInteger(), LAUNCH_EPOCH);
    EXPECT_THAT(Disk().Read(DataFolder() + "/local_backend/logs.json"), Optional(HasSubstr("\"tap\"")));
}

TEST_F(NamedEvents, OnlyTextValuesAreFilteredAndARepeatedParameterDropsTheEvent) {
    BootAndSettle();
    Arbor::Analytics()->SendEvent("my-event", {{"a b", "x/y-z w"}, {"count", -3}});
    Arbor::Analytics()->SendEvent("twice", {{"a", 1}, {"a", 2}});
    Arbor::Analytics()->SendEvent("nested", "list", List{1});

    const auto calls = platform::CallLog::Find("AppEventsSdk", "LogAppEvent");
    ASSERT_THAT(NamesAtSdk(), ElementsAre("my-event", "nested"));
    // Text values have "/", "-" and spaces replaced by "_", while the key "a b", the event name
    // and the number -3 keep theirs. The list value is left out altogether, so "nested" arrives
    // without parameters.
    EXPECT_THAT(calls[0].args.at("parameters").As<platform::CallArgument::TextTable>(),
                ElementsAre(Pair("a b", "x_y_z_w"), Pair("count", "-3")));
    EXPECT_FALSE(calls[1].args.contains("parameters"));
    EXPECT_THAT(TakeLog("Analytic event twice with Param array contained errors."), SizeIs(1));
}

TEST_F(NamedEvents, SamplingListsApplyPerProviderAndAreReadAgainOnlyOnce) {
    Boot();
    // For the SDK, the first list admits a and b and the second takes b away, leaving a. For the
    // backend, b is barred, the empty white list has no effect, and the last list does not apply
    // because its provider name differs in case, so a and c pass. These lists arrive after Boot
    // and are still picked up, but the later null does not remove them.
    OverlaySettings(R"({"analyticsSampling": {"samplingLists": [
        {"isWhiteList": true, "providers": ["Facebook"], "events": ["a", "b"]},
        {"providers": ["Facebook", "Tolva"], "events": ["b"]},
        {"isWhiteList": true, "providers": ["Tolva"], "events": []},
        {"providers": ["tolva"], "events": ["c"]}]}})");
    Step(SETTLE_SECONDS);
    UpdateSettings(R"({"analyticsSampling": null})");

    for (const char* name : {"a", "b", "c"}) Arbor::Analytics()->SendEvent(name);
    EXPECT_THAT(NamesAtSdk(), ElementsAre("a"));
    EXPECT_THAT(NamesAtBackend(), AllOf(Contains("a"), Not(Contains("b")), Contains("c")));
}

TEST_F(NamedEvents, WithRecordingOffOnlyMandatoryEventsReachTheBackend) {
    Service<Preferences>().SetInt("prefs_recordAnalytics", 0);
    BootAndSettle(R"({"analyticsSampling": {"tolvaMandatoryEvents": ["vital"]}})");
    Arbor::Analytics()->SendEvent("vital");
    Arbor::Analytics()->SendEvent("other");
    EXPECT_THAT(NamesAtSdk(), ElementsAre("vital", "other"));
    EXPECT_THAT(NamesAtBackend(), ElementsAre("vital"));
}

TEST_F(NamedEvents, ProgressionReachesTheGameAnalyticsSdkUnsampled) {
    BootAndSettle(
        R"({"analyticsSampling": {"samplingLists": [{"isWhiteList": true, "providers": ["GA"], "events": ["a"]}]}})");
    Arbor::Analytics()->SendProgressionEvent(3, 1, ProgressPhase::LEVEL_PROGRESS, ProgressState::START);
    Arbor::Analytics()->SendProgressionEvent(4, 2, ProgressPhase::FIGHT_WITH_BOSS, ProgressState::FAIL, 0);

    using Arguments = platform::Call::Arguments;
    const auto calls = platform::CallLog::Find("GameAnalyticsSdk", "NewProgressionEvent");
    ASSERT_THAT(calls, SizeIs(2));
    EXPECT_EQ(
        calls[0].args,
        (Arguments{{"status", "Start"}, {"first", "Level_3"}, {"second", "Stage_1"}, {"third", "Level_Progress"}}));
    // Whole argument maps are compared, so the first call must have no score at all, while a score
    // of 0 that was passed in must not be dropped.
    EXPECT_EQ(calls[1].args, (Arguments{{"status", "Fail"},
                                        {"first", "Level_4"},
                                        {"second", "Stage_2"},
                                        {"third", "Fight_With_Boss"},
                                        {"score", 0}}));
}

TEST_F(NamedEvents, PagesThatWereNotWrittenAreNotCountedAndDamagedOnesAreKeptAside) {
    // Boots without settling, so that the pages stay on disk to be damaged before anything posts
    // them.
    Boot();
    const auto page = [&](int number) { return DataFolder() + "/cached_analytics_" + std::to_string(number); };
    // Makes the write of the first page fail. The count stays at 0, so the six names that follow
    // fill pages 0 to 5 in order.
    Disk().FailOperation(0);
    SendMany("lost", 30);
    EXPECT_EQ(Service<Preferences>().GetInt("num_analytics_pages"), 0);

    for (const char* name : {"damaged", "missing", "no_list", "folder", "huge", "sound"}) SendMany(name, 30);
    ASSERT_EQ(Service<Preferences>().GetInt("num_analytics_pages"), 6);
    Disk().Replace(page(0), Disk().Read(page(0))->substr(0, 500));
    Disk().Delete(page(1));
    Disk().Replace(page(2), "{}");
    Disk().Delete(page(3));
    Disk().CreateFolder(page(3));
    Disk().Replace(page(3) + "/inside", "kept");
    // A well-formed list of 300001 empty events, about 900 KB, which is still put aside as
    // damaged.
    std::string huge = "[";
    for (int event = 0; event < 300'000; ++event) huge += "{},";
    Disk().Replace(page(4), huge + "{}]");
    Step(SETTLE_SECONDS);

    const auto batches = ListsSentTo("analytics_events", "events");
    ASSERT_THAT(batches, ElementsAre(SizeIs(30)));
    EXPECT_EQ(TextOf(batches[0][0], "event_type"), "sound");
    EXPECT_THAT(Disk().List(DataFolder()), IsSupersetOf({"cached_analytics_0.damaged", "cached_analytics_2.damaged",
                                                         "cached_analytics_3", "cached_analytics_4.damaged"}));
    EXPECT_FALSE(Disk().Exists(page(5)));
    EXPECT_EQ(Disk().Read(page(3) + "/inside"), "kept");
    // The default of -1 tells a stored 0 from a missing entry.
    EXPECT_EQ(Service<Preferences>().GetInt("num_analytics_pages", -1), 0);
}

TEST_F(NamedEvents, TheDebugProviderShowsTheLastTenSeconds) {
    Boot();
    engine::SceneObject::Create("DebugPopupCanvas", nullptr, engine::SceneObject::Kind::RECTANGLE);
    AnalyticDebugProvider::EnableOnScreenDebug(true);
    AnalyticDebugProvider provider;
    provider.LogEvent("old", std::nullopt);
    Step(6);
    provider.LogEvent("tap", Table{{"x", 1}});
    Step(6);
    // At this point "old" is 12 seconds old and has dropped out of the ten-second window, while
    // "tap" is 6 seconds old and still shown.
    provider.FlushSession();
    EXPECT_EQ(engine::SceneObject::Find("AnalyticsDebug")->GetComponent<engine::Text>()->GetText(),
              "tap x=1\nFLUSH SESSION\n");
}

TEST_F(AnalyticsRestartTest, APagePastAStaleCountIsNeitherSkippedNorWrittenOver) {
    Launch([&] {
        TakeBackendDown();
        BootAndSettle();
        SendMany("first", 60);
    });
    // As a count that a crash or damage left behind the pages.
    const std::string path = DataFolder() + "/preferences.json";
    std::string preferences = Disk().Read(path).value();
    const std::string key = "\"num_analytics_pages\": ";
    const std::size_t count = preferences.find(key);
    ASSERT_NE(count, std::string::npos);
    // The value ends before the comma or line break, which the replacement leaves in place, so the
    // file stays valid JSON.
    const std::size_t end = preferences.find_first_of(",\n", count);
    const int pages = std::stoi(preferences.substr(count + key.size(), end - count - key.size()));
    ASSERT_GE(pages, 2);
    Disk().Replace(path, preferences.replace(count, end - count, key + "1"));
    Launch([&] {
        TakeBackendDown();
        BootAndSettle();
        SendMany("second", 30);
        // Pages 0 to pages - 1 are on disk, so the new one must take the next free number.
        // Trusting the count of 1 would write over page 1 and lose thirty of the "first" events.
        EXPECT_TRUE(Disk().Exists(DataFolder() + "/cached_analytics_" + std::to_string(pages)));
        EXPECT_THAT(TakeLog(fmt::format("The analytics pages count 1, but reach {}", pages)), SizeIs(1));
    });
    Launch([&] {
        BootAndSettle();
        std::map<std::string, int> sent;
        for (const List& batch : ListsSentTo("analytics_events", "events")) {
            for (const Value& event : batch) ++sent[TextOf(event, "event_type")];
        }
        EXPECT_EQ(sent["first"], 60);
        EXPECT_EQ(sent["second"], 30);
    });
}

TEST_F(AnalyticsRestartTest, EventsOfAnOfflineFirstStartArePostedAtTheNext) {
    const std::string page = DataFolder() + "/cached_analytics_0";
    Launch([&] {
        TakeBackendDown();
        BootAndSettle();
        SendMany("offline", 29);
        // Twenty-nine events are still held in memory; the thirtieth completes the page and writes
        // it.
        EXPECT_FALSE(Disk().Exists(page));
        SendMany("offline", 1);
        EXPECT_TRUE(Disk().Exists(page));
    });
    Launch([&] {
        BootAndSettle();
        const auto isOffline = [](const Value& event) { return TextOf(event, "event_type") == "offline"; };
        // Other batches may be sent as well, but exactly one must consist of the thirty offline
        // events, so posting the page twice would fail.
        EXPECT_THAT(ListsSentTo("analytics_events", "events"),
                    Contains(AllOf(SizeIs(30), Each(Truly(isOffline)))).Times(1));
        EXPECT_FALSE(Disk().Exists(page));
    });
}

}  // namespace
}  // namespace test
