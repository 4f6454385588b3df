#pragma once

#include <functional>

namespace bench {

/// Runs `body` in a forked process and waits for it; throws std::runtime_error if it failed. The application starts
/// once per process, so the caller must not have started it.
void RunInChild(const std::function<void()>& body);

}  // namespace bench
