/*
 * Carries HTTP transfers with libcurl's multi interface on one background thread. A request
 * becomes an exchange that is queued under a mutex; the thread takes the queue over, drives all
 * its handles together and drops each exchange once its transfer has ended. The mutex guards the
 * queue and the busy and stopping flags, while the map of running exchanges belongs to the thread
 * until it is joined. With nothing queued or running, the thread sleeps on the condition variable
 * and reports itself idle.
 */
#include "platform/desktop/curl_http.h"

#include <fmt/core.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "platform/desktop/curl_exchange.h"
#include "platform/workers.h"

namespace platform {
namespace {

constexpr auto TASK = "carrying HTTP transfers";

}  // namespace

class CurlHttp::Carrier {
public:
    Carrier() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        m_multi = curl_multi_init();
    }

    ~Carrier() {
        Change([this] { m_stopping = true; });
        if (m_thread.joinable()) m_thread.join();
        // The thread is joined by now, so the map can be touched here. Handles leave the multi
        // handle before their exchanges are destroyed and before it is cleaned up itself.
        for (const auto& [handle, exchange] : m_running) curl_multi_remove_handle(m_multi, handle);
        m_running.clear();
        curl_multi_cleanup(m_multi);
    }

    /// False, with one line logged, when no thread can be had.
    bool Start() {
        std::optional<std::thread> thread = Workers::StartThread(TASK, [this] { Run(); });
        if (thread) m_thread = std::move(*thread);
        return thread.has_value();
    }

    void Add(std::unique_ptr<CurlExchange> exchange) {
        Change([&] {
            m_arrivals.push_back(std::move(exchange));
            // Set under the same lock as the arrival, so that a wait for idleness right after this
            // cannot succeed before the thread has seen the exchange.
            m_busy = true;
        });
    }

    bool WaitUntilIdle(double seconds) {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return !m_busy; });
    }

private:
    // An abort is noticed at the latest after this long.
    static constexpr int POLL_MILLISECONDS = 100;

    // Wakes the thread wherever it sleeps: the notify ends a wait on the condition variable, the
    // wakeup ends a poll, or the next one if none is under way.
    void Change(const std::function<void()>& change) {
        const std::lock_guard lock(m_mutex);
        change();
        m_changed.notify_all();
        curl_multi_wakeup(m_multi);
    }

    void Run() {
        while (WaitForWork()) {
            int stillRunning = 0;
            curl_multi_perform(m_multi, &stillRunning);
            RemoveEnded();
            if (!m_running.empty()) curl_multi_poll(m_multi, nullptr, 0, POLL_MILLISECONDS, nullptr);
        }
    }

    /// Takes on the new exchanges, sleeping while there is none at all. False when it is time to stop.
    bool WaitForWork() {
        std::unique_lock lock(m_mutex);
        if (m_running.empty() && m_arrivals.empty()) {
            m_busy = false;
            m_changed.notify_all();
            m_changed.wait(lock, [this] { return m_busy || m_stopping; });
        }
        // Runs when stopping too, so that late arrivals end up in the map, which the destructor
        // empties.
        for (std::unique_ptr<CurlExchange>& exchange : std::exchange(m_arrivals, {})) {
            CURL* handle = exchange->Handle();
            if (curl_multi_add_handle(m_multi, handle) == CURLM_OK) {
                m_running[handle] = std::move(exchange);
            } else {
                exchange->Finish(CURLE_FAILED_INIT);
            }
        }
        return !m_stopping;
    }

    void RemoveEnded() {
        int waiting = 0;
        while (const CURLMsg* message = curl_multi_info_read(m_multi, &waiting)) {
            if (message->msg == CURLMSG_DONE) m_running.at(message->easy_handle)->Finish(message->data.result);
        }
        // Goes by the transfer's own state rather than curl's messages, so one that ended without
        // a message, as by an abort, is dropped too.
        std::erase_if(m_running, [this](const auto& entry) {
            if (!entry.second->HasEnded()) return false;
            curl_multi_remove_handle(m_multi, entry.first);
            return true;
        });
    }

    CURLM* m_multi = nullptr;
    /// The thread's own.
    std::map<CURL*, std::unique_ptr<CurlExchange>> m_running;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::unique_ptr<CurlExchange>> m_arrivals;
    bool m_busy = false;
    bool m_stopping = false;

    std::thread m_thread;
};

CurlHttp::CurlHttp(std::string caFile) : m_caFile(std::move(caFile)) {}

CurlHttp::~CurlHttp() = default;

void CurlHttp::Carry(HttpRequest request, std::shared_ptr<HttpTransfer> transfer) {
    if (!m_carrier) {
        auto carrier = std::make_unique<Carrier>();
        // The next request tries again; this one fails as a transfer that could not connect.
        if (!carrier->Start()) {
            transfer->Finish(HttpResponse::Failure(fmt::format("no thread could start for {}", TASK)));
            return;
        }
        m_carrier = std::move(carrier);
    }
    m_carrier->Add(std::make_unique<CurlExchange>(std::move(request), std::move(transfer), m_caFile, m_tlsWarnings));
}

bool CurlHttp::WaitUntilIdle(double seconds) {
    // No carrier means that no transfer was ever handed to a thread, so there is nothing to wait
    // for.
    return !m_carrier || m_carrier->WaitUntilIdle(seconds);
}

}  // namespace platform
