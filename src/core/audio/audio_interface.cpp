/*
 * Binds the component's fields to their keys in scene data, and turns the four stored snapshot
 * names into the mixer's snapshots by a lookup at each request.
 */
#include "core/audio/audio_interface.h"

#include "engine/scene/describe.h"

namespace VNAudio::Interface {

PARADE_COMPONENT(AudioInterface);

void AudioInterface::Describe(engine::TypeBuilder<AudioInterface>& type) {
    type.Field("audioMixer", &AudioInterface::m_audioMixer)
        .Field("allSnapshot", &AudioInterface::m_allSnapshot)
        .Field("noneSnapshot", &AudioInterface::m_noneSnapshot)
        .Field("musicSnapshot", &AudioInterface::m_musicSnapshot)
        .Field("sfxSnapshot", &AudioInterface::m_sfxSnapshot)
        .Field("audioSoundList", &AudioInterface::m_audioSoundList);
}

// Null without a mixer, so Check then throws at its first name.
AudioInterface::Snapshot AudioInterface::FindSnapshot(const std::string& name) const {
    return m_audioMixer ? m_audioMixer->FindSnapshot(name) : nullptr;
}

// Stops at the first name that finds nothing, in the order all, none, music, SFX.
void AudioInterface::Check() const {
    for (const std::string& name : {m_allSnapshot, m_noneSnapshot, m_musicSnapshot, m_sfxSnapshot}) {
        if (!FindSnapshot(name)) throw engine::AssetError("the mixer has no snapshot \"" + name + "\"");
    }
}

}  // namespace VNAudio::Interface
