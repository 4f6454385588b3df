#include "platform/workers.h"

#include <chrono>
#include <future>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/guarded_call.h"

namespace platform::Workers {
namespace {

std::mutex s_mutex;
std::vector<std::future<void>> s_started;

std::vector<std::future<void>> TakeStarted() {
    const std::lock_guard lock(s_mutex);
    return std::exchange(s_started, {});
}

}  // namespace

void Start(std::function<void()> work) {
    const std::lock_guard lock(s_mutex);
    std::erase_if(s_started, [](const std::future<void>& worker) {
        return worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    s_started.push_back(std::async(std::launch::async, [work = std::move(work)]() mutable {
        GuardedCall("a worker thread", std::exchange(work, {}));
    }));
}

void WaitUntilIdle() {
    for (auto workers = TakeStarted(); !workers.empty(); workers = TakeStarted()) {
        for (const std::future<void>& worker : workers) worker.wait();
    }
}

}  // namespace platform::Workers
