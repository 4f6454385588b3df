#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/asset.h"

namespace engine {

struct SoundRecipe;

/// A sound, synthesised from a recipe (docs/sound.md). Loading only reads the recipe; the samples are made when the
/// clip is first played. The sound track of a video is a clip of ready samples.
class AudioClip : public NamedAsset {
public:
    static constexpr int SAMPLE_RATE = 44100;

    explicit AudioClip(std::shared_ptr<const SoundRecipe> recipe) : m_recipe(std::move(recipe)) {}
    /// Mono, at SAMPLE_RATE.
    explicit AudioClip(std::vector<std::int16_t> samples) : m_samples(std::move(samples)) {}
    static Asset<AudioClip> FromData(const Data& data);

    /// In seconds, at pitch 1.
    float Length() const;
    /// Mono. This takes a while for a tune, and is safe on any thread.
    std::vector<std::int16_t> Synthesise() const;

private:
    std::shared_ptr<const SoundRecipe> m_recipe;
    std::vector<std::int16_t> m_samples;
};

}  // namespace engine
