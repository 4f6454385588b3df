/*
 * Runs CurlHttp against a real HTTP or HTTPS server on loopback and checks answers, failures,
 * limits, callbacks and redirects. Serve starts the server in a thread of its own, Fetch sends one
 * request and waits for its response, and tests that watch a transfer under way call Send
 * themselves. Transfers end in the background, but their callbacks run when Completions::Run is
 * called, so the tests wait first and run the completions afterwards.
 */
#include "platform/desktop/curl_http.h"

#include "platform/desktop/curl_exchange.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include <csignal>
#include <mutex>
#include <thread>

#include "platform/completions.h"
#include "platform/download.h"
#include "platform/log.h"
#include "platform/service.h"
#include "support/temporary_folder.h"

using namespace platform;
using namespace testing;
using httplib::Request;
using httplib::Response;

namespace {

// An upper limit for waiting, so that a slow machine does not fail a test; a wait ends as soon as
// its condition holds.
constexpr double PATIENCE_SECONDS = 20;

/// A real server on loopback. "/held" sends half of its answer, and the rest once it is released.
class Curl : public Test {
protected:
    // The order matters: a "/held" answer that still waits would keep its server thread from
    // ending, so it is released first. The client goes before the server, and the thread can be
    // joined once the server has stopped.
    ~Curl() override {
        Release();
        m_http.reset();
        m_server->stop();
        m_thread.join();
    }

    // Has to be called once in each test, because the destructor stops the server and joins its
    // thread.
    void Serve(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>()) {
        // Clients here break off answers midway, and writing to a closed connection would
        // otherwise end the whole process.
        std::signal(SIGPIPE, SIG_IGN);
        m_server = std::move(server);
        m_server->set_tcp_nodelay(true).set_keep_alive_timeout(1);
        m_server->Get("/ok", [](const Request&, Response& answer) { answer.set_content("fine", "text/plain"); });
        // Without "to" it leads to itself, which makes an endless loop of redirects.
        m_server->Get("/go", [](const Request& request, Response& answer) {
            answer.set_redirect(request.has_param("to") ? request.get_param_value("to") : "/go");
        });
        m_server->Put("/echo", [](const Request& request, Response& answer) {
            // An error status on purpose, to show that such an answer keeps its headers and body.
            answer.status = 409;
            answer.set_header("X-Seen", request.get_header_value("x-sent"));
            answer.set_content(request.body, "application/octet-stream");
        });
        // Has no length and no end; it stops when the client goes away.
        m_server->Get("/endless", [](const Request&, Response& answer) {
            answer.set_chunked_content_provider(
                "text/plain", [](std::size_t, httplib::DataSink& sink) { return sink.write("more", 4); });
        });
        m_server->Get("/flood", [](const Request&, Response& answer) {
            answer.set_chunked_content_provider("application/octet-stream", [](std::size_t, httplib::DataSink& sink) {
                static const std::string block(64 << 10, 'x');
                return sink.write(block.data(), block.size());
            });
        });
        m_server->Get("/held", [this](const Request&, Response& answer) {
            // Announces 8 bytes and sends 4 at a time, so the first call is at 0 and the second,
            // at 4, waits for the release.
            answer.set_content_provider(8, "text/plain", [this](std::size_t at, std::size_t, httplib::DataSink& sink) {
                if (at > 0) m_released.wait(false);
                return sink.write("half", 4);
            });
        });
        // Binding before the thread starts makes the port known to Url at once. The loop below
        // then waits until the server runs, so that it cannot be stopped before it has started.
        m_port = m_server->bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server->listen_after_bind(); });
        while (!m_server->is_running()) std::this_thread::yield();
    }

    // The value stays true, so a "/held" answer asked for later does not wait at all.
    void Release() {
        m_released = true;
        m_released.notify_all();
    }

    // The origin comes without a port, which is added here.
    std::string Url(std::string_view path, std::string_view origin = "http://127.0.0.1") const {
        return fmt::format("{}:{}{}", origin, m_port, path);
    }

    // Looks about once a millisecond, 20,000 times at most, and asks once more at the end so that
    // a condition met during the last sleep counts.
    static bool Await(const std::function<bool()>& condition) {
        for (int wait = 0; wait < PATIENCE_SECONDS * 1000 && !condition(); ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condition();
    }

    // Running the completions between the wait and the check is needed: a transfer can have ended
    // without being done.
    HttpResponse Fetch(HttpRequest request) {
        const auto transfer = m_http->Send(std::move(request));
        EXPECT_TRUE(m_http->WaitUntilIdle(PATIENCE_SECONDS));
        Completions::Run();
        EXPECT_TRUE(transfer->IsDone());
        return transfer->Response();
    }

    std::unique_ptr<Http> m_http = std::make_unique<CurlHttp>();

private:
    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    std::atomic<bool> m_released = false;
    int m_port = 0;
};

