#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/asset.h"

// How a sound is written down; docs/sound.md explains every member.
namespace engine {

/// What one note sounds like.
struct Instrument {
    struct Partial {
        float ratio = 1;
        float volume = 1;
        /// How many times faster than the note it dies away.
        float damping = 1;
    };

    static Asset<Instrument> FromData(const Data& data);

    std::vector<Partial> partials;
    float noise = 0;
    float resonance = 1;
    float attack = 0;
    float decay = 0;
    float release = 0;
    float glide = 0;
};

struct SoundRecipe {
    struct Note {
        float start = 0;
        float held = 0;
        float frequency = 0;
    };

    struct Layer {
        Asset<Instrument> instrument;
        float volume = 1;
        std::vector<Note> notes;
    };

    static constexpr int ECHO_COUNT = 3;

    static SoundRecipe Read(const Data& data);

    std::vector<std::int16_t> Synthesise() const;

    std::vector<Layer> layers;
    float level = 0;
    float peak = 0;
    float echoDelay = 0;
    float echoVolume = 0;
    bool loop = false;
    float length = 0;
};

}  // namespace engine
