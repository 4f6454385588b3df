/*
 * Supplies AudioManager with its mixer, snapshots and sounds from data set on a scene component.
 * Each snapshot getter looks its name up in the mixer when called, so it gives null while the
 * mixer is missing or lacks that name.
 */
#pragma once

#include <string>

#include "core/audio/audio_manager.h"

namespace VNAudio::Interface {

/// The scene component that names the mixer, its four snapshots and the sound list.
class AudioInterface final : public engine::Component, public AudioManager::IDelegate {
public:
    static void Describe(engine::TypeBuilder<AudioInterface>& type);

    engine::Asset<engine::AudioMixer> GetAudioMixer() const override { return m_audioMixer; }
    Snapshot GetAllSnapshot() const override { return FindSnapshot(m_allSnapshot); }
    Snapshot GetNoneSnapshot() const override { return FindSnapshot(m_noneSnapshot); }
    Snapshot GetMusicSnapshot() const override { return FindSnapshot(m_musicSnapshot); }
    Snapshot GetSFXSnapshot() const override { return FindSnapshot(m_sfxSnapshot); }
    engine::Asset<AudioSoundList> GetAudioSoundList() const override { return m_audioSoundList; }

    // Turns a null that AudioManager would pass over in silence into an AssetError that quotes the
    // name.
    void Check() const override;

private:
    Snapshot FindSnapshot(const std::string& name) const;

    engine::Asset<engine::AudioMixer> m_audioMixer;
    std::string m_allSnapshot;
    std::string m_noneSnapshot;
    std::string m_musicSnapshot;
    std::string m_sfxSnapshot;
    engine::Asset<AudioSoundList> m_audioSoundList;
};

}  // namespace VNAudio::Interface
