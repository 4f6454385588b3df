/*
 * Plays the game against a backend that refuses, stalls, garbles, floods, redirects or fails its
 * certificate check, and expects a case to be solved all the same. Each scenario runs for two
 * starts, through either the simulated network or a real HTTPS server on loopback. Both ways set
 * up a local backend before play begins, and most tests take its true answers and spoil some of
 * them. The loopback tests also count what reached the server, so that retries stay bounded.
 */
#include <gmock/gmock.h>

#include "backend/json/json.h"
#include "backend/model/reading.h"
#include "local_backend/local_backend.h"
#include "platform/app_config.h"
#include "platform/completions.h"
#include "platform/desktop/curl_http.h"
#include "play/seeded_play_test.h"
#include "settings/sections.h"
#include "support/loopback_peer.h"

#include <fstream>

using platform::HttpRequest;
using platform::HttpResponse;
using VNCore::List;
using VNCore::Table;
using VNCore::Value;
namespace Json = VNServer::Json;

namespace {

/// All but 426, which is how a backend ends the play of a version.
constexpr int STATUSES[] = {0, 200, 201, 202, 204, 302, 400, 401, 404, 421, 423, 428, 500, 502, 503, 999};
// Wrong at different depths: no JSON at all, JSON that is not a table, a table without its
// members, and an envelope that is right while its inner text or a member has the wrong type.
constexpr const char* BODIES[] = {"",
                                  "null",
                                  "[]",
                                  "{}",
                                  "<html>Sign in to the hotel's network</html>",
                                  R"({"response": "[]"})",
                                  R"({"message": {}, "status": "no"})"};

class BadBackend : public test::SeededPlayTest {
protected:
    // The fixture builds its own backend in m_backend, so that a test can stand between its
    // answers and the game.
    BadBackend() { m_setup.localBackend = false; }

    /// A first start and a later one, which has whatever the first has cached. `misbehave` sets the network up.
    void PlayAgainst(const std::function<void()>& misbehave) {
        // The count must be `start + 1`, so the second start has to keep the case solved in the
        // first.
        for (int start = 0; start < 2; ++start) {
            const auto play = [&] {
                FinishACase();
                EXPECT_EQ(CasesSolved(), start + 1);
                EXPECT_FALSE(Network().Sent().empty());
            };
            NextSession(play, [&] {
                // Made before `misbehave` runs, because the handlers set up there call
                // TrueAnswer(), which needs it.
                m_backend = std::make_unique<local_backend::LocalBackend>(Disk(), Clock(), DataFolder() + "/backend");
                misbehave();
            });
            // One hour in milliseconds, so the second start finds its cached data an hour older.
            m_setup.epochMilliseconds += 3'600'000;
        }
    }

    /// The same against a backend behind real HTTPS on loopback, through the real HTTP client. `answer` stands for
    /// the backend; `check` looks at what it received at the end of each start.
    void PlayAgainstPeer(const test::LoopbackPeer::Handler& answer, const std::function<void()>& check,
                         bool trusted = true) {
        for (int start = 0; start < 2; ++start) {
            // Set before the session, since handlers and checks read it to tell the starts apart.
            m_start = start;
            NextSession(
                [&] {
                    FinishACase();
                    EXPECT_EQ(CasesSolved(), start + 1);
                    check();
                    // Only after `check`, which reads the requests the peer has recorded. A new
                    // peer per start also means that counts begin again at zero.
                    m_peer.reset();
                },
                [&] {
                    m_backend =
                        std::make_unique<local_backend::LocalBackend>(Disk(), Clock(), DataFolder() + "/backend");
                    // The peer comes first: the client needs its authority file and the settings
                    // need its address.
                    m_peer = std::make_unique<test::LoopbackPeer>(m_peerPort.Number(), DataFolder(), answer, trusted);
                    platform::Provide<platform::Http>(std::make_shared<platform::CurlHttp>(m_peer->AuthorityFile()));
                    platform::Service<platform::AppConfig>().SetBackendUrl(m_peer->BaseUrl());
                });
            m_setup.epochMilliseconds += 3'600'000;
        }
    }

