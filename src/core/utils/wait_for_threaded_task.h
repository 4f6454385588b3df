#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include "engine/routines/routine.h"

namespace VNCore::Utils {

/// Runs a task on a thread of its own while a routine waits:
///
///     co_await WaitForThreadedTask([text, result] { *result = Decode(text); });
///
/// The routine may be stopped first, so the task must own all that it touches. What it throws is logged. When no thread
/// can be had, the task runs at once on the calling thread.
class WaitForThreadedTask {
public:
    /// Only a hint, which no platform follows.
    enum class Priority { LOW, NORMAL, HIGH };

    explicit WaitForThreadedTask(std::function<void()> task, Priority priority = Priority::NORMAL);

    bool keepWaiting() const { return *m_isRunning; }
    /// Ends on the first later frame that finds the task done.
    operator engine::Routine() const;

private:
    std::shared_ptr<std::atomic<bool>> m_isRunning;
};

}  // namespace VNCore::Utils
