#pragma once

#include <functional>

namespace test {

/// Runs `body` in a forked copy of this process and waits for it. Its failed expectations, an exception or a crash fail
/// the calling test. Only files carry anything back. Fork before starting threads or graphics.
void RunInChild(const std::function<void()>& body);
/// Ends that child on the spot, as a kill would: nothing is saved or closed. What has failed so far still counts.
[[noreturn]] void EndChild();

}  // namespace test
