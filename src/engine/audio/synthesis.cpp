#include <algorithm>
#include <cmath>
#include <deque>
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
constexpr float LIMITER_LOOK_AHEAD_SECONDS = 0.002f;
constexpr float LIMITER_RECOVERY_SECONDS = 0.08f;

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

/// The gain that brings the loudest moment to `level` decibels.
float GainFor(const Wave& wave, float level) {
    const std::size_t window = SamplesIn(LOUDNESS_WINDOW_SECONDS);
    double energy = 0;
    double mostEnergy = 0;
    for (std::size_t at = 0; at < wave.size(); ++at) {
        energy += wave[at] * wave[at];
        if (at >= window) energy -= wave[at - window] * wave[at - window];
        mostEnergy = std::max(mostEnergy, energy);
    }
    if (mostEnergy <= 0) return 0;
    const auto loudest = static_cast<float>(std::sqrt(mostEnergy / static_cast<double>(window)));
    return std::pow(10.0f, level / 20) / loudest;
}

/// Turns the few peaks above `highest` down, so that a sound can be loud without its attacks coming near full scale
/// when several sound at once. The gain falls smoothly over a short look ahead, so that each peak meets it at its
/// lowest, and comes back slowly enough not to be heard. In a loop it runs on round the seam.
void LimitPeaks(Wave& wave, float highest, bool loop) {
    const std::size_t size = wave.size();
    const std::size_t ahead = std::min(SamplesIn(LIMITER_LOOK_AHEAD_SECONDS), size);
    if (ahead == 0) return;
    // The gain that a sample needs so as not to pass `highest`.
    Wave needed(size);
    std::ranges::transform(wave, needed.begin(), [highest](float sample) {
        return std::abs(sample) > highest ? highest / std::abs(sample) : 1.0f;
    });
    // Past the ends there is silence, or in a loop its other end.
    const auto neededAt = [&](std::ptrdiff_t at) {
        if (loop) return needed[static_cast<std::size_t>((at % static_cast<std::ptrdiff_t>(size) + size) % size)];
        return at < 0 || static_cast<std::size_t>(at) >= size ? 1.0f : needed[static_cast<std::size_t>(at)];
    };

    // gains[j] is low enough for every sample from j - ahead to j, and recovers after them. A loop has one gain for
    // each sample, and goes round twice, so that its start follows on from its end.
    const float recovery = 1 - DecayPerSample(LIMITER_RECOVERY_SECONDS);
    Wave gains(loop ? size : size + ahead);
    std::deque<std::ptrdiff_t> candidates;
    float released = 1;
    for (std::size_t j = 0; j < (loop ? 2 : 1) * gains.size(); ++j) {
        // The positions whose needs may yet be the least of the window, with their needs rising.
        const auto newest = static_cast<std::ptrdiff_t>(j);
        while (!candidates.empty() && neededAt(candidates.back()) >= neededAt(newest)) candidates.pop_back();
        candidates.push_back(newest);
        if (candidates.front() < newest - static_cast<std::ptrdiff_t>(ahead)) candidates.pop_front();
        const float lowest = neededAt(candidates.front());
        released = lowest < released ? lowest : std::min(1.0f, released + (1 - released) * recovery);
        gains[j % gains.size()] = released;
    }
    // A sample takes the mean of the `ahead` gains after it, each of which was low enough for it.
    const auto gainAt = [&](std::size_t j) { return gains[j % gains.size()]; };
    double sum = 0;
    for (std::size_t j = 1; j <= ahead; ++j) sum += gainAt(j);
    for (std::size_t at = 0; at < size; ++at) {
        wave[at] *= static_cast<float>(sum / static_cast<double>(ahead));
        sum += gainAt(at + ahead + 1) - gainAt(at + 1);
    }
}

}  // namespace

std::vector<std::int16_t> SoundRecipe::Synthesise() const {
    Wave mix(SamplesIn(length));
    // A generator of its own: a sound is the same every time, and playing it changes nothing in the game.
    Generator random(1);
    for (const Layer& layer : layers) AddLayer(mix, layer, loop, random);
    if (echoVolume > 0) AddEcho(mix, *this);

    const float gain = GainFor(mix, level);
    for (float& sample : mix) sample *= gain;
    LimitPeaks(mix, std::pow(10.0f, peak / 20), loop);
    std::vector<std::int16_t> samples(mix.size());
    std::ranges::transform(mix, samples.begin(),
                           [](float sample) { return static_cast<std::int16_t>(std::lround(sample * INT16_MAX)); });
    return samples;
}

}  // namespace engine
