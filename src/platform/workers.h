#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <thread>

/// Work off the main thread. It goes through here so that a stepped run and the exit can wait for it.
namespace platform::Workers {

/// Runs `work` on a new thread. What it throws is logged and ends it alone. When no thread can be had, one line naming
/// `task` is logged, `work` is destroyed unrun and this returns false: the caller fails that task alone, and nothing
/// may wait for it.
[[nodiscard]] bool Start(std::string_view task, std::function<void()> work);
/// A thread of the caller's own, which it joins or detaches, for work that lasts longer than a worker's should. When
/// none can be had, it is as with Start: one line naming `task`, and none.
std::optional<std::thread> StartThread(std::string_view task, std::function<void()> work);
/// Returns once all work has ended, but for that of `except`, if named, which goes on.
void WaitUntilIdle(std::string_view except = {});

/// For tests: every later start of `task`, by either way, finds no thread to be had, as under a process's thread
/// limit.
void RefuseStartsOf(std::string_view task);

}  // namespace platform::Workers