    HttpResponse TrueAnswer(const HttpRequest& request) { return m_backend->Handle(request); }
    /// The true answers, except that the settings get `body` in the first start; `body` must outlive the play.
    test::LoopbackPeer::Handler WithFirstSettings(const std::string& body) {
        return [this, &body](const HttpRequest& request) {
            if (m_start == 0 && request.url.find("/games-settings") != std::string::npos) {
                return HttpResponse{.status = 200, .body = body};
            }
            return TrueAnswer(request);
        };
    }
    std::size_t PeerReceived(std::string_view part) const { return m_peer->Received(part).size(); }

    /// The true answer, with `change` made to the record `id` among its hits and helpers.
    HttpResponse Edited(const HttpRequest& request, const std::string& id, const std::function<void(Table&)>& change) {
        // The payload is encoded twice: the body is a table whose "response" is a string that
        // holds JSON again. It is therefore decoded from the outside in and encoded from the
        // inside out. If neither group has the record, `change` is not called.
        HttpResponse response = TrueAnswer(request);
        Table body = Json::TableOrEmpty(Json::Decode(response.body));
        Table inner = Json::TableOrEmpty(Json::Decode(VNServer::EntryOf<std::string>(body, "response")));
        Table resources = VNServer::EntryOf<Table>(inner, "resources");
        for (const char* group : {"hits", "helper_objects"}) {
            Table records = VNServer::EntryOf<Table>(resources, group);
            if (const auto* record = records.Get(id).As<Table>()) {
                // The edit is made in a copy, so every level has to be set back into the one above
                // it, or the change is lost.
                Table changed = *record;
                change(changed);
                records.Set(id, changed);
                resources.Set(group, records);
            }
        }
        inner.Set("resources", resources);
        body.Set("response", Json::Encode(inner));
        response.body = Json::Encode(body);
        return response;
    }

    // 0 in the first start and 1 in the second. Only PlayAgainstPeer() sets it, so it stays 0
    // under PlayAgainst().
    int m_start = 0;

    /// Every part of it has one chance in `rarity` of becoming one of the `junk`.
    Value Garbled(const Value& value, const List& junk, int rarity) {
        // The parent is drawn before its children, and junk is not descended into. With a rarity
        // of 8, a member two levels below the root is spared with a chance of (7/8)^3, about 0.67,
        // as both its ancestors must be spared too.
        if (OneIn(rarity)) return AnyOf(junk);
        Value garbled = value;
        if (List* list = garbled.As<List>()) {
            for (Value& element : *list) element = Garbled(element, junk, rarity);
        } else if (const Table* table = value.As<Table>()) {
            // Walks the original and writes to the copy, so the table is not changed under its own
            // loop. Keys stay as they are.
            for (const auto& [key, member] : *table) garbled.As<Table>()->Set(key, Garbled(member, junk, rarity));
        }
        return garbled;
    }

