#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_recipe.h"
#include "engine/base/random.h"

namespace engine {
namespace {

using Wave = std::vector<float>;

constexpr float RATE = AudioClip::SAMPLE_RATE;
constexpr float TURN = 2 * std::numbers::pi_v<float>;
// Higher tones would fold back as whistles.
constexpr float HIGHEST_FREQUENCY = RATE * 0.45f;
constexpr float LOUDNESS_WINDOW_SECONDS = 0.1f;
constexpr float HIGHEST_PEAK = 0.7f;

std::size_t SamplesIn(float seconds) {
    return static_cast<std::size_t>(std::lround(seconds * RATE));
}

float SmoothStep(float progress) {
    progress = std::clamp(progress, 0.0f, 1.0f);
    return progress * progress * (3 - 2 * progress);
}

/// What a value is multiplied by at each sample, so that it falls to 1/e in `seconds`; 0 seconds stands for never.
float DecayPerSample(float seconds, float damping = 1) {
    return seconds > 0 ? std::exp(-damping / (seconds * RATE)) : 1;
}

/// The note's frequency at each of its samples.
Wave Glide(const Instrument& instrument, const SoundRecipe::Note& note) {
    Wave frequencies(SamplesIn(note.held + instrument.release));
    const double factor = std::exp2(instrument.glide / 12.0 / static_cast<double>(frequencies.size()));
    double frequency = note.frequency;
    for (float& each : frequencies) {
        each = static_cast<float>(frequency);
        frequency *= factor;
    }
    return frequencies;
}

void AddPartial(Wave& wave, const Wave& frequencies, const Instrument::Partial& partial, float decay) {
    const float fade = DecayPerSample(decay, partial.damping);
    constexpr float INAUDIBLE = 1e-5f;
    float volume = partial.volume;
    float phase = 0;
    for (std::size_t at = 0; at < wave.size() && volume > INAUDIBLE; ++at, volume *= fade) {
        const float frequency = frequencies[at] * partial.ratio;
        if (frequency < HIGHEST_FREQUENCY) wave[at] += volume * std::sin(phase * TURN);
        phase += frequency / RATE;
        phase -= std::floor(phase);
    }
}

/// White noise through a state-variable band-pass filter that follows the note.
void AddNoise(Wave& wave, const Wave& frequencies, const Instrument& instrument, Generator& random) {
    const float fade = DecayPerSample(instrument.decay);
    const float damping = 1 / instrument.resonance;
    float volume = instrument.noise;
    float bandState = 0;
    float lowState = 0;
    for (std::size_t at = 0; at < wave.size(); ++at, volume *= fade) {
        const float tuning = std::tan(TURN / 2 * std::min(frequencies[at], HIGHEST_FREQUENCY) / RATE);
        const float band =
            (bandState + tuning * (random.Range(-1.0f, 1.0f) - lowState)) / (1 + tuning * (tuning + damping));
        bandState = 2 * band - bandState;
        lowState += 2 * tuning * band;
        // A narrow or low band lets less through; this makes up for it.
        wave[at] += volume * band * std::sqrt(damping / tuning);
    }
}

Wave PlayNote(const Instrument& instrument, const SoundRecipe::Note& note, Generator& random) {
    const Wave frequencies = Glide(instrument, note);
    Wave wave(frequencies.size());
    for (const Instrument::Partial& partial : instrument.partials)
        AddPartial(wave, frequencies, partial, instrument.decay);
    if (instrument.noise > 0) AddNoise(wave, frequencies, instrument, random);
    for (std::size_t at = 0; at < wave.size(); ++at) {
        const float time = static_cast<float>(at) / RATE;
        wave[at] *= SmoothStep(time / instrument.attack) * SmoothStep(1 - (time - note.held) / instrument.release);
    }
    return wave;
}

/// In a loop, what runs over the end comes in at the start, so there is no seam.
void MixInto(Wave& mix, const Wave& wave, std::size_t start, float volume, bool loop) {
    std::size_t at = loop ? start % mix.size() : start;
    for (const float sample : wave) {
        if (at >= mix.size()) {
            if (!loop) return;
            at = 0;
        }
        mix[at++] += sample * volume;
    }
}

void AddLayer(Wave& mix, const SoundRecipe::Layer& layer, bool loop, Generator& random) {
    // A tune plays the same few notes over and over.
    std::map<std::pair<float, float>, Wave> played;
    for (const SoundRecipe::Note& note : layer.notes) {
        Wave& wave = played[{note.frequency, note.held}];
        if (wave.empty()) wave = PlayNote(*layer.instrument, note, random);
        MixInto(mix, wave, SamplesIn(note.start), layer.volume, loop);
    }
}

void AddEcho(Wave& mix, const SoundRecipe& recipe) {
    const Wave dry = mix;
    float volume = 1;
    for (std::size_t echo = 1; echo <= SoundRecipe::ECHO_COUNT; ++echo) {
        volume *= recipe.echoVolume;
        MixInto(mix, dry, SamplesIn(recipe.echoDelay) * echo, volume, recipe.loop);
    }
}

/// The gain that brings the loudest moment to `level` decibels, or as near as the peaks allow.
float GainFor(const Wave& wave, float level) {
    const std::size_t window = SamplesIn(LOUDNESS_WINDOW_SECONDS);
    double energy = 0;
    double mostEnergy = 0;
    float peak = 0;
    for (std::size_t at = 0; at < wave.size(); ++at) {
        energy += wave[at] * wave[at];
        if (at >= window) energy -= wave[at - window] * wave[at - window];
        mostEnergy = std::max(mostEnergy, energy);
        peak = std::max(peak, std::abs(wave[at]));
    }
    if (mostEnergy <= 0) return 0;
    const auto loudest = static_cast<float>(std::sqrt(mostEnergy / static_cast<double>(window)));
    return std::min(std::pow(10.0f, level / 20) / loudest, HIGHEST_PEAK / peak);
}

}  // namespace

std::vector<std::int16_t> SoundRecipe::Synthesise() const {
    Wave mix(SamplesIn(length));
    // A generator of its own: a sound is the same every time, and playing it changes nothing in the game.
    Generator random(1);
    for (const Layer& layer : layers) AddLayer(mix, layer, loop, random);
    if (echoVolume > 0) AddEcho(mix, *this);

    const float scale = GainFor(mix, level) * INT16_MAX;
    std::vector<std::int16_t> samples(mix.size());
    std::ranges::transform(mix, samples.begin(),
                           [scale](float sample) { return static_cast<std::int16_t>(std::lround(sample * scale)); });
    return samples;
}

}  // namespace engine
