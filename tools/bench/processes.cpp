/*
 * Runs work in a forked child and turns each way it can fail into an exception in the parent.
 */
#include "processes.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace bench {

void RunInChild(const std::function<void()>& body) {
    // The child gets a copy of the buffers, so text still waiting in them would be printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        try {
            body();
        } catch (const std::exception& error) {
            fmt::print(stderr, "parade-bench: {}\n", error.what());
            std::_Exit(EXIT_FAILURE);
        }
        std::fflush(nullptr);
        std::_Exit(EXIT_SUCCESS);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || status != 0) {
        throw std::runtime_error("a measurement did not finish");
    }
}

}  // namespace bench