    // Exists only during a session of PlayAgainstPeer(), so PeerReceived() must not be called
    // outside one.
    std::unique_ptr<test::LoopbackPeer> m_peer;

private:
    std::unique_ptr<local_backend::LocalBackend> m_backend;
    // Outlives the peers, which are remade for each start on the port it holds.
    test::HeldPort m_peerPort;
};

PARADE_SEEDED_SUITE(BadBackend, 1);

TEST_P(BadBackend, ThatIsDownDoesNotStopTheGame) {
    // PlayAgainst() still expects requests to have been sent, so a game that never tries does not
    // pass.
    PlayAgainst([&] { Network().On("", [](const HttpRequest&) { return HttpResponse::Failure("refused"); }); });
}

TEST_P(BadBackend, ThatIsSlowDoesNotStopTheGame) {
    PlayAgainst([&] {
        // `seen` lives on between frames, so each request is scheduled once. Delays are drawn
        // separately, which lets answers arrive in another order than the requests.
        EveryFrame([this, seen = std::size_t{0}]() mutable {
            for (const auto sent = Network().Sent(); seen < sent.size(); ++seen) {
                // The exchange is copied, as `sent` is gone when the callback runs. The backend
                // handles the request only then, not when it was sent.
                platform::Completions::PostAfter(m_chance.Range(1.0f, 12.0f), [this, exchange = sent[seen]] {
                    exchange.transfer->Finish(TrueAnswer(exchange.request));
                });
            }
        });
    });
}

TEST_P(BadBackend, ThatAnswersNoiseDoesNotStopTheGame) {
    PlayAgainst([&] {
        Network().On("", [&](const HttpRequest& request) {
            HttpResponse response = TrueAnswer(request);
            // Four separate draws, so about 48% of answers, (5/6)^4, escape them all. Replacing
            // the body comes first, so that the replacement can be cut and scrambled as well.
            if (OneIn(6)) response.status = AnyOf(STATUSES);
            if (OneIn(6)) response.body = AnyOf(BODIES);
            if (OneIn(6)) CutShort(response.body);
            if (OneIn(6)) Scramble(response.body);
            return response;
        });
    });
}

TEST_P(BadBackend, ThatAnswersWellFormedRubbishDoesNotStopTheGame) {
    PlayAgainst([&] {
        Network().On("", [&](const HttpRequest& request) {
            HttpResponse response = TrueAnswer(request);
            const Table body = Json::TableOrEmpty(Json::Decode(response.body));
            const auto* text = body.Get("response").As<std::string>();
            // Without a player nothing else would be asked for.
            if (!text || request.url.ends_with("/users")) return response;
            // Wrong types, the limits of 32 and 64 bits, floats beyond any integer, text with
            // format and path characters, and an empty key.
            List junk{Value(), true, -1, 0, INT32_MIN, INT64_MIN, -1e30f, "", "{0}{9} %s ../", List{1}, Table{{"", 1}}};
            junk.insert(junk.end(), {INT32_MAX, INT64_MAX, 1e30f});
            // One rarity per answer, from heavy damage to a rare wrong value. Only the inner text
            // is garbled; the envelope stays readable, so the rubbish gets past it.
            const Value garbled = Garbled(Json::Decode(*text).value(), junk, AnyOf(std::array{8, 20, 60}));
            response.body = Json::Encode(Table{{"response", Json::Encode(garbled)}});
            return response;
        });
    });
}

// A few sends of each request, whatever the backend does: it is told at most once in a while.
constexpr std::size_t FEW_SENDS = 10;

TEST_P(BadBackend, ThatAnswersTooMuchIsAskedAFewTimesAndTheSettingsStillArrive) {
    // 16,777,217 bytes, one more than 16 MiB.
    const std::string tooLarge((16 << 20) + 1, ' ');
    PlayAgainstPeer(WithFirstSettings(tooLarge), [&] {
        EXPECT_LE(PeerReceived("/games-settings"), FEW_SENDS);
        // An answer that was refused must not pass for settings already fetched.
        if (m_start == 1) EXPECT_GE(PeerReceived("/games-settings"), 1u);
    });
}

/// The most this process has held at once.
std::int64_t PeakResidentBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The kernel gives this figure in kB: stoll skips the blanks after the label and stops at
        // the unit, so 2048 kB becomes 2,097,152 bytes.
        if (line.starts_with("VmHWM:")) return std::stoll(line.substr(6)) * 1024;
    }
    return 0;
}

TEST_P(BadBackend, ThatAnswersMillionsOfValuesIsNotReadAndTakesLittleMemory) {
    // Under the size limit: a well-formed answer whose order lists six million numbers.
    std::string order;
    // Two bytes each, 12,000,000 in all, which leaves room under 16 MiB. The last 0 in the answer
    // follows the final comma.
    for (int id = 0; id < 6'000'000; ++id) order += "0,";
    const std::string answer =
        R"({"response":"{\"status\":{\"code\":200},\"resources\":{\"hits\":{},\"order\":[)" + order + R"(0]}}"})";
    ASSERT_LT(answer.size(), 16u << 20);
    // Taken once the answer is built, so that the test's own strings are not counted as growth.
    const std::int64_t before = PeakResidentBytes();
    PlayAgainstPeer(WithFirstSettings(answer), [&] {
        EXPECT_LE(PeerReceived("/games-settings"), FEW_SENDS);
        // Read whole, such an answer took 850 MB. The sanitiser's own allocator holds on to what is freed.
        if (!__has_feature(address_sanitizer)) EXPECT_LT(PeakResidentBytes() - before, 400 << 20);
        if (m_start == 0) EXPECT_THAT(TakeLog("the answer to games-settings"), testing::Not(testing::IsEmpty()));
    });
}

TEST_P(BadBackend, ThatAnswers421ForeverIsAskedAFewTimes) {
    PlayAgainstPeer(
        [&](const HttpRequest& request) {
            if (request.url.find("/parade/levels") != std::string::npos) return HttpResponse{.status = 421};
            return TrueAnswer(request);
        },
        [&] { EXPECT_LE(PeerReceived("/parade/levels"), FEW_SENDS); });
}

