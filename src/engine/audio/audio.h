#pragma once

#include <memory>
#include <vector>

namespace engine {

class Voice;

/// The sound output. Until one is opened, and where there is none, everything plays as usual but in silence.
class Audio {
public:
    enum class Output {
        SPEAKERS,
        /// Nothing sounds; Render gives the samples.
        LOOPBACK
    };

    /// False when there is no such output.
    static bool Open(Output output);
    /// Also ends every sound.
    static void Close();

    /// Moves every sound on by the frame's unscaled time. The frame loop calls it.
    static void Update();
    /// Holds all sound while the application is paused.
    static void SetPaused(bool paused);

    /// The next `seconds` of the LOOPBACK output, mono, at AudioClip::SAMPLE_RATE.
    static std::vector<float> Render(double seconds);

    /// Keeps the voice until it has ended. It starts to sound at the next Update.
    static void Add(std::shared_ptr<Voice> voice);
};

}  // namespace engine
