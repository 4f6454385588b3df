/*
 * Runs the whole game framework against the local backend through a real HTTPS server on loopback
 * and the curl client. Each test passes its steps to Run, which brings up the server, points the
 * client at it, boots the game, runs the steps and quits. Inside a run, Play steps frames while
 * requests travel, and the test then looks at what the backend recorded. Tests that call Run twice
 * check what survives on disk from one run to the next.
 */
#include <atomic>

#include "backend/client_test.h"
#include "core/core_access.h"
#include "drive/drive.h"
#include "platform/app_config.h"
#include "platform/desktop/curl_http.h"
#include "platform/stand_ins/call_log.h"
#include "serve/https_server.h"
#include "settings/game_settings_manager.h"
#include "settings/sections.h"
#include "support/framework_test.h"
#include "support/loopback_peer.h"

using namespace VNCore;
using namespace platform;
using namespace test;
using serve::HttpsServer;
using serve::Identity;
using testing::Contains;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

namespace Sections = VNGameSettings::Sections;

/// The whole framework against the local backend behind real HTTPS, through the real HTTP client.
class OverHttps : public FrameworkTest {
protected:
    // The start is left to Boot() in Run, because the server, the authority's certificate and the
    // backend URL have to be in place first.
    OverHttps() { m_setup.startAtOnce = false; }

    /// One run of the game, a minute after the last. `prepare` comes before the start-up.
    void Run(const std::function<void()>& body, const std::function<void()>& prepare = {}) {
        m_setup.epochMilliseconds += 60'000;
        Launch([&] {
            // The server exists only inside this function, so the body, Quit and the change of
            // client below all happen while it can still answer.
            const HttpsServer server(m_identity, m_port.Number(), [this](const HttpRequest& request) {
                return m_answer ? m_answer(request) : Backend().Handle(request);
            });
            const std::string authorityFile = DataFolder() + "/ca.pem";
            // The server's normal identity is issued by this authority, so the client needs its
            // certificate to accept the connection.
            Disk().Replace(authorityFile, m_authority.CertificatePem());
            Provide<Http>(std::make_shared<CurlHttp>(authorityFile));
            Service<AppConfig>().SetBackendUrl(server.BaseUrl());
            if (prepare) prepare();
            Boot();
            body();
            Quit();
            // Takes the real client out of service before the server is destroyed on leaving this
            // function.
            Provide<Http>(std::make_shared<FakeHttp>());
        });
    }

    /// Lets every transfer end before the next frame, so that the stepped clock does not run away from them.
    void Play(double seconds) {
        // A part of a frame counts as a whole one: a product of 2.5 gives three passes.
        for (int frame = 0; frame < seconds * drive::Drive::FRAMES_PER_SECOND; ++frame) {
            StepFrames();
            Service<Http>().WaitUntilIdle(10);
        }
    }

    // Lists method and path of what the backend handled. A request that m_answer answers itself
    // does not show up here.
    static std::vector<std::string> Calls() {
        std::vector<std::string> calls;
        for (const auto& exchange : Backend().Received())
            calls.push_back(exchange.request.method + " " + exchange.path);
        return calls;
    }

    static void ServeSettings(const std::string& abGroup, std::int64_t updatedOn) {
        const Table settings{{"gameID", "parade"}, {"abGroup", abGroup}, {"updated_on", updatedOn}};
        Backend().ScriptResources("games-settings", VNServer::Json::Encode(Table{{"settings", settings}}));
    }

    /// In place of the backend, on the server's thread.
    std::function<HttpResponse(const HttpRequest&)> m_answer;
    // Must stay declared above m_identity, whose initialiser uses it; members are initialised in
    // order of declaration.
    Identity m_authority = Identity::MakeAuthority();
    Identity m_identity = m_authority.Issue(HttpsServer::LOOPBACK_NAMES);
    // Every run uses the same port, because the URL is signed.
    test::HeldPort m_port;
};

TEST_F(OverHttps, TheFirstStartCreatesThePlayerAndTheSecondFetchesIt) {
    Run([&] {
        Play(3);
        // Contains fails on an empty list and ASSERT leaves the body, so front() below is not
        // reached without an element.
        ASSERT_THAT(Calls(), Contains("GET games-settings"));
        EXPECT_EQ(Calls().front(), "POST users");
        EXPECT_THAT(Calls(), Contains("POST users").Times(1));
        EXPECT_FALSE(TableOf(Backend().Received().front().payload).Contains("request_data_hash"));
        for (const auto& exchange : Backend().Received()) EXPECT_NE(exchange.status, 401) << exchange.path;
        EXPECT_THAT(Arbor::Server()->GetInstallID(), SizeIs(44));
    });
    Run([&] {
        Play(3);
        EXPECT_THAT(Calls(), Contains("GET users/" + Arbor::Server()->GetPlayerID()));
        EXPECT_THAT(Calls(), Contains("POST users").Times(0));
        EXPECT_EQ(Backend().Received("users").at(0).status, 200);

        const std::string key = Arbor::Server()->GetServer().GetAuthPlayer().authCreationKey;
        // An empty key would be found at position 0 of any text, and the search below would tell
        // nothing about the real one.
        ASSERT_FALSE(key.empty());
        EXPECT_EQ(Disk().Read(DataFolder() + "/preferences.json")->find(key), std::string::npos);
        EXPECT_THAT(TakeLog(key), IsEmpty());
    });
}

