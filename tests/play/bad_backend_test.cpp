#include "backend/json/json.h"
#include "local_backend/local_backend.h"
#include "platform/completions.h"
#include "play/seeded_play_test.h"

using platform::HttpRequest;
using platform::HttpResponse;
using VNCore::List;
using VNCore::Table;
using VNCore::Value;
namespace Json = VNServer::Json;

namespace {

/// All but 426, which is how a backend ends the play of a version.
constexpr int STATUSES[] = {0, 200, 201, 202, 204, 302, 400, 401, 404, 421, 423, 428, 500, 502, 503, 999};
constexpr const char* BODIES[] = {"",
                                  "null",
                                  "[]",
                                  "{}",
                                  "<html>Sign in to the hotel's network</html>",
                                  R"({"response": "[]"})",
                                  R"({"message": {}, "status": "no"})"};

class BadBackend : public test::SeededPlayTest {
protected:
    BadBackend() { m_setup.localBackend = false; }

    /// A first start and a later one, which has whatever the first has cached. `misbehave` sets the network up.
    void PlayAgainst(const std::function<void()>& misbehave) {
        for (int start = 0; start < 2; ++start) {
            const auto play = [&] {
                FinishACase();
                EXPECT_EQ(CasesSolved(), start + 1);
                EXPECT_FALSE(Network().Sent().empty());
            };
            NextSession(play, [&] {
                m_backend = std::make_unique<local_backend::LocalBackend>(Disk(), Clock(), DataFolder() + "/backend");
                misbehave();
            });
            m_setup.epochMilliseconds += 3'600'000;
        }
    }

    HttpResponse TrueAnswer(const HttpRequest& request) { return m_backend->Handle(request); }

    /// Every part of it has one chance in `rarity` of becoming one of the `junk`.
    Value Garbled(const Value& value, const List& junk, int rarity) {
        if (OneIn(rarity)) return AnyOf(junk);
        Value garbled = value;
        if (List* list = garbled.As<List>()) {
            for (Value& element : *list) element = Garbled(element, junk, rarity);
        } else if (const Table* table = value.As<Table>()) {
            for (const auto& [key, member] : *table) garbled.As<Table>()->Set(key, Garbled(member, junk, rarity));
        }
        return garbled;
    }

private:
    std::unique_ptr<local_backend::LocalBackend> m_backend;
};

PARADE_SEEDED_SUITE(BadBackend, 1);

TEST_P(BadBackend, ThatIsDownDoesNotStopTheGame) {
    PlayAgainst([&] { Network().On("", [](const HttpRequest&) { return HttpResponse::Failure("refused"); }); });
}

TEST_P(BadBackend, ThatIsSlowDoesNotStopTheGame) {
    PlayAgainst([&] {
        EveryFrame([this, seen = std::size_t{0}]() mutable {
            for (const auto sent = Network().Sent(); seen < sent.size(); ++seen) {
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
            List junk{Value(), true, -1, 0, INT32_MIN, INT64_MIN, -1e30f, "", "{0}{9} %s ../", List{1}, Table{{"", 1}}};
            // In the settings, a huge number is an order to wait that long.
            if (request.url.find("games-settings") == std::string::npos) {
                junk.insert(junk.end(), {INT32_MAX, INT64_MAX, 1e30f});
            }
            const Value garbled = Garbled(Json::Decode(*text).value(), junk, AnyOf(std::array{8, 20, 60}));
            response.body = Json::Encode(Table{{"response", Json::Encode(garbled)}});
            return response;
        });
    });
}

}  // namespace
