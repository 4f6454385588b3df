#pragma once

#include <functional>
#include <string_view>

/// Work off the main thread. It goes through here so that a stepped run and the exit can wait for it.
namespace platform::Workers {

/// Runs `work` on a new thread. What it throws is logged and ends it alone. When no thread can be had, one line naming
/// `task` is logged, `work` is destroyed unrun and this returns false: the caller fails that task alone, and nothing
/// may wait for it.
[[nodiscard]] bool Start(std::string_view task, std::function<void()> work);
/// Returns once all work has ended, but for that of `except`, if named, which goes on.
void WaitUntilIdle(std::string_view except = {});

/// For tests: every later start of `task` finds no thread to be had, as under a process's thread limit.
void RefuseStartsOf(std::string_view task);

}  // namespace platform::Workers
