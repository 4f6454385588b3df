/*
 * Ties the members of the clip reference and of the sound list to the string keys that the
 * engine's type description uses. The list's fields are themselves clip references, so the second
 * description builds on the first.
 */
#include "core/audio/audio_sound_list.h"

#include "engine/audio/audio_clip.h"
#include "engine/scene/describe.h"

namespace VNAudio {

void AudioClipReference::Describe(engine::TypeBuilder<AudioClipReference>& type) {
    type.Field("audioClip", &AudioClipReference::audioClip).Field("volume", &AudioClipReference::volume);
}

// A sound added to the struct needs a line here too. A field that nothing fills keeps its
// defaults, no clip and volume 1, and so stays silent.
void AudioSoundList::Describe(engine::TypeBuilder<AudioSoundList>& type) {
    type.Field("Example", &AudioSoundList::Example)
        .Field("ButtonPositive", &AudioSoundList::ButtonPositive)
        .Field("ButtonNegative", &AudioSoundList::ButtonNegative)
        .Field("AutoButton", &AudioSoundList::AutoButton)
        .Field("UpgradeButton", &AudioSoundList::UpgradeButton)
        .Field("Talk", &AudioSoundList::Talk)
        .Field("NewRecord", &AudioSoundList::NewRecord)
        .Field("PrizeBoxCoins", &AudioSoundList::PrizeBoxCoins)
        .Field("PrizeBoxTopReward", &AudioSoundList::PrizeBoxTopReward)
        .Field("PrizeBoxKeyUnlocked", &AudioSoundList::PrizeBoxKeyUnlocked)
        .Field("ProgressRewardTargetHit", &AudioSoundList::ProgressRewardTargetHit)
        .Field("MusicMain", &AudioSoundList::MusicMain)
        .Field("MusicMenu", &AudioSoundList::MusicMenu);
}

}  // namespace VNAudio
