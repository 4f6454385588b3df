#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <array>
#include <chrono>

#include "engine/assets/resources.h"
#include "engine/engine.h"
#include "engine/render/rendering.h"
#include "platform/desktop/machine.h"
#include "platform/desktop/sdl_window.h"
#include "platform/service.h"
#include "stage.h"

using namespace engine;

namespace {

void ReportFrameTimes(int frames) {
    platform::Machine::PrepareProcess();
    std::vector<double> times;
    for (int frame = 0; frame < frames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        Rendering::DrawFrame();
        Rendering::WaitUntilDrawn();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    fmt::print("{:.1f} ms a frame, {:.1f} at best\n", times[times.size() / 2], times.front());
}

}  // namespace

int main(int argc, char** argv) {
    view::Arrangement arrangement;
    view::Viewpoint viewpoint;
    std::string output;
    std::vector<std::string> folders{PARADE_ASSET_FOLDER};
    std::array<int, 2> size{540, 960};
    int timedFrames = 0;

    CLI::App app("Draws a model, a template or a scene into a PNG file.");
    const auto addList = [&](const char* name, std::vector<std::string>& list, const char* help) {
        return app.add_option(name, list, help)->allow_extra_args(false);
    };
    const auto addPoint = [&](const char* name, std::optional<Vec3>& point, const char* help) {
        using Numbers = std::array<float, 3>;
        app.add_option_function<Numbers>(
               name, [&](const Numbers& n) { point = Vec3(n[0], n[1], n[2]); }, help)
            ->delimiter(',');
    };
    app.add_option("subject", arrangement.subject, "A resource path, such as Models/Station/Office/Desk")->required();
    app.add_option("output", output, "The PNG file to write")->required();
    addList("--assets", folders, "The folders to find resources in, later ones first");
    app.add_option("--size", size, "WxH of each picture")->delimiter('x')->check(CLI::Range(16, 4096));
    addList("--add", arrangement.additions, "RESOURCE@X,Y,Z[,HEADING]: a further model or template");
    addList("--on", arrangement.on, "Objects to switch on")->delimiter(',');
    addList("--off", arrangement.off, "Objects to switch off")->delimiter(',');
    addList("--only", arrangement.only, "Objects to switch on, with their siblings off")->delimiter(',');
    addList("--paint", arrangement.paints, "OBJECT=MATERIAL for the renderers on and below it")->delimiter(',');
    addList("--play", arrangement.states, "Animator states to play")->delimiter(',');
    app.add_option("--time", arrangement.seconds, "Seconds to let pass");
    app.add_option("--camera", viewpoint.camera, "The camera or virtual camera to look from");
    addPoint("--from", viewpoint.from, "X,Y,Z to look from");
    addPoint("--at", viewpoint.at, "X,Y,Z to look at");
    app.add_option_function<std::array<float, 2>>(
           "--orbit", [&](const auto& angles) { viewpoint.orbit = {angles[0], angles[1]}; },
           "Degrees around from the front, and up")
        ->delimiter(',');
    app.add_option("--fov", viewpoint.fieldOfView, "The vertical field of view")->check(CLI::Range(1.0, 170.0));
    app.add_option("--turns", viewpoint.turns, "Pictures from that many sides")->check(CLI::Range(1, 12));
    app.add_option("--measure", timedFrames, "Times that many more frames");
    CLI11_PARSE(app, argc, argv);

    int status = 0;
    try {
        const auto window = std::make_shared<platform::OffscreenWindow>(platform::PixelSize{size[0], size[1]});
        platform::Provide<platform::Window>(window);
        for (const std::string& folder : folders) Resources::Mount(folder);
        view::Arrange(arrangement);
        if (!view::Photograph(viewpoint).SavePng(output)) throw std::runtime_error("cannot write " + output);
        fmt::print("{}: {} triangles in {} draws\n", output, Rendering::LastFrame().triangles,
                   Rendering::LastFrame().draws);
        if (timedFrames > 0) ReportFrameTimes(timedFrames);
    } catch (const std::exception& error) {
        fmt::print(stderr, "parade-view: {}\n", error.what());
        status = 1;
    }
    Engine::Shutdown();
    return status;
}
