#include "platform/completions.h"

#include <map>
#include <mutex>
#include <vector>

#include "platform/clock.h"
#include "platform/guarded_call.h"
#include "platform/service.h"

namespace platform::Completions {
namespace {

// A sum of frame lengths may fall just short of the time it stands for.
constexpr double ROUNDING = 1e-6;

struct Queue {
    std::mutex mutex;
    std::vector<Completion> ready;
    std::multimap<double, Completion> byDueTime;
};

// Never destroyed: a thread may still post while the process ends.
Queue& TheQueue() {
    static auto* const queue = new Queue;
    return *queue;
}

std::vector<Completion> TakeDue() {
    Queue& queue = TheQueue();
    const std::lock_guard lock(queue.mutex);
    std::vector<Completion> due = std::exchange(queue.ready, {});
    while (!queue.byDueTime.empty() && queue.byDueTime.begin()->first <= Service<Clock>().RealSeconds() + ROUNDING) {
        due.push_back(std::move(queue.byDueTime.begin()->second));
        queue.byDueTime.erase(queue.byDueTime.begin());
    }
    return due;
}

}  // namespace

void Post(Completion completion) {
    Queue& queue = TheQueue();
    const std::lock_guard lock(queue.mutex);
    queue.ready.push_back(std::move(completion));
}

void PostAfter(double seconds, Completion completion) {
    const double dueTime = Service<Clock>().RealSeconds() + (seconds > 0 ? seconds : 0);
    Queue& queue = TheQueue();
    const std::lock_guard lock(queue.mutex);
    queue.byDueTime.emplace(dueTime, std::move(completion));
}

void Run() {
    for (const Completion& completion : TakeDue()) GuardedCall("a platform completion", completion);
}

void Clear() {
    // Declared before the lock, so that what the completions captured is destroyed outside it.
    Queue dropped;
    Queue& queue = TheQueue();
    const std::lock_guard lock(queue.mutex);
    dropped.ready.swap(queue.ready);
    dropped.byDueTime.swap(queue.byDueTime);
}

}  // namespace platform::Completions
