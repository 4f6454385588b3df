/*
 * Connects the targets to libFuzzer. The initialiser picks one target by its option and starts the
 * bench, and both are kept in globals for the calls that then come once per input.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "fuzz/bench.h"

namespace {

/// It is never destroyed: libFuzzer ends the process wherever it is.
struct LastingBench final : fuzz::Bench {
    using Bench::DataFolder;
    // Test leaves this pure virtual, so a bench made outside GoogleTest's runner has to define it.
    void TestBody() override {}
};

const fuzz::Target* s_target = nullptr;
LastingBench* s_bench = nullptr;

}  // namespace

// libFuzzer leaves the arguments that start with "--" alone.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::span arguments(*argv, static_cast<std::size_t>(*argc));
    std::string choices;
    for (const fuzz::Target& target : fuzz::Targets()) {
        const std::string option = fmt::format("--{}", target.name);
        if (std::ranges::count(arguments, option) > 0) s_target = &target;
        choices += " " + option;
    }
    if (!s_target) {
        fmt::print(stderr, "parade-fuzz: name a target, one of{}\n", choices);
        std::exit(2);
    }

    s_bench = new LastingBench;
    s_bench->SetUp();
    // Nothing calls the bench's teardown, so its data folder is removed here.
    std::atexit([] { std::filesystem::remove_all(s_bench->DataFolder()); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The input is viewed, not copied. An exception from Feed() is left uncaught, which libFuzzer
    // reports as a crash.
    s_bench->Feed(*s_target, {reinterpret_cast<const char*>(data), size});
    return 0;
}
