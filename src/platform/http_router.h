#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/http.h"

namespace platform {

/// The application's Http: a request below a routed base URL is answered in this process, any other goes to the
/// network. While Reachability says no, every request fails.
class HttpRouter final : public Http {
public:
    /// Runs on a worker, one request at a time in the order they were sent, so that what it writes to disk holds
    /// up no frame; its answer arrives at the start of a frame, as from the network.
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    explicit HttpRouter(std::shared_ptr<Http> network);

    /// `baseUrl` ends in "/". The newest matching route wins.
    void Route(std::string baseUrl, Handler handler);

    void Carry(HttpRequest request, std::shared_ptr<HttpTransfer> transfer) override;
    /// Waits for the requests answered here too.
    bool WaitUntilIdle(double seconds) override;
    /// No later wait lasts past `deadline`, so that all that waits at the exit keeps to one bound together.
    void EndWaitsBy(std::chrono::steady_clock::time_point deadline) { m_waitsEndBy = deadline; }
    /// Returns once every request sent so far to a route has its answer, which a stepped run does after each frame.
    void WaitUntilAnswered();

private:
    /// The requests waiting for their handler, shared with the worker that answers them.
    struct Waiting {
        struct Request {
            Handler handler;
            HttpRequest request;
            std::shared_ptr<HttpTransfer> transfer;
        };
        std::mutex lock;
        std::condition_variable idle;
        std::deque<Request> requests;
        /// Whether a worker is answering them; one at a time keeps their order.
        bool isAnswering = false;
    };

    static void Answer(const std::shared_ptr<Waiting>& waiting);

    std::shared_ptr<Http> m_network;
    std::vector<std::pair<std::string, Handler>> m_routes;
    std::shared_ptr<Waiting> m_waiting;
    std::optional<std::chrono::steady_clock::time_point> m_waitsEndBy;
};

}  // namespace platform
