/*
 * Runs a test body in a forked child and turns its outcome into failures of the calling test. The
 * child prints its failures and keeps only a flag, which becomes its exit status; the parent waits
 * and judges by that status or the signal.
 */
#include "support/child_process.h"

#include <gtest/gtest-spi.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>

namespace test {
namespace {

bool s_hasFailed = false;

/// Prints each failure as it happens, whoever was collecting them in the parent.
class Reporter final : public testing::ScopedFakeTestPartResultReporter {
public:
    Reporter() : ScopedFakeTestPartResultReporter(INTERCEPT_ONLY_CURRENT_THREAD, nullptr) {}

    void ReportTestPartResult(const testing::TestPartResult& result) override {
        if (!result.failed()) return;
        s_hasFailed = true;
        std::cerr << result << '\n';
    }
};

[[noreturn]] void BeTheChild(const std::function<void()>& body) {
    const Reporter reporter;
    try {
        body();
    } catch (const std::exception& error) {
        ADD_FAILURE() << "the child threw: " << error.what();
    } catch (...) {
        ADD_FAILURE() << "the child threw";
    }
    EndChild();
}

}  // namespace

void EndChild() {
    // Needed because _exit does not flush the stdio buffers.
    std::fflush(nullptr);
    // No destructors: the fixture and its folder are the parent's.
    _exit(s_hasFailed ? EXIT_FAILURE : EXIT_SUCCESS);
}

void RunInChild(const std::function<void()>& body) {
    // Flushed before the fork, or text still buffered would be printed by both processes.
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0) << "cannot fork";
    if (child == 0) BeTheChild(body);

    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // WEXITSTATUS means something only for a child that exited, so the signal is looked at first.
    if (WIFSIGNALED(status)) {
        ADD_FAILURE() << "the child died of signal " << WTERMSIG(status);
    } else if (WEXITSTATUS(status) != EXIT_SUCCESS) {
        ADD_FAILURE() << "the child failed, as it printed above";
    }
}

}  // namespace test
