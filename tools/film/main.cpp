/*
 * Instantiates one prefab under a clock that moves only when told, runs the engine frame by frame
 * against an offscreen window, and turns the screenshots into an MP4 film or a single PNG. The
 * options parsed in main go to Film, which provides the clock and the window and mounts the
 * folders before it asks for any resource. An exception thrown by Film ends in main as a message
 * and status 1, and the engine is shut down either way.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <array>
#include <cmath>

#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/render/rendering.h"
#include "engine/scene/prefab.h"
#include "mp4_writer.h"
#include "platform/clock.h"
#include "platform/desktop/machine.h"
#include "platform/desktop/sdl_window.h"
#include "platform/service.h"

using namespace engine;
using film::Mp4Writer;

namespace {

struct Options {
    std::string subject;
    std::string output;
    std::vector<std::string> folders;
    std::array<int, 2> size{540, 960};
    double seconds = 6;
    std::string sound;
};

/// Repeated or cut to the film's length.
std::vector<std::int16_t> SoundOf(const Options& options) {
    if (options.sound.empty()) return {};
    const std::vector<std::int16_t> clip = Resources::Require<AudioClip>(options.sound)->Synthesise();
    std::vector<std::int16_t> sound(static_cast<std::size_t>(options.seconds * AudioClip::SAMPLE_RATE));
    // The modulo starts the clip again when it runs out: a clip of 3 samples fills 7 places as 0 1
    // 2 0 1 2 0.
    for (std::size_t at = 0; at < sound.size(); ++at) sound[at] = clip[at % clip.size()];
    return sound;
}

void Film(const Options& options) {
    const platform::PixelSize size{options.size[0], options.size[1]};
    const auto clock = std::make_shared<platform::SteppedClock>(0);
    platform::Provide<platform::Clock>(clock);
    platform::Provide<platform::Window>(std::make_shared<platform::OffscreenWindow>(size));
    Resources::Mount(platform::Machine::FindAssetsFolder());
    for (const std::string& folder : options.folders) Resources::Mount(folder);
    Random::InitState(0);
    Resources::Require<Prefab>(options.subject)->Instantiate();

    std::optional<Mp4Writer> video;
    // Only a name that ends in lower-case .png makes a still; every other name gets an MP4,
    // whatever its extension. The sound is synthesised for a film alone.
    if (!options.output.ends_with(".png")) video.emplace(options.output, size, SoundOf(options));
    // 6 seconds at 30 frames a second make 180 passes. The shortest length the options allow, 0.1,
    // still makes 3, so a PNG has a frame to show.
    for (long frame = 0; frame < std::lround(options.seconds * Mp4Writer::FRAMES_PER_SECOND); ++frame) {
        Engine::RunFrame(Engine::Draw::NO);
        if (video) video->AddPicture(Rendering::Screenshot());
        // Time moves by one film frame however long the rendering took, so a slow machine films
        // the same motion. Advancing last puts the first picture at the clock's starting time.
        clock->Advance(1.0 / Mp4Writer::FRAMES_PER_SECOND);
    }
    if (video) {
        video->Finish();
    } else if (!Rendering::Screenshot().SavePng(options.output)) {
        throw std::runtime_error("cannot write " + options.output);
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Films an animated template into an MP4 file, or its last moment into a PNG file.");
    app.add_option("subject", options.subject, "The template's resource path")->required();
    app.add_option("output", options.output, "The file to write")->required();
    app.add_option("--assets", options.folders, "Further folders to find resources in")->allow_extra_args(false);
    app.add_option("--size", options.size, "WxH, both even")->delimiter('x')->check(CLI::Range(16, 4096));
    app.add_option("--seconds", options.seconds, "The length")->check(CLI::Range(0.1, 120.0));
    app.add_option("--sound", options.sound, "The resource path of a sound recipe");
    CLI11_PARSE(app, argc, argv);

    int status = 0;
    try {
        Film(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "parade-film: {}\n", error.what());
        status = 1;
    }
    Engine::Shutdown();
    return status;
}
