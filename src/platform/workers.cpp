/*
 * Runs work on threads of its own and keeps the future of each worker in a list behind a mutex, so
 * that WaitUntilIdle can wait for them. Threads from StartThread are not in that list and are the
 * caller's to join or detach. A refused task fails by the same kind of exception as a real lack of
 * threads, so both take one path.
 */
#include "platform/workers.h"

#include <chrono>
#include <future>
#include <mutex>
#include <set>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/guarded_call.h"

namespace platform::Workers {
namespace {

struct Started {
    std::string task;
    std::future<void> ended;
};

std::mutex s_mutex;
std::vector<Started> s_started;
std::set<std::string, std::less<>> s_refused;

// Empties the list under the lock but lets the caller wait without it; otherwise a worker that
// calls Start would block for good.
std::vector<Started> TakeStarted() {
    const std::lock_guard lock(s_mutex);
    return std::exchange(s_started, {});
}

void ThrowIfRefused(std::string_view task) {
    if (s_refused.contains(task)) {
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    }
}

// Reads s_refused, so the caller must hold s_mutex.
std::future<void> Launch(std::string_view task, std::function<void()> work) {
    ThrowIfRefused(task);
    // The exchange takes the work out of the closure on the worker's own thread, so its captures
    // do not live on in the future's shared state until the list is pruned.
    return std::async(std::launch::async,
                      [work = std::move(work)]() mutable { GuardedCall("a worker thread", std::exchange(work, {})); });
}

}  // namespace

bool Start(std::string_view task, std::function<void()> work) {
    const std::lock_guard lock(s_mutex);
    // A zero wait only polls. Only ended workers are erased, because destroying the future of an
    // unfinished std::async blocks until it ends, here with the lock held.
    std::erase_if(s_started, [](const Started& worker) {
        return worker.ended.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    try {
        s_started.push_back({std::string(task), Launch(task, std::move(work))});
        return true;
    } catch (const std::exception& error) {
        Log::Error("no thread could start for {}: {}", task, error.what());
        return false;
    }
}

std::optional<std::thread> StartThread(std::string_view task, std::function<void()> work) {
    try {
        {
            const std::lock_guard lock(s_mutex);
            ThrowIfRefused(task);
        }
        return std::thread([work = std::move(work)]() mutable { GuardedCall("a thread", std::exchange(work, {})); });
    } catch (const std::exception& error) {
        Log::Error("no thread could start for {}: {}", task, error.what());
        return std::nullopt;
    }
}

void WaitUntilIdle(std::string_view except) {
    std::vector<Started> goingOn;
    // Goes round again until the list is found empty, since work that was waited for may have
    // started more.
    for (auto workers = TakeStarted(); !workers.empty(); workers = TakeStarted()) {
        for (Started& worker : workers) {
            if (!except.empty() && worker.task == except) {
                goingOn.push_back(std::move(worker));
            } else {
                worker.ended.wait();
            }
        }
    }
    const std::lock_guard lock(s_mutex);
    // Put back so that a later wait still finds them.
    for (Started& worker : goingOn) s_started.push_back(std::move(worker));
}

void RefuseStartsOf(std::string_view task) {
    const std::lock_guard lock(s_mutex);
    s_refused.emplace(task);
}

}  // namespace platform::Workers
