#include "core/utils/wait_for_threaded_task.h"

#include <memory>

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
    auto work = std::make_shared<std::function<void()>>(std::move(task));
    const bool started = platform::Workers::Start("a threaded task", [work, isRunning = m_isRunning] {
        engine::Contain("a worker task", *work);
        *isRunning = false;
    });
    if (started) return;
    // Done here and now rather than lost: the waiting routine still ends on a later frame.
    engine::Contain("a worker task", *work);
    *m_isRunning = false;
}

WaitForThreadedTask::operator engine::Routine() const {
    return WaitUntilDone(*this);
}

}  // namespace VNCore::Utils