TEST_F(Curl, CarriesMethodHeadersAndBytesBothWays) {
    Serve();
    // The length is given because the text has a zero byte in the middle, where a plain C string
    // would end.
    const std::string bytes("a\0\xFF", 3);
    const HttpResponse response =
        Fetch({.method = "PUT", .url = Url("/echo"), .headers = {{"x-sent", "1"}}, .body = bytes});
    EXPECT_EQ(response.status, 409);
    EXPECT_EQ(response.error, "HTTP status 409");
    EXPECT_EQ(response.body, bytes);
    EXPECT_EQ(FindHeader(response.headers, "x-seen"), "1");

    // The fields are status, headers, body, error and whether a failure is final. A followed
    // redirect gives the last answer alone.
    EXPECT_THAT(Fetch({.url = Url("/go?to=/ok")}), FieldsAre(200, _, "fine", Eq(std::nullopt), false));
}

TEST_F(Curl, EveryFailureGivesStatusZeroAndAReason) {
    Serve();
    // Only a failure that would come again the same way is final: a redirect loop, or one to another scheme, is one
    // failure of the request and not something to send again.
    const std::tuple<HttpRequest, const char*, bool> cases[] = {
        {{.url = "http://127.0.0.1:1/"}, "connect", false},
        {{.url = Url("/go?to=file:///etc/passwd")}, "the scheme \"file\"", true},
        {{.url = Url("/go?to=data:text/plain,fine")}, HttpTransfer::REDIRECT_REFUSED, true},
        {{.url = Url("/go")}, "too many redirects", true},
        {{.url = Url("/held"), .timeoutSeconds = 0.2}, HttpTransfer::TIMED_OUT, false},
        {{.url = Url("/ok"), .maxBytes = 3}, HttpTransfer::TOO_LARGE, true},
        {{.url = Url("/endless"), .maxBytes = 1000}, HttpTransfer::TOO_LARGE, true},
        {{.url = Url("/ok"), .headers = {{"a", "b\r\nc: d"}}}, "line break", true},
    };
    // Headers and body must be empty even where part of an answer had come, as with "/held", which
    // sends 4 bytes before its time runs out. The limit of 3 bytes is one less than "fine" needs.
    for (const auto& [request, reason, isFinal] : cases) {
        EXPECT_THAT(Fetch(request), FieldsAre(0, IsEmpty(), "", Optional(HasSubstr(reason)), isFinal)) << request.url;
    }
}

