#include <algorithm>
#include <chrono>
#include <thread>

#include "app/application.h"
#include "app/options.h"
#include "engine/audio/audio.h"
#include "engine/render/rendering.h"
#include "engine/ui/interface.h"
#include "platform/desktop/machine.h"
#include "platform/desktop/sdl_window.h"
#include "platform/life_cycle.h"
#include "platform/service.h"

using namespace engine;
using namespace platform;

namespace {

// A paused game wakes this often, to see whether a signal came.
constexpr double PAUSED_WAIT_SECONDS = 0.25;

void RunUntilQuit(app::Application& application, DesktopWindow& window) {
    auto& lifeCycle = Service<LifeCycle>();
    auto nextFrame = std::chrono::steady_clock::now();
    while (!application.HasQuit()) {
        std::this_thread::sleep_until(nextFrame);
        const auto frameLength = std::chrono::nanoseconds(std::chrono::seconds(1)) / window.TargetFrameRate();
        // A slow frame is not made up for with fast ones.
        nextFrame = std::max(nextFrame, std::chrono::steady_clock::now() - frameLength / 4) + frameLength;

        window.PumpEvents(lifeCycle, application.IsPaused() ? PAUSED_WAIT_SECONDS : 0);
        if (Machine::WasAskedToQuit()) lifeCycle.RequestQuit();
        application.RunFrame(Engine::Draw::YES);

        if (application.IsPaused()) {
            if (!window.NeedsRedraw()) continue;
            // The frame is laid out again for a window that has changed its size meanwhile.
            Interface::LayOut();
            Rendering::DrawFrame();
        }
        window.Present();
    }
}

void Play(const app::Options& options) {
    app::Host host = app::Host::Desktop(options);
    const auto window = std::make_shared<DesktopWindow>(options.size);
    host.window = window;

    app::Application application(std::move(host));
    Audio::OpenSpeakersAside();
    application.LoadFirstScene();
    RunUntilQuit(application, *window);
}

}  // namespace

int main(int argc, char** argv) {
    return app::RunProgram(argc, argv, "parade", "Hear the witness, sketch the culprit, pick him from the row.", Play,
                           true);
}
