#include "core/utils/wait_for_threaded_task.h"

#include "engine/base/contain.h"
#include "platform/workers.h"

namespace VNCore::Utils {
namespace {

engine::Routine WaitUntilDone(WaitForThreadedTask task) {
    // Never in the same frame, however quick the thread is, so that callers see one order of events.
    do {
        co_await engine::NextFrame();
    } while (task.keepWaiting());
}

}  // namespace

WaitForThreadedTask::WaitForThreadedTask(std::function<void()> task, Priority /*priority*/)
    : m_isRunning(std::make_shared<std::atomic<bool>>(true)) {
    platform::Workers::Start([task = std::move(task), isRunning = m_isRunning] {
        engine::Contain("a worker task", task);
        *isRunning = false;
    });
}

WaitForThreadedTask::operator engine::Routine() const {
    return WaitUntilDone(*this);
}

}  // namespace VNCore::Utils
