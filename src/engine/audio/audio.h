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
        LOOPBACK,
        /// The same in two channels, mixed as for a pair of speakers.
        STEREO_LOOPBACK
    };

    /// False when there is no such output. OpenAL decides which device is the speakers, from its variables and its
    /// configuration files. Sounds of an output that was open end; those that were playing in silence sound from now.
    static bool Open(Output output);
    /// Opens the speakers on a thread of their own, since a stalled sound server can hold the call for ever: until
    /// they open, everything plays in silence. Without a thread, the game stays silent.
    static void OpenSpeakersAside();
    /// Also ends every sound.
    static void Close();

    /// Moves every sound on by the frame's unscaled time. The frame loop calls it. It also sees to the speakers: once
    /// they go, as when the sound server ends, they are opened again aside, and each sound goes on from where it would
    /// be by then.
    static void Update();
    /// Holds all sound while the application is paused.
    static void SetPaused(bool paused);

    /// The next `seconds` of a loopback output, at AudioClip::SAMPLE_RATE: mono, or left and right side by side.
    static std::vector<float> Render(double seconds);

    /// Keeps the voice until it has ended. It starts to sound at the next Update.
    static void Add(std::shared_ptr<Voice> voice);
};

}  // namespace engine