// Answers that come without end, or as bombs, each within its own limit, would otherwise hold all of theirs at once.
TEST_F(Curl, AnswersUnderWayHoldNoMoreTogetherThanTheirSharedLimit) {
    Serve();
    std::vector<std::shared_ptr<HttpTransfer>> transfers;
    // No maxBytes is set, so the shared limit is what these answers are to meet.
    for (int count = 0; count < 4; ++count) transfers.push_back(m_http->Send({.url = Url("/flood")}));
    std::int64_t mostHeld = 0;
    std::int64_t mostReceived = 0;
    ASSERT_TRUE(Await([&] {
        // Both figures are sampled while the transfers run, since the held bytes are gone once all
        // is over.
        mostHeld = std::max(mostHeld, CurlExchange::HeldBytes());
        for (const auto& transfer : transfers) mostReceived = std::max(mostReceived, transfer->ReceivedBytes());
        return std::ranges::all_of(transfers, [](const auto& transfer) { return transfer->HasEnded(); });
    }));
    // If four answers fill the shared limit together, the largest has at least a quarter of it.
    // Without this check, transfers that failed at once would pass too.
    EXPECT_GE(mostReceived, CurlExchange::MOST_HELD_BYTES / 4) << "the answers came";
    EXPECT_LE(mostHeld, CurlExchange::MOST_HELD_BYTES);
    Completions::Run();
    for (const auto& transfer : transfers) EXPECT_TRUE(transfer->Response().error);
    // The handles still exist here, so the bytes must be given back without waiting for them to
    // go.
    EXPECT_EQ(CurlExchange::HeldBytes(), 0);
}

TEST_F(Curl, ShowsProgressAbortsAndCallsBackInFinishingOrderOnTheMainThread) {
    Serve();
    std::vector<std::string> finished;
    // Takes the id of the thread that runs the test, to compare it with the one that each callback
    // runs on. The text noted is the error, or the body if there is none.
    const auto note = [&, mainThread = std::this_thread::get_id()](const HttpResponse& response) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        finished.push_back(response.error.value_or(response.body));
    };
    const auto slow = m_http->Send({.url = Url("/held")}, note);
    const auto aborted = m_http->Send({.url = Url("/held")}, note);
    const auto quick = m_http->Send({.url = Url("/ok")}, note);

    // Half is 4 of the 8 announced bytes, so the held answer is known to have begun before
    // anything is aborted.
    ASSERT_TRUE(Await([&] { return quick->HasEnded() && slow->Progress() == 0.5f; }));
    EXPECT_FALSE(m_http->WaitUntilIdle(0.05));
    aborted->Abort();
    // This one has already ended, so the abort must change nothing and "fine" is still reported.
    quick->Abort();
    Release();
    ASSERT_TRUE(m_http->WaitUntilIdle(PATIENCE_SECONDS));
    // All transfers are over, yet no callback may run before the main thread asks for it.
    EXPECT_THAT(finished, IsEmpty());

    Completions::Run();
    // The first request sent comes last, because the order is that of finishing.
    EXPECT_THAT(finished, ElementsAre("fine", HttpTransfer::ABORTED, "halfhalf"));
}

/// A certificate for 127.0.0.1 that nothing trusts unless told to.
class CurlOverTls : public Curl {
protected:
    CurlOverTls() {
        const std::string command = fmt::format(
            "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=test "
            "-addext subjectAltName=IP:127.0.0.1 -out '{}' -keyout '{}' 2>/dev/null",
            m_certificate, m_key);
        EXPECT_EQ(std::system(command.c_str()), 0);
        Serve(std::make_unique<httplib::SSLServer>(m_certificate.c_str(), m_key.c_str()));
    }

    // Declared before the two paths, which are built from it as the members are initialised in
    // order.
    const test::TemporaryFolder m_folder;
    const std::string m_certificate = m_folder.Path() + "/certificate.pem";
    const std::string m_key = m_folder.Path() + "/key.pem";
};

TEST_F(CurlOverTls, TrustsAPrivateAuthorityOnlyWhenToldToAndOnlyForItsHost) {
    EXPECT_THAT(Fetch({.url = Url("/ok", "https://127.0.0.1")}).error, Optional(HasSubstr("certificate")));
    m_http = std::make_unique<CurlHttp>(m_certificate);
    EXPECT_EQ(Fetch({.url = Url("/ok", "https://127.0.0.1")}).body, "fine");
    // Here the authority is trusted, so the name is what fails.
    EXPECT_THAT(Fetch({.url = Url("/ok", "https://localhost")}).error, Optional(HasSubstr("host name")));
}

