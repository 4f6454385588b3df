/*
 * Sends each request either to a handler in this process or on to the network client. Carry queues
 * a routed request and starts a worker unless one is already answering; Answer then empties the
 * queue in order and ends. The queue, its lock and the isAnswering flag sit in a shared Waiting,
 * which the wait methods watch through its condition variable.
 */
#include "platform/http_router.h"

#include <chrono>

#include "platform/guarded_call.h"
#include "platform/reachability.h"
#include "platform/service.h"
#include "platform/workers.h"

namespace platform {
namespace {

constexpr int INTERNAL_SERVER_ERROR = 500;

HttpResponse AnswerOne(const HttpRouter::Handler& handler, const HttpRequest& request) {
    // This status stands if the handler throws, because the assignment is then never reached.
    HttpResponse response{.status = INTERNAL_SERVER_ERROR};
    GuardedCall("a local HTTP handler", [&] { response = handler(request); });
    if (std::ssize(response.body) > request.maxBytes) return HttpResponse::Refusal(HttpTransfer::TOO_LARGE);
    return response;
}

}  // namespace

HttpRouter::HttpRouter(std::shared_ptr<Http> network)
    : m_network(std::move(network)), m_waiting(std::make_shared<Waiting>()) {}

void HttpRouter::Route(std::string baseUrl, Handler handler) {
    // Inserted at the front, as Carry takes the first match.
    m_routes.emplace(m_routes.begin(), std::move(baseUrl), std::move(handler));
}

void HttpRouter::Carry(HttpRequest request, std::shared_ptr<HttpTransfer> transfer) {
    if (!Service<Reachability>().IsReachable()) {
        // A Failure and not a Refusal, so isFinal stays false: the same request may succeed later.
        transfer->Finish(HttpResponse::Failure("the network is unreachable"));
        return;
    }
    for (const auto& [baseUrl, handler] : m_routes) {
        if (!request.url.starts_with(baseUrl)) continue;
        std::unique_lock lock(m_waiting->lock);
        // The handler is copied, so the worker never reads m_routes, which has no lock.
        m_waiting->requests.push_back({handler, std::move(request), std::move(transfer)});
        // The running worker looks at the queue again under this lock before it stops, so it will
        // find the new request.
        if (std::exchange(m_waiting->isAnswering, true)) return;
        // The worker holds the queue by shared pointer, so it does not depend on the router's
        // lifetime.
        if (Workers::Start("answering a request in the process", [waiting = m_waiting] { Answer(waiting); })) return;
        // With no worker to answer them, what waits fails now, as a transfer that could not start would.
        const std::deque<Waiting::Request> unanswered = std::exchange(m_waiting->requests, {});
        m_waiting->isAnswering = false;
        lock.unlock();
        m_waiting->idle.notify_all();
        for (const Waiting::Request& waiting : unanswered) {
            waiting.transfer->Finish(HttpResponse::Failure("no thread could start to answer it"));
        }
        return;
    }
    m_network->Carry(std::move(request), std::move(transfer));
}

bool HttpRouter::WaitUntilIdle(double seconds) {
    const auto wanted =
        std::chrono::steady_clock::now() +
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
    // The earlier bound wins: with 5 seconds asked for and 2 left until m_waitsEndBy, the wait
    // lasts 2.
    const auto until = m_waitsEndBy ? std::min(wanted, *m_waitsEndBy) : wanted;
    {
        std::unique_lock lock(m_waiting->lock);
        if (!m_waiting->idle.wait_until(lock, until, [&] { return !m_waiting->isAnswering; })) return false;
    }
    // The network gets only what the first wait left over, or 0 if nothing is left.
    const std::chrono::duration<double> left = until - std::chrono::steady_clock::now();
    return m_network->WaitUntilIdle(std::max(0.0, left.count()));
}

void HttpRouter::WaitUntilAnswered() {
    std::unique_lock lock(m_waiting->lock);
    m_waiting->idle.wait(lock, [&] { return !m_waiting->isAnswering; });
}

void HttpRouter::Answer(const std::shared_ptr<Waiting>& waiting) {
    std::unique_lock lock(waiting->lock);
    while (!waiting->requests.empty()) {
        Waiting::Request next = std::move(waiting->requests.front());
        waiting->requests.pop_front();
        // Unlocked while the handler runs, so that Carry can queue more without waiting for it.
        lock.unlock();
        // A request that was aborted meanwhile is not answered.
        if (!next.transfer->HasEnded()) next.transfer->Finish(AnswerOne(next.handler, next.request));
        lock.lock();
    }
    // Cleared under the same lock that saw the queue empty; otherwise a request queued in between
    // would find no worker.
    waiting->isAnswering = false;
    waiting->idle.notify_all();
}

}  // namespace platform
