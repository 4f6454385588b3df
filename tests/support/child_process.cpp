#include "support/child_process.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace test {
namespace {

int FailureCount() {
    const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
    int count = 0;
    for (int part = 0; part < result.total_part_count(); ++part) count += result.GetTestPartResult(part).failed() ? 1 : 0;
    return count;
}

[[noreturn]] void BeTheChild(const std::function<void()>& body) {
    const int inherited = FailureCount();
    try {
        body();
    } catch (const std::exception& error) {
        ADD_FAILURE() << "the child threw: " << error.what();
    } catch (...) {
        ADD_FAILURE() << "the child threw";
    }
    std::fflush(nullptr);
    // No destructors: the fixture and its folder are the parent's.
    _exit(FailureCount() == inherited ? EXIT_SUCCESS : EXIT_FAILURE);
}

}  // namespace

void RunInChild(const std::function<void()>& body) {
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0) << "cannot fork";
    if (child == 0) BeTheChild(body);

    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (WIFSIGNALED(status)) {
        ADD_FAILURE() << "the child died of signal " << WTERMSIG(status);
    } else if (WEXITSTATUS(status) != EXIT_SUCCESS) {
        ADD_FAILURE() << "the child failed, as it printed above";
    }
}

}  // namespace test
