/*
 * Drives the request queue through signing, merging, caching, retries, pauses, freezes and uploads
 * that outlive a quit. A test scripts what the backend answers on a path, asks through the queue,
 * steps time forward, and then compares what the caller heard with what the backend received. A
 * caller's outcome has three lists: answers from the cache that are too old, finished answers, and
 * errors. Loops over several cases start the queue anew where a pause or a leftover request of one
 * case would reach the next. The tests of HTTP dates and headers need no queue at all.
 */
#include "backend/client_test.h"
#include "backend/http/http_request.h"
#include "backend/json/json.h"
#include "backend/requests/analytics_requests.h"
#include "backend/requests/economy_requests.h"
#include "core/utils/time_utils.h"
#include "platform/app_config.h"
#include "platform/preferences.h"

using namespace VNCore;
using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class Queue : public ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        StartWithPlayer();
    }

    static Request Settings() { return {.endpoint = "games-settings"}; }
    // The count runs on through a whole test, restarts included, so loops subtract what was there
    // before their case.
    static std::size_t Sent(std::string_view path = "games-settings") { return Backend().Received(path).size(); }
};

TEST_F(Queue, SignsTheRequestDataWithThePlayersKey) {
    // Key, time and arguments are all fixed, so the signature comes out the same on each run and
    // can be compared with a constant.
    m_server->AuthDetails().authCreationKey = "K1";
    Request request;
    VNServer::Requests::BaseOptions().UpdateArgs(request.requestData.args);
    request.requestData.time = 1'700'000'000'000;

    const Table payload = m_server->CreateAuthPayload(request, "https://live.test:743/games-settings");
    // Compared as text and not as a table: the hash belongs to this exact string, so another order
    // of members or another way to write a number would not match it.
    EXPECT_EQ(
        payload.Get("request_data"),
        R"({"args":{"limit":1000,"sort_by":"new"},"time":1700000000000,"uri":"https://live.test:743/games-settings"})");
    EXPECT_EQ(payload.Get("request_data_hash"), "cThPRGjVv3Y81v05pWnKYAi8YXWAHZtQLTJfWwKoX1M=");
}

TEST_F(Queue, SendsAwkwardTextSoThatTheBackendCanCheckIt) {
    Request request = Settings();
    // Has characters with a meaning of their own in URLs (&, + and %), quotes that JSON must
    // escape, and a letter and an emoji that take several bytes in UTF-8.
    request.requestData.args.Set("query_text", "ñ & + % \"😀\"");
    const auto outcome = Ask(request);
    Step(ROUND_TRIP);
    EXPECT_THAT(outcome->finished, SizeIs(1));
    EXPECT_EQ(TableOf(Backend().Received().back().args), request.requestData.args);

    // In the path as well as in the query, "/" has to become %2F, "?" %3F and a blank %20, or the
    // id would be split into parts of the URL.
    m_server->AuthDetails().authPlayerId = "a/b?c d";
    Ask({.method = "PUT", .endpoint = "users", .uriObject = "a/b?c d"});
    Step(ROUND_TRIP);
    EXPECT_THAT(Backend().Received().back().request.url,
                testing::EndsWith("/users/a%2Fb%3Fc%20d?auth_player_id=a%2Fb%3Fc%20d"));
}

TEST_F(Queue, MergesEqualRequestsAndSurvivesAThrowingCaller) {
    // This caller is the first of three that share one request. Its exception is logged and must
    // not keep the answer from the other two.
    m_server->QueueRequest(Settings(), "", {}, [](const auto&) { throw std::runtime_error("first caller"); });
    const auto second = Ask(Settings());
    const auto third = Ask(Settings());
    Request other = Settings();
    // A different argument makes it a different request, so the four asks lead to two sends.
    other.requestData.args.Set("limit", 1);
    Ask(other);
    Step(ROUND_TRIP);

    EXPECT_EQ(Sent(), 2u);
    ASSERT_THAT(second->finished, SizeIs(1));
    EXPECT_EQ(second->finished, third->finished);
    EXPECT_THAT(TakeLog("first caller"), SizeIs(1));
    Step(ROUND_TRIP);
    // A request whose caller threw must leave the queue like any other.
    EXPECT_TRUE(m_server->GetRequestQueue().empty());
}

TEST_F(Queue, AnswersFromTheCacheByAge) {
    Ask(Settings());
    Step(ROUND_TRIP);

    // The age is in milliseconds. The cached answer is fresh enough to count as finished, and it
    // is there without a step.
    EXPECT_THAT(Ask(Settings(), 5000)->finished, SizeIs(1));
    Step(6);
    EXPECT_EQ(Sent(), 1u);

    // Six seconds have passed since, more than the 5,000 ms allowed. The old answer is handed over
    // at once as cached, and the finished one follows from the backend.
    const auto stale = Ask(Settings(), 5000);
    EXPECT_THAT(stale->cached, SizeIs(1));
    EXPECT_THAT(stale->finished, IsEmpty());
    Step(ROUND_TRIP);
    EXPECT_THAT(stale->finished, SizeIs(1));
}

TEST_F(Queue, HoldsRequestsWithoutANetworkAndDropsThemWithoutAPlayer) {
    // Without a network the request stays in the queue, and goes out once the network is back.
    SetReachable(false);
    const auto waiting = Ask(Settings());
    Step(3);
    EXPECT_EQ(Sent(), 0u);
    SetReachable(true);
    Step(ROUND_TRIP);
    EXPECT_THAT(waiting->finished, SizeIs(1));

    // Without a player id the caller still gets the cached copy, but nothing is sent, then or
    // later: the count stays at 1.
    m_server->AuthDetails().authPlayerId.clear();
    EXPECT_THAT(Ask(Settings())->cached, SizeIs(1));
    Step(ROUND_TRIP);
    EXPECT_EQ(Sent(), 1u);
}

TEST_F(Queue, ReportsEveryUnusableAnswerAndCanAskAgain) {
    // The backend puts its answer as a JSON string into the member "response", so the inner text
    // is encoded a second time.
    const auto wrapped = [](const char* inner) { return VNServer::Json::Encode(Table{{"response", inner}}); };
    // What a caller gets when the HTTP status was 200 but the body made no sense.
    const Table unreadable{{"code", 200}, {"status", nullptr}};
    // A well-formed answer, but too large to be read.
    std::string tooMany = R"({"status":{"code":200},"resources":{"hits":{},"order":[)";
    // The list alone ends up with MAX_VALUES + 1 strings, one more than the reader takes.
    for (std::size_t value = 0; value < VNServer::Json::MAX_VALUES; ++value) tooMany += R"("a",)";
    tooMany += R"("a"]}})";
    // A code in the body wins over the HTTP status: 404 with a status of 410 inside is reported as
    // 410. A code that is missing or is text, as in "200" with quotes, becomes -1. Resources that
    // come with an error are passed on.
    const struct {
        int status;
        std::string body;
        Table error;
    } cases[] = {
        {200, "[]", unreadable},
        {200, "", unreadable},
        {200, "{}", unreadable},
        {200, R"({"response":{}})", unreadable},
        {200, wrapped("nonsense"), unreadable},
        {200, wrapped(R"({"status":{"code":200}})"), unreadable},
        {200, wrapped(R"({"status":{"code":0},"resources":{}})"), unreadable},
        {200, wrapped(tooMany.c_str()), unreadable},
        {500, "<html>", {{"code", 500}, {"status", "HTTP status 500"}}},
        {404, R"({"message":"gone","status":410})", {{"code", 410}, {"status", "gone"}}},
        {200, R"({"message":"odd","status":"200"})", {{"code", -1}, {"status", "odd"}}},
        {200, wrapped(R"({"status":{},"resources":{}})"), TableOf(R"({"code":-1,"status":null,"resources":{}})")},
        {200, wrapped(R"({"status":{"code":409,"message":"no"},"resources":{"a":1}})"),
         TableOf(R"({"code":409,"status":"no","resources":{"a":1}})")},
    };
    for (const auto& [status, body, error] : cases) {
        Backend().Script("games-settings", status, body);
        // The same request is asked each time without a restart. One that stayed in the queue
        // after its error would swallow the next case.
        const auto outcome = Ask(Settings());
        Step(ROUND_TRIP);
        EXPECT_THAT(outcome->errors, ElementsAre(error)) << body;
        EXPECT_THAT(outcome->finished, IsEmpty()) << body;
    }
}

TEST_F(Queue, LetsACallbackQueueItsOwnRequestAgain) {
    Backend().Script("games-settings", 500);
    std::shared_ptr<Outcome> again;
    // Asks for the same request from within its own error callback. The failed one must have left
    // the queue by then, or the new ask would be merged into a request that is already over.
    m_server->QueueRequest(Settings(), "", [&](const Table&) { again = Ask(Settings()); }, {});
    // One round trip for the failure and one for the second ask.
    Step(2 * ROUND_TRIP);
    ASSERT_TRUE(again);
    EXPECT_THAT(again->finished, SizeIs(1));
    EXPECT_THAT(again->errors, IsEmpty());
}

TEST_F(Queue, RetriesALostConnectionAfterGrowingWaitsAndWithTheSamePayload) {
    // Four lost connections, so the fifth send is the last one allowed and the first to be
    // answered.
    Backend().Script("games-settings", 0, "", 4);
    const auto outcome = Ask(Settings());
    Step(3);
    // Fewer than five sends after three seconds show that there are waits between them; after ten
    // all five are done.
    EXPECT_THAT(Backend().Received("games-settings"), SizeIs(testing::Lt(5)));
    Step(7);
    const auto sent = Backend().Received("games-settings");
    ASSERT_THAT(sent, SizeIs(5));
    // The payload is kept from the first send to the last, not built again for each retry.
    EXPECT_EQ(sent.front().payload, sent.back().payload);
    EXPECT_THAT(outcome->finished, SizeIs(1));
    EXPECT_THAT(outcome->errors, IsEmpty());
}

// Whatever the backend keeps answering, each caller hears once, and the request is not sent again.
TEST_F(Queue, GivesUpOnARequestThatCannotBeAnsweredAndTellsEveryCaller) {
    // 16 << 20 is 16,777,216 bytes, and this is one more.
    const std::string tooLarge((16 << 20) + 1, ' ');
    // The column sends says how often the backend sees the request: five times where a retry might
    // help, once where the answer is too large, since the same answer would come again.
    const struct {
        int status;
        std::string body;
        std::size_t sends;
        Table error;
    } cases[] = {
        {0, "", 5, {{"code", -101}, {"status", "Max retries exceeded"}}},
        {421, "", 5, {{"code", 421}, {"status", "HTTP status 421"}}},
        {202, "", 5, {{"code", 202}, {"status", "Still processing"}}},
        {200, tooLarge, 1, {{"code", 0}, {"status", platform::HttpTransfer::TOO_LARGE}}},
    };
    for (const auto& [status, body, sends, error] : cases) {
        Restart();
        Backend().ClearScripts();
        // A hundred scripted answers are more than will be used, so it is the queue that stops and
        // not the script that runs out.
        Backend().Script("games-settings", status, body, 100);
        const std::size_t before = Sent();
        const auto first = Ask(Settings());
        // Merged into the first, so it adds no send but has to hear the same error.
        const auto merged = Ask(Settings());
        // A 202 pauses for thirty seconds. Four pauses between five sends take 120, well within
        // these 200.
        Step(200);
        EXPECT_EQ(Sent() - before, sends) << status;
        EXPECT_THAT(first->errors, ElementsAre(error)) << status;
        EXPECT_THAT(merged->errors, ElementsAre(error)) << status;
        EXPECT_THAT(first->finished, IsEmpty()) << status;
    }
}

// While one answer pauses the queue, the others that arrive are sent again; those that would pause it too still count.
TEST_F(Queue, GivesUpOnEveryRequestWhenTheBackendAnswersThemAllSo) {
    for (const int status : {0, 202, 421}) {
        Restart();
        Backend().ClearScripts();
        const std::string paths[] = {"games-settings", "parade/levels", "products"};
        for (const std::string& path : paths) Backend().Script(path, status, "", 100);
        std::vector<std::shared_ptr<Outcome>> outcomes;
        std::vector<std::size_t> before;
        for (const std::string& path : paths) {
            before.push_back(Sent(path));
            outcomes.push_back(Ask({.endpoint = path}));
        }
        // Even if each of the fifteen possible sends had a pause of thirty seconds to itself, that
        // would be 450.
        Step(600);
        for (std::size_t index = 0; index < std::size(paths); ++index) {
            EXPECT_LE(Sent(paths[index]) - before[index], 5u) << status << " " << paths[index];
            EXPECT_THAT(outcomes[index]->errors, SizeIs(1)) << status << " " << paths[index];
        }
        // A lost connection has no HTTP status to name, so there only the number of messages
        // counts.
        const std::string why = status == 0 ? "" : fmt::format(": HTTP status {}", status);
        EXPECT_THAT(TakeLog("is given up after 5 sends"), AllOf(SizeIs(3), Each(testing::HasSubstr(why)))) << status;
    }
}

// A clock in 1970 would leave every cached answer fresh for the rest of the run, and one far ahead none.
TEST_F(Queue, TakesNoBackendTimeThatNoBackendCouldHave) {
    // Puts the time into the inner answer, where the backend states its clock, and lets one
    // request fetch it.
    const auto answerAt = [&](const Value& time) {
        const Table inner{{"status", Table{{"code", 200}}}, {"resources", Table{{"hits", Table{}}}}, {"time", time}};
        Backend().Script("games-settings", 200,
                         VNServer::Json::Encode(Table{{"response", VNServer::Json::Encode(inner)}}));
        Ask(Settings());
        Step(ROUND_TRIP);
    };
    // Includes both ends of the integer range, where a careless subtraction would overflow. The
    // last value is in range as a number, but lies in the year 2128.
    for (const Value& time :
         {Value(0), Value(-1), Value(INT64_MAX), Value(INT64_MIN), Value(std::int64_t{5'000'000'000'000})}) {
        const std::int64_t before = m_server->GetUTCOffset();
        answerAt(time);
        EXPECT_EQ(m_server->GetUTCOffset(), before) << VNServer::Json::Encode(time);
    }
    // Five times were refused, but only the first is reported.
    EXPECT_THAT(TakeLog("is not a time that a backend could have"), SizeIs(1));

    answerAt(VNCore::Utils::TimeUtils::GetEpochTimeMills() + 60'000);
    // Time passes while the request is under way, hence the margin of two seconds.
    EXPECT_NEAR(static_cast<double>(m_server->GetUTCOffset()), 60'000, 2'000);
}

TEST(HttpDate, IsReadOnlyInTheStandardForm) {
    // The results are in milliseconds. The leap day must be accepted; a zone other than GMT, the
    // older form with a full day name, hour 24 and an unknown month must give no value at all
    // rather than 0, which would be a time in 1970.
    const std::pair<const char*, std::optional<std::int64_t>> cases[] = {
        {"Sun, 06 Nov 1994 08:49:37 GMT", 784'111'777'000},
        {"Tue, 29 Feb 2028 23:59:59 GMT", 1'835'481'599'000},
        {"Sun, 06 Nov 1994 08:49:37 CET", std::nullopt},
        {"Sunday, 06-Nov-94 08:49:37 GMT", std::nullopt},
        {"Sun, 06 Nov 1994 24:00:00 GMT", std::nullopt},
        {"Sun, 06 Nv 1994 08:49:37 GMT", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [date, expected] : cases) {
        HTTP::Response response;
        response.AddHeader("Date", date);
        EXPECT_EQ(HTTP::DateOf(response), expected) << date;
    }
}

TEST_F(Queue, Status202PausesForThirtySecondsAndRetriesWhatWasInFlight) {
    Backend().Script("games-settings", 202);
    const auto first = Ask(Settings());
    // Already under way when the 202 arrives. It is sent again after the pause, which is why the
    // backend sees it twice.
    const auto second = Ask({.endpoint = "parade/levels"});
    Step(30);
    // At thirty seconds nothing has been repeated yet; two more are enough for both answers.
    EXPECT_EQ(Sent(), 1u);
    EXPECT_THAT(second->finished, IsEmpty());
    Step(2);
    EXPECT_THAT(first->finished, SizeIs(1));
    EXPECT_THAT(second->finished, SizeIs(1));
    EXPECT_EQ(Sent("parade/levels"), 2u);
}

TEST_F(Queue, Status421StepsTheEnvironmentAndKeepsTheFirstSignature) {
    // Gives the test environment an address, so that the steps down from 3 have somewhere to lead.
    platform::Service<platform::AppConfig>().Overlay(R"({"backend":{"testUrl":"https://test.test:743/"}})", "the test");
    const auto stored = [] { return platform::Service<platform::Preferences>().GetInt("currentServerEnviroment"); };
    EXPECT_EQ(stored(), 3);
    Backend().Script("games-settings", 421);
    Ask(Settings());

    // The scripted 421 has moved the setting from 3 to 2. The first answer here moves it to 1, and
    // the second leaves it there, since 1 is the last.
    for (const int expected : {2, 1, 1}) {
        ASSERT_TRUE(StepUntil([&] { return !Network().Pending().empty(); }));
        EXPECT_EQ(stored(), expected);
        Network().Pending().front().Answer(421);
    }
    const Table firstPayload = TableOf(Backend().Received().back().payload);
    // The request went to another address, so it is handed to the backend by hand to have its
    // payload unpacked.
    Backend().Handle(Network().Sent("https://test.test:743/games-settings?").back().request);
    const Table lastPayload = TableOf(Backend().Received().back().payload);
    // The request data changes with the address it names, while the hash stays the one made for
    // the first send.
    EXPECT_EQ(lastPayload.Get("request_data_hash"), firstPayload.Get("request_data_hash"));
    EXPECT_NE(lastPayload.Get("request_data"), firstPayload.Get("request_data"));
}

TEST_F(Queue, SomeStatusesPauseUntilTheNextStart) {
    for (const int status : {423, 426, 428, 503}) {
        Restart();
        Backend().Script("games-settings", status);
        const std::size_t before = Sent("");
        const auto outcome = Ask(Settings());
        Step(ROUND_TRIP);
        Ask({.endpoint = "parade/levels"});
        // Longer than the thirty seconds of a 202, so a pause of that kind would have ended by
        // now.
        Step(35);
        // Counted over both paths: the second request must not go out during the pause either.
        EXPECT_EQ(Sent(""), before + 1) << status;
        EXPECT_TRUE(outcome->finished.empty() && outcome->errors.empty()) << status;

        m_server->UnPauseQueue();
        Step(ROUND_TRIP);
        // After 428 and 503 the request is still in the queue and gets its answer once the pause
        // is lifted. After 423 and 426 it gets none.
        EXPECT_EQ(outcome->finished.size(), status == 428 || status == 503 ? 1u : 0u) << status;
    }
}

TEST_F(Queue, AFreezeServesFromTheCacheUntilAnExemptAnswerLiftsIt) {
    Ask(Settings());
    EXPECT_THAT(Fetch({.endpoint = "frost"}, R"({"extra_data":{"freeze_requests":false}})")->finished, IsEmpty());

    // During a freeze a cached answer counts as finished though no age was allowed for it. A
    // request that is not in the cache is not sent.
    EXPECT_THAT(Ask(Settings())->finished, SizeIs(1));
    Ask({.endpoint = "parade/levels"});
    Step(ROUND_TRIP);
    EXPECT_EQ(Sent(), 1u);
    EXPECT_EQ(Sent("parade/levels"), 0u);

    // The exempt request goes out in spite of the freeze, and its answer, which says nothing of
    // one, ends it.
    EXPECT_THAT(Fetch({.endpoint = "thaw", .ignoreFrozenRequestsFlag = true}, "{}")->finished, SizeIs(1));
    EXPECT_FALSE(m_server->GetRequestsFrozen());
}

TEST_F(Queue, LearnsTheServersClockAndSendsTheOffset) {
    const std::int64_t serverTime = Clock().EpochMilliseconds() + 60'000;
    const Table inner{{"status", Table{{"code", 200}}}, {"resources", Table()}, {"time", serverTime}};
    Backend().Script("games-settings", 200, VNServer::Json::Encode(Table{{"response", VNServer::Json::Encode(inner)}}));
    const auto outcome = Ask(Settings());
    // Stops at the very step that brings the answer. Any further step would move the clock on, and
    // the adjusted time would no longer equal the server's.
    ASSERT_TRUE(StepUntil([&] { return !outcome->finished.empty(); }));
    EXPECT_EQ(m_server->GetServerAdjustedEpochTimeMills(), serverTime);

    const std::int64_t offset = m_server->GetUTCOffset();
    Ask({.endpoint = "parade/levels"});
    Step(ROUND_TRIP);
    // The offset goes out as text, with the value learned from the answer before.
    EXPECT_EQ(TableOf(Backend().Received().back().payload).Get("utc_offset"), std::to_string(offset));
}

TEST_F(Queue, SendsAnOverrideUrlUnsignedAndOnlyOverHttps) {
    const auto upload = [&](std::string url) {
        Request request{.method = "POST", .urlOverride = std::move(url)};
        // Two objects in a row are not one JSON value, so this body arrives whole only if it is
        // passed on untouched.
        request.requestData.argsString = "{}{}";
        return Ask(request);
    };
    Network().On("/good", 200, "not JSON");
    Network().On("/busy", 503, "");
    const auto good = upload("https://stream.test/good");
    const auto busy = upload("https://stream.test/busy");
    // "/good" has an answer waiting for this address too, so the error shows that the request was
    // turned down before it was sent.
    const auto plain = upload("http://127.0.0.1/good");
    Step(ROUND_TRIP);

    // The answer is not parsed: the caller gets null for success, though the body was not JSON.
    EXPECT_THAT(good->finished, ElementsAre(nullptr));
    EXPECT_THAT(busy->errors, ElementsAre(Table{{"code", 503}}));
    EXPECT_THAT(plain->errors, SizeIs(1));
    ASSERT_THAT(Network().Sent(), SizeIs(2));
    EXPECT_EQ(Network().Sent()[0].request.url, "https://stream.test/good");
    EXPECT_EQ(Network().Sent()[0].request.body, "{}{}");
}

TEST_F(Queue, AResponseTimeoutFiresOnlyWhileTheAnswerIsOutstanding) {
    const auto answered = Ask(Settings(), 0, 2);
    // Nobody answers at this address, so the two seconds run out. The other request has its answer
    // before then, and its timeout must not fire afterwards.
    const auto ignored = Ask({.urlOverride = "https://slow.test/"}, 0, 2);
    Step(3);
    EXPECT_THAT(answered->errors, IsEmpty());
    EXPECT_THAT(ignored->errors, ElementsAre(Table{{"code", -100}, {"status", "Max specified timeout reached"}}));
}

TEST_F(Queue, TypedUploadsWriteTheirArguments) {
    using namespace VNServer::Requests;
    // The typed requests are given no server, so the one under test has to be made known first.
    Arbor::InitialiseServerArbor(m_server.get(), nullptr, nullptr);
    GDPRServer().UpdateGDPRAgreed("v1", false, 5);
    ServerAnalytics::Send({List{1}, false}, {}, {});
    PartialOnlineData::SendPartialOnlineData(
        {{{7, -2, "spend", "hat", PartialOnlineData::ObjectType::INVENTORY, "hat_1"}},
         std::vector<std::string>{"bank"}},
        {}, {});
    Step(ROUND_TRIP);

    const std::pair<const char*, std::string> expected[] = {
        {"gdpr/consent", R"("consent_list":[{"consent_id":"v1","status":"refused","device_time":5}])"},
        {"analytics_events", R"("events":[1])"},
        {"partial-online-data",
         R"("queue":[{"mutation_index":7,"parameters":{"type":"spend","amount":-2,"description":"hat","item_code":"hat_1"},)"
         R"("object_type":"base_inventory"}],"returned_object_types":["bank"])"},
    };
    for (const auto& [path, args] : expected) {
        // Compared as text, so the order is fixed too: the base options come first, then the
        // arguments of the type. A consent of false is written as "refused", and the amount keeps
        // its sign.
        EXPECT_EQ(Backend().Received(path).at(0).args, R"({"limit":1000,"sort_by":"new",)" + args + "}");
    }
}

// A pause writes the uploads to the cache file and then sends them, so a quit must say which ones arrived.
TEST_F(Queue, AnUploadSentAtQuitIsSentAgainOnlyIfItDidNotArrive) {
    for (const int status : {200, 500, 0}) {
        StartWithPlayer();
        // What the case before left to send goes now.
        Step(ROUND_TRIP);
        // Cleared only after the round trip, so that an upload left by the case before does not
        // use up the answer scripted for this one.
        Backend().ClearScripts();
        if (status == 200) {
            // An upload counts as arrived only with an answer that can be read, so a bare status
            // of 200 would not do.
            Backend().ScriptResources("analytics_events", R"({"hits":{},"order":[]})");
        } else {
            Backend().Script("analytics_events", status);
        }
        const std::size_t before = Sent("analytics_events");
        Request upload{.method = "POST", .endpoint = "analytics_events", .retryRequestFromDisk = true};
        // The status makes the arguments differ from case to case, so an upload cannot be merged
        // with that of another.
        upload.requestData.args.Set("events", List{status});
        Ask(std::move(upload));
        // No step lies between pause and quit, so the quit itself has to find out what became of
        // the upload just sent.
        m_server->DoOnApplicationPause(true);
        m_server->DoOnApplicationQuit();
        Restart();
        Step(ROUND_TRIP);
        // One send at the pause. After 500 or a lost connection the next start reads the upload
        // from the file and sends it a second time.
        EXPECT_EQ(Sent("analytics_events") - before, status == 200 ? 1u : 2u) << status;
    }
}

TEST(HttpHeaders, FoldNamesThatDifferInCaseOrBlanks) {
    HTTP::Headers headers;
    headers.AddHeader("Accept", " a ");
    // Names are trimmed and put in lower case, values only trimmed. Adding keeps both lines, while
    // setting the header afterwards replaces them.
    headers.AddHeader(" ACCEPT ", "b");
    EXPECT_THAT(headers.GetHeaders(), ElementsAre("accept: a", "accept: b"));
    headers.SetHeader("accept", "c");
    EXPECT_EQ(headers.GetHeader("Accept"), "c");
}

}  // namespace
