/*
 * A clip is backed either by a recipe or by ready samples, and wherever there is a recipe, both
 * length and samples come from it.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/sound_recipe.h"

namespace engine {

Asset<AudioClip> AudioClip::FromData(const Data& data) {
    return std::make_shared<AudioClip>(std::make_shared<SoundRecipe>(SoundRecipe::Read(data)));
}

float AudioClip::Length() const {
    return m_recipe ? m_recipe->length : static_cast<float>(m_samples.size()) / SAMPLE_RATE;
}

std::vector<std::int16_t> AudioClip::Synthesise() const {
    return m_recipe ? m_recipe->Synthesise() : m_samples;
}

}  // namespace engine