TEST_F(CurlOverTls, WarnsOnceForEachHostAndReasonThatFailsTheCheck) {
    std::vector<std::string> warnings;
    // The lines may come from another thread than the test's.
    std::mutex lock;
    Log::SetSink([&](Log::Level level, std::string_view line) {
        const std::lock_guard held(lock);
        if (level == Log::Level::WARNING) warnings.emplace_back(line);
    });
    // Three rounds against two hosts fail six times but may warn just twice.
    for (int attempt = 0; attempt < 3; ++attempt) {
        Fetch({.url = Url("/ok", "https://127.0.0.1")});
        Fetch({.url = Url("/ok", "https://localhost")});
    }
    m_http = std::make_unique<CurlHttp>(m_certificate);
    Fetch({.url = Url("/ok", "https://localhost")});
    Fetch({.url = Url("/ok", "https://127.0.0.1")});
    // The sink refers to local variables, so it is taken away before they go and before they are
    // read without the lock.
    Log::SetSink({});

    ASSERT_THAT(warnings, SizeIs(3));
    EXPECT_THAT(warnings[0], AllOf(HasSubstr("127.0.0.1"), HasSubstr("certificate")));
    EXPECT_THAT(warnings[1], HasSubstr("localhost"));
    EXPECT_THAT(warnings[2], AllOf(HasSubstr("localhost"), HasSubstr("host name")));
}

TEST_F(CurlOverTls, NeverFollowsARedirectFromHttpsToHttpNorASignedOneToAnotherHost) {
    m_http = std::make_unique<CurlHttp>(m_certificate);
    const auto via = [&](std::string_view target) {
        return Url(fmt::format("/go?to={}", target), "https://127.0.0.1");
    };
    // Were either followed, it would fail to connect instead.
    const std::string plain = "http://127.0.0.1:1/ok";
    // The same server and port under another host name; the port is cut out of a URL made for an
    // empty path.
    const std::string elsewhere = fmt::format("https://localhost:{}/ok", Url("").substr(Url("").rfind(':') + 1));
    // The step down to http is refused with or without keepToHost. With it, another port on the
    // same address counts as another host too.
    const std::tuple<HttpRequest, const char*> refused[] = {
        {{.url = via(plain)}, "from https to http"},
        {{.url = via(plain), .keepToHost = true}, "from https to http"},
        {{.url = via(elsewhere), .keepToHost = true}, "another host"},
        {{.url = via(fmt::format("https://127.0.0.1:1/ok")), .keepToHost = true}, "another host"},
        // Parsed loosely, as curl would follow it, this leads to another host.
        {{.url = via(elsewhere + "%20a"), .keepToHost = true}, "does not parse"},
    };
    for (const auto& [request, reason] : refused) {
        EXPECT_THAT(Fetch(request),
                    FieldsAre(0, IsEmpty(), "",
                              Optional(AllOf(HasSubstr(HttpTransfer::REDIRECT_REFUSED), HasSubstr(reason))), true))
            << request.url;
    }
    // A redirect within the host is still followed, so keepToHost does not forbid redirects as
    // such.
    EXPECT_EQ(Fetch({.url = via("/ok"), .keepToHost = true}).body, "fine");
    // Without keepToHost the redirect is followed and fails at the certificate, which shows that
    // the flag caused the refusals above.
    EXPECT_THAT(Fetch({.url = via(elsewhere)}).error, Optional(HasSubstr("host name")));

    // The gate for outside URLs goes through the same client.
    const auto client = std::make_shared<CurlHttp>(m_certificate);
    // Makes this client the one that Download sends through.
    Provide<Http>(client);
    const auto downloaded = Download(via(plain));
    EXPECT_TRUE(client->WaitUntilIdle(PATIENCE_SECONDS));
    Completions::Run();
    EXPECT_THAT(downloaded->Response().error, Optional(HasSubstr("from https to http")));
    // Nor a download to another host than its own.
    const auto moved = Download(via(elsewhere));
    EXPECT_TRUE(client->WaitUntilIdle(PATIENCE_SECONDS));
    Completions::Run();
    // Download was given no keepToHost, and it refuses to leave the host all the same.
    EXPECT_THAT(moved->Response().error, Optional(HasSubstr("another host")));
}

}  // namespace
