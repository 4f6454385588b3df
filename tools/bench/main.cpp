/*
 * Runs the chosen measurements one after another and prints a heading about the machine first.
 * Each runs in a child process on a temporary folder, which is removed afterwards. The table of
 * sections drives the usage text, the choice by name and the calls. The program also starts itself
 * again with a special option to draw a first frame, and that path leaves before any section is
 * chosen.
 */
#include <fmt/core.h>
#include <sched.h>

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

/// As on a machine that has never run the game: every shader is compiled from its source.
constexpr std::string_view NO_SHADER_CACHE = "--no-shader-cache";
// An environment variable that Mesa reads. Children inherit it, and so do the programs that they
// start.
constexpr const char* SHADER_CACHE_SWITCH = "MESA_SHADER_CACHE_DISABLE";

std::string Usage() {
    std::string usage = fmt::format("usage: parade-bench [{}]", NO_SHADER_CACHE);
    for (const Section& known : SECTIONS) usage += fmt::format(" [{}]", known.name);
    return usage;
}

/// A name that is no section's, as a bad option is.
struct UnknownSection : std::invalid_argument {
    // The message is the usage text itself, so main needs no special wording for it.
    UnknownSection() : std::invalid_argument(Usage()) {}
};

// No names mean every section, in the table's order. Given names keep their own order, and one
// given twice runs twice. An unknown name throws before anything is measured.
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
    // mkdtemp writes the real name over the X's, so it needs the string's own buffer.
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make " + folder);
    // The pointer owns no memory; its deleter removes the folder when the function is left, also
    // by an exception. The child leaves through _Exit and never gets here, so the parent alone
    // removes the folder, once the child has ended.
    const std::unique_ptr<std::string, void (*)(std::string*)> removal(&folder, [](std::string* path) {
        std::error_code ignored;
        fs::remove_all(*path, ignored);
    });
    RunInChild([&] { section.measure(folder); });
}

double LoadAverage() {
    double load = 0;
    // Asks for the average of the last minute only; the load stays 0 if the call fails.
    getloadavg(&load, 1);
    return load;
}

bool HasShaderCache() {
    const char* disabled = std::getenv(SHADER_CACHE_SWITCH);
    // Has to recognise the "true" that Run sets, or the heading would report the wrong state.
    return !disabled || (std::string_view(disabled) != "true" && std::string_view(disabled) != "1");
}

void Run(std::vector<std::string> arguments) {
    if (!arguments.empty() && arguments[0] == NO_SHADER_CACHE) {
        // Set before any child is forked, since a child gets the environment as it is at that
        // moment.
        setenv(SHADER_CACHE_SWITCH, "true", 1);
        arguments.erase(arguments.begin());
    }
    platform::Machine::PrepareProcess();
    platform::Log::SetSink([](platform::Log::Level level, std::string_view message) {
        if (level == platform::Log::Level::ERROR) fmt::print(stderr, "error: {}\n", message);
    });
    // Does not return. Otherwise Choose would refuse the option as an unknown section.
    if (arguments.size() == 2 && arguments[0] == FIRST_FRAME_OPTION) DrawFirstFrame(arguments[1]);

    const std::vector<Section> sections = Choose(arguments);
    cpu_set_t cores;
    // The cores that this process may run on, which can be fewer than the machine has; 0 if they
    // cannot be read.
    const int usable = sched_getaffinity(0, sizeof cores, &cores) == 0 ? CPU_COUNT(&cores) : 0;
    fmt::print("{} cores, {} of them usable, load average {:.1f}, shader cache {}\n\n",
               std::thread::hardware_concurrency(), usable, LoadAverage(), HasShaderCache() ? "on" : "off");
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
