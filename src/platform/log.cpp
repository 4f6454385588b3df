/*
 * Passes each message to the sink if one is set, else writes it to standard error, with one mutex
 * guarding both the sink and the writing.
 */
#include "platform/log.h"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <mutex>

namespace platform::Log {
namespace {

// Indexed by Level, so the order must match the enum.
constexpr std::array LEVEL_NAMES = {"detail", "info", "warning", "error"};

struct Output {
    // Recursive, so that a sink may itself log without locking its own thread out.
    std::recursive_mutex mutex;
    Sink sink;
};

// Never destroyed: destructors of other statics may still log.
Output& TheOutput() {
    static auto* const output = new Output;
    return *output;
}

}  // namespace

void Write(Level level, std::string_view message) {
    Output& output = TheOutput();
    const std::lock_guard lock(output.mutex);
    if (output.sink) {
        output.sink(level, message);
        return;
    }
    if (level == Level::DETAIL && isatty(STDERR_FILENO)) return;
    const std::string line = fmt::format("{}: {}\n", LEVEL_NAMES.at(static_cast<std::size_t>(level)), message);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void SetSink(Sink sink) {
    Output& output = TheOutput();
    const std::lock_guard lock(output.mutex);
    output.sink = std::move(sink);
}

}  // namespace platform::Log
