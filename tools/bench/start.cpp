#include <fmt/core.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

#include "engine/render/rendering.h"
#include "figures.h"
#include "game.h"
#include "platform/desktop/machine.h"
#include "processes.h"

namespace bench {
namespace {

constexpr int RUNS = 9;
constexpr double MOST_BARE_WINDOWS = 2.5;

/// From before the program is loaded until it has left, which both programs do straight after the first frame that
/// shows something.
double TimeProgram(const std::string& name, const std::string& option = "", const std::string& value = "") {
    const std::string path = platform::Machine::ProgramFolder() + "/" + name;
    const Stopwatch stopwatch;
    RunInChild([&] {
        execl(path.c_str(), path.c_str(), option.c_str(), value.c_str(), nullptr);
        throw std::runtime_error("cannot run " + path);
    });
    return stopwatch.Milliseconds();
}

}  // namespace

void DrawFirstFrame(const std::string& folder) {
    Game game(folder);
    // The first frames show one colour while the renderer gets ready for the interface.
    do {
        game.Driver().StepFrames();
        DrawAndFinish();
    } while (engine::Rendering::LastFrame().draws == 0);
    std::_Exit(EXIT_SUCCESS);
}

void MeasureStart(const std::string& folder) {
    const std::string played = folder + "/played";
    RunInChild([&] { Game(played).PlayCase(); });

    const std::string option(FIRST_FRAME_OPTION);
    std::vector<double> bare;
    std::vector<double> first;
    std::vector<double> later;
    for (int run = 0; run < RUNS; ++run) {
        bare.push_back(TimeProgram("parade-bare-window"));
        first.push_back(TimeProgram("parade-bench", option, fmt::format("{}/new{}", folder, run)));
        later.push_back(TimeProgram("parade-bench", option, played));
    }

    const auto report = [&](std::string_view name, const std::vector<double>& times) {
        Report(name, Median(times) / Median(bare), MOST_BARE_WINDOWS, "x",
               fmt::format("{:.0f} ms; a bare window takes {:.0f} ms", Median(times), Median(bare)));
    };
    report("start to first frame, new player", first);
    report("start to first frame, saved game", later);
}

}  // namespace bench