// While one 202 pauses the queue, the others that arrive are sent again: each must still count.
TEST_P(BadBackend, ThatAnswers202ToEverythingIsAskedAFewTimes) {
    PlayAgainstPeer(
        [&](const HttpRequest& request) {
            // Creating the player is answered truly, or the game would have nothing further to ask
            // for.
            const bool isCreation = request.method == "POST" && request.url.find("/users") != std::string::npos;
            return isCreation ? TrueAnswer(request) : HttpResponse{.status = 202};
        },
        [&] {
            // Keeps the game running after the case, to give repeated sends time to show up in the
            // counts.
            Step(300);
            for (const char* path : {"/parade/levels", "/products", "/bank", "/cross-promotion"}) {
                EXPECT_LE(PeerReceived(path), 5u) << path;
            }
        });
}

TEST_P(BadBackend, ThatRedirectsElsewhereGetsNoSignedRequestThere) {
    test::Bystander bystander;
    PlayAgainstPeer(
        [&](const HttpRequest& request) {
            // Searching starts after the scheme's 8 characters. With host:8443/a behind it, `path`
            // is 17, and the last colon before that yields "8443/a" for the localhost target.
            const std::size_t path = request.url.find('/', std::string_view("https://").size());
            const bool isSigned = request.url.find("request_data_hash") != std::string::npos;
            // A request that did follow to localhost gets a true answer instead of another
            // redirect, and the check below finds it.
            const bool hasGone = platform::FindHeader(request.headers, "Host").value_or("").starts_with("localhost");
            if (request.method != "GET" || !isSigned || hasGone) return TrueAnswer(request);
            const std::string target =
                OneIn(2) ? bystander.Url(request.url.substr(path + 1))
                         : "https://localhost:" + request.url.substr(request.url.rfind(':', path) + 1);
            return HttpResponse{.status = 302, .headers = {{"Location", target}}};
        },
        [&] {
            EXPECT_EQ(bystander.Received(), 0);
            for (const HttpRequest& request : m_peer->Received()) {
                EXPECT_FALSE(platform::FindHeader(request.headers, "Host").value_or("").starts_with("localhost"))
                    << request.url;
            }
        });
}

TEST_P(BadBackend, ThatPlantsEndlessWaitsInTheSettingsLosesThemToTheNextDocument) {
    constexpr std::int64_t CENTURY = 100LL * 365 * 86'400'000;
    PlayAgainstPeer(
        [&](const HttpRequest& request) {
            if (m_start == 1 || request.url.find("/games-settings") == std::string::npos) return TrueAnswer(request);
            return Edited(request, "settings", [](Table& settings) {
                // Becomes 7,153,600,000,000. A stamp so far ahead must not let the planted
                // document outlast the true one of the second start.
                settings.Set("updated_on", std::int64_t{4'000'000'000'000} + CENTURY);
                Table gameplay = settings.Get("gameplaySettings").As<Table>()
                                     ? *settings.Get("gameplaySettings").As<Table>()
                                     : Table();
                gameplay.Set("ftueDrawTimeStageOne", INT32_MAX);
                gameplay.Set("ftueDrawTimeStageTwo", INT64_MAX);
                settings.Set("gameplaySettings", gameplay);
            });
        },
        [&] {
            const auto gameplay = VNGameSettings::Sections::Gameplay();
            // Holds in the first start too, so the planted INT32_MAX must not take effect even
            // while its document is in use.
            EXPECT_LE(gameplay->ftueDrawTimeStageOne, 30'000);
            if (m_start == 1)
                EXPECT_EQ(gameplay->ftueDrawTimeStageOne,
                          VNGameSettings::Sections::Default()->gameplaySettings->ftueDrawTimeStageOne);
        });
}

TEST_P(BadBackend, ThatCannotProveItsNameGetsNothingAndOneWarningPerReason) {
    // The answers are true, so the certificate is the only thing wrong.
    PlayAgainstPeer([&](const HttpRequest& request) { return TrueAnswer(request); },
                    [&] {
                        EXPECT_EQ(PeerReceived(""), 0u);
                        // One line per start, however many requests fail for the same reason.
                        EXPECT_THAT(TakeLog("the TLS check of 127.0.0.1 failed"), testing::SizeIs(1));
                    },
                    /*trusted=*/false);
}

}  // namespace
