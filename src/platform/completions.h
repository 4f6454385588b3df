#pragma once

#include <functional>

/// The way back to the main thread: a first-in first-out queue that each frame runs before anything else.
namespace platform::Completions {

using Completion = std::function<void()>;

/// Safe on any thread.
void Post(Completion completion);
/// Runs it in the first frame that begins at least `seconds` of the Clock's real time from now. Safe on any thread.
void PostAfter(double seconds, Completion completion);

/// Runs what is due, oldest first; what those post waits for the next call. One that throws is logged and ends alone.
void Run();
/// Drops everything that waits.
void Clear();

}  // namespace platform::Completions
