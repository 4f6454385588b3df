#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "figures.h"
#include "platform/desktop/machine.h"
#include "platform/log.h"
#include "processes.h"

namespace {

namespace fs = std::filesystem;
using namespace bench;

struct Section {
    std::string_view name;
    void (*measure)(const std::string& folder);
};

constexpr Section SECTIONS[] = {{"start", MeasureStart},   {"frames", MeasureFrames},   {"rows", MeasureRows},
                                {"memory", MeasureMemory}, {"answers", MeasureAnswers}, {"pause", MeasurePause},
                                {"assets", MeasureAssets}};

std::string Usage() {
    std::string usage = "usage: parade-bench";
    for (const Section& known : SECTIONS) usage += fmt::format(" [{}]", known.name);
    return usage;
}

/// A name that is no section's, as a bad option is.
struct UnknownSection : std::invalid_argument {
    UnknownSection() : std::invalid_argument(Usage()) {}
};

std::vector<Section> Choose(const std::vector<std::string>& names) {
    if (names.empty()) return {std::begin(SECTIONS), std::end(SECTIONS)};
    std::vector<Section> chosen;
    for (const std::string& name : names) {
        const auto* section = std::ranges::find(SECTIONS, name, &Section::name);
        if (section == std::end(SECTIONS)) throw UnknownSection();
        chosen.push_back(*section);
    }
    return chosen;
}

void Measure(const Section& section) {
    std::string folder = fs::temp_directory_path() / "parade-bench-XXXXXX";
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make " + folder);
    const std::unique_ptr<std::string, void (*)(std::string*)> removal(&folder, [](std::string* path) {
        std::error_code ignored;
        fs::remove_all(*path, ignored);
    });
    RunInChild([&] { section.measure(folder); });
}

double LoadAverage() {
    double load = 0;
    getloadavg(&load, 1);
    return load;
}

void Run(const std::vector<std::string>& arguments) {
    platform::Machine::PrepareProcess();
    platform::Log::SetSink([](platform::Log::Level level, std::string_view message) {
        if (level == platform::Log::Level::ERROR) fmt::print(stderr, "error: {}\n", message);
    });
    if (arguments.size() == 2 && arguments[0] == FIRST_FRAME_OPTION) DrawFirstFrame(arguments[1]);

    const std::vector<Section> sections = Choose(arguments);
    fmt::print("{} cores, load average {:.1f}\n\n", std::thread::hardware_concurrency(), LoadAverage());
    fmt::print("{:<44}{:>12}{:>11}\n", "", "measured", "at most");
    for (const Section& section : sections) Measure(section);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h")) {
        fmt::print("{}\n", Usage());
        return EXIT_SUCCESS;
    }
    try {
        Run(arguments);
        return EXIT_SUCCESS;
    } catch (const UnknownSection& error) {
        fmt::print(stderr, "parade-bench: {}\n", error.what());
        return 2;
    } catch (const std::exception& error) {
        fmt::print(stderr, "parade-bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
