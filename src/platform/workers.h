#pragma once

#include <functional>

/// Work off the main thread. It goes through here so that a stepped run and the exit can wait for it.
namespace platform::Workers {

/// Runs `work` on a new thread. What it throws is logged and ends it alone.
void Start(std::function<void()> work);
/// Returns once all work has ended.
void WaitUntilIdle();

}  // namespace platform::Workers
