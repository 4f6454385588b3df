#include "platform/desktop/curl_http.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include <csignal>
#include <thread>

#include "platform/completions.h"
#include "support/temporary_folder.h"

using namespace platform;
using namespace testing;
using httplib::Request;
using httplib::Response;

namespace {

constexpr double PATIENCE_SECONDS = 20;

/// A real server on loopback. "/held" sends half of its answer, and the rest once it is released.
class Curl : public Test {
protected:
    ~Curl() override {
        Release();
        m_http.reset();
        m_server->stop();
        m_thread.join();
    }

    void Serve(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>()) {
        std::signal(SIGPIPE, SIG_IGN);
        m_server = std::move(server);
        m_server->set_tcp_nodelay(true).set_keep_alive_timeout(1);
        m_server->Get("/ok", [](const Request&, Response& answer) { answer.set_content("fine", "text/plain"); });
        m_server->Get("/go", [](const Request& request, Response& answer) {
            answer.set_redirect(request.has_param("to") ? request.get_param_value("to") : "/go");
        });
        m_server->Put("/echo", [](const Request& request, Response& answer) {
            answer.status = 409;
            answer.set_header("X-Seen", request.get_header_value("x-sent"));
            answer.set_content(request.body, "application/octet-stream");
        });
        m_server->Get("/endless", [](const Request&, Response& answer) {
            answer.set_chunked_content_provider(
                "text/plain", [](std::size_t, httplib::DataSink& sink) { return sink.write("more", 4); });
        });
        m_server->Get("/held", [this](const Request&, Response& answer) {
            answer.set_content_provider(8, "text/plain", [this](std::size_t at, std::size_t, httplib::DataSink& sink) {
                if (at > 0) m_released.wait(false);
                return sink.write("half", 4);
            });
        });
        m_port = m_server->bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server->listen_after_bind(); });
        while (!m_server->is_running()) std::this_thread::yield();
    }

    void Release() {
        m_released = true;
        m_released.notify_all();
    }

    std::string Url(std::string_view path, std::string_view origin = "http://127.0.0.1") const {
        return fmt::format("{}:{}{}", origin, m_port, path);
    }

    static bool Await(const std::function<bool()>& condition) {
        for (int wait = 0; wait < PATIENCE_SECONDS * 1000 && !condition(); ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condition();
    }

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
    const std::string bytes("a\0\xFF", 3);
    const HttpResponse response =
        Fetch({.method = "PUT", .url = Url("/echo"), .headers = {{"x-sent", "1"}}, .body = bytes});
    EXPECT_EQ(response.status, 409);
    EXPECT_EQ(response.error, "HTTP status 409");
    EXPECT_EQ(response.body, bytes);
    EXPECT_EQ(FindHeader(response.headers, "x-seen"), "1");

    EXPECT_THAT(Fetch({.url = Url("/go?to=/ok")}), FieldsAre(200, _, "fine", Eq(std::nullopt)));
}

TEST_F(Curl, EveryFailureGivesStatusZeroAndAReason) {
    Serve();
    const std::pair<HttpRequest, const char*> cases[] = {
        {{.url = "http://127.0.0.1:1/"}, "connect"},
        {{.url = Url("/go?to=file:///etc/passwd")}, "file"},
        {{.url = Url("/go")}, "redirects"},
        {{.url = Url("/held"), .timeoutSeconds = 0.2}, HttpTransfer::TIMED_OUT},
        {{.url = Url("/ok"), .maxBytes = 3}, HttpTransfer::TOO_LARGE},
        {{.url = Url("/endless"), .maxBytes = 1000}, HttpTransfer::TOO_LARGE},
        {{.url = Url("/ok"), .headers = {{"a", "b\r\nc: d"}}}, "line break"},
    };
    for (const auto& [request, reason] : cases) {
        EXPECT_THAT(Fetch(request), FieldsAre(0, IsEmpty(), "", Optional(HasSubstr(reason)))) << request.url;
    }
}

TEST_F(Curl, ShowsProgressAbortsAndCallsBackInFinishingOrderOnTheMainThread) {
    Serve();
    std::vector<std::string> finished;
    const auto note = [&, mainThread = std::this_thread::get_id()](const HttpResponse& response) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        finished.push_back(response.error.value_or(response.body));
    };
    const auto slow = m_http->Send({.url = Url("/held")}, note);
    const auto aborted = m_http->Send({.url = Url("/held")}, note);
    const auto quick = m_http->Send({.url = Url("/ok")}, note);

    ASSERT_TRUE(Await([&] { return quick->HasEnded() && slow->Progress() == 0.5f; }));
    EXPECT_FALSE(m_http->WaitUntilIdle(0.05));
    aborted->Abort();
    quick->Abort();
    Release();
    ASSERT_TRUE(m_http->WaitUntilIdle(PATIENCE_SECONDS));
    EXPECT_THAT(finished, IsEmpty());

    Completions::Run();
    EXPECT_THAT(finished, ElementsAre("fine", HttpTransfer::ABORTED, "halfhalf"));
}

TEST_F(Curl, TrustsAPrivateAuthorityOnlyWhenToldToAndOnlyForItsHost) {
    const test::TemporaryFolder folder;
    const std::string certificate = folder.Path() + "/certificate.pem";
    const std::string key = folder.Path() + "/key.pem";
    const std::string command = fmt::format(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=test "
        "-addext subjectAltName=IP:127.0.0.1 -out '{}' -keyout '{}' 2>/dev/null",
        certificate, key);
    EXPECT_EQ(std::system(command.c_str()), 0);
    Serve(std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str()));

    EXPECT_THAT(Fetch({.url = Url("/ok", "https://127.0.0.1")}).error, Optional(HasSubstr("certificate")));
    m_http = std::make_unique<CurlHttp>(certificate);
    EXPECT_EQ(Fetch({.url = Url("/ok", "https://127.0.0.1")}).body, "fine");
    EXPECT_THAT(Fetch({.url = Url("/ok", "https://localhost")}).error, Optional(HasSubstr("host name")));
}

}  // namespace