// The first impostor has the right names from a foreign authority, the second the right authority
// but another name, so the chain and the name are each tested alone.
TEST_F(OverHttps, AServerThatCannotProveItsNameReceivesNothing) {
    for (const Identity& impostor :
         {Identity::MakeAuthority().Issue(HttpsServer::LOOPBACK_NAMES), m_authority.Issue("DNS:other.test")}) {
        m_identity = impostor;
        Run([&] {
            Play(2);
            EXPECT_THAT(Calls(), IsEmpty());
            // Retries are summed over the queue to show that the client did try; otherwise an
            // empty call list could just mean that nothing was sent.
            int retries = 0;
            for (const auto& [key, item] : Arbor::Server()->GetServer().GetRequestQueue()) retries += item->numRetries;
            EXPECT_GE(retries, 2);
        });
    }
}

// Once sent five times over, each time with six hits.
TEST_F(OverHttps, ARedirectLoopIsOneFailureOfTheRequestAndNotSentAgain) {
    // Atomic because the handler counts on the server's thread while the test reads on its own.
    std::atomic<int> hits = 0;
    m_answer = [&](const HttpRequest& request) {
        if (request.url.find("games-settings") == std::string::npos) return Backend().Handle(request);
        ++hits;
        return HttpResponse{.status = 302, .headers = {{"Location", request.url}}};
    };
    Run([&] {
        Play(20);
        // One original request and five followed redirects. Sending the request a second time
        // would raise the count beyond 6.
        EXPECT_EQ(hits, 6);
    });
}

TEST_F(OverHttps, Status426AsksForAnUpdateAndSendsNothingMore) {
    Run([&] {
        Backend().Script("users", 426);
        Play(4);
        // A pop-up that opens later must not cover the button.
        Arbor::Core()->ShowPopUpInfo();
        Driver().Press("PopupForceUpgrade.OnUpgradePressed");
        const auto opened = CallLog::Find("UrlOpener");
        ASSERT_THAT(opened, SizeIs(1));
        EXPECT_EQ(opened[0].args.at("url"), Sections::Default()->links->appstoreAndroidURL);
        Play(2);
        // The one call is the refused POST itself, so six seconds of play and a button press add
        // no other request.
        EXPECT_THAT(Calls(), SizeIs(1));
    });
}

TEST_F(OverHttps, ALostConnectionOrAnUnusableAnswerDoesNotBlockTheRequest) {
    Run([&] {
        Backend().Script("users", 0);
        // This body is valid JSON with status 200, but a list where a table is expected. The
        // usable settings are scripted after it, for the later fetch.
        Backend().Script("games-settings", 200, "[]");
        ServeSettings("second try", 1);
        Play(3);
        // A failed fetch of the settings is made again after a pause.
        Play(VNGameSettings::GameSettings::GameSettingsManager::FAILED_REQUEST_DELAY / 1000.0);
        // The result is dropped: the read gives the manager the occasion to fetch again now that
        // the pause is over, and the next second lets the answer arrive.
        Sections::Current();
        Play(1);
        EXPECT_EQ(Sections::Current()->abGroup, "second try");
    });
}

TEST_F(OverHttps, WithoutANetworkTheSettingsComeFromTheLastWholeGeneration) {
    Run([&] { Play(3); }, [] { ServeSettings("fetched", 1); });

    const std::string current = DataFolder() + "/tolva_cache.dat.gz1";
    // Cutting the newest file to 40 bytes makes it unreadable as a whole, so "fetched" has to come
    // from an older generation.
    Disk().Replace(current, Disk().Read(current)->substr(0, 40));
    // The network goes off in the preparation, before Boot, so no fetch can supply the value
    // instead.
    Run([&] { EXPECT_EQ(Sections::Current()->abGroup, "fetched"); }, [&] { SetReachable(false); });
}

TEST_F(OverHttps, ARequestMarkedForItSurvivesARestart) {
    Run([&] {
        Play(3);
        // With the network off the request stays queued until the run quits, so it can reach the
        // backend only from disk in the next run.
        SetReachable(false);
        VNServer::Server::Request request{.method = "PUT", .endpoint = "users", .retryRequestFromDisk = true};
        request.uriObject = Arbor::Server()->GetPlayerID();
        request.requestData.args.Set("name", "Ada");
        Arbor::Server()->AddRequest(request, "", {}, {});
    });
    Run([&] {
        Play(1);
        using Exchange = local_backend::LocalBackend::Exchange;
        // The new run also makes its own calls to "users", hence Contains. Status 200 shows that
        // the backend accepted the restored request.
        EXPECT_THAT(Backend().Received("users"),
                    Contains(testing::AllOf(testing::Field(&Exchange::args, R"({"name":"Ada"})"),
                                            testing::Field(&Exchange::status, 200))));
    });
}

}  // namespace
