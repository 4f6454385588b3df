#pragma once

#include <cstdint>
#include <vector>

#include "core/audio/audio_channel.h"

namespace VNAudio {

/// One channel for each group of the mixer, and the player's two switches, which choose the mixer's snapshot. All is
/// silent while an ad shows. An operation on a channel that does not exist does nothing, unless it says otherwise.
class AudioManager final : public engine::Tracked {
public:
    class IDelegate {
    public:
        using Snapshot = engine::Asset<engine::AudioMixerSnapshot>;

        virtual ~IDelegate() = default;
        virtual engine::Asset<engine::AudioMixer> GetAudioMixer() const = 0;
        /// Each is named after what the player has switched on.
        virtual Snapshot GetAllSnapshot() const = 0;
        virtual Snapshot GetNoneSnapshot() const = 0;
        virtual Snapshot GetMusicSnapshot() const = 0;
        virtual Snapshot GetSFXSnapshot() const = 0;
        virtual engine::Asset<VNAudio::AudioSoundList> GetAudioSoundList() const = 0;
    };

    static constexpr int CHANNEL_ONESHOT = VNAudio::CHANNEL_ONESHOT;
    static constexpr int CHANNEL_MASTER = VNAudio::CHANNEL_MASTER;
    static constexpr int CHANNEL_MUSIC = VNAudio::CHANNEL_MUSIC;
    static constexpr int CHANNEL_SFX = VNAudio::CHANNEL_SFX;

    /// Without a delegate there are no channels and the sound list is empty.
    void Initialise(IDelegate* del);

    bool MusicEnabled() const { return m_musicEnabled; }
    void SetMusicEnabled(bool enabled);
    bool SFXEnabled() const { return m_sfxEnabled; }
    void SetSFXEnabled(bool enabled);
    void MuteForAds();

    const VNAudio::AudioSoundList& AudioSoundList() const;

    /// Without such a channel, these two play the clip once at full volume, past the mixer.
    void Play(const AudioClipReference& clipRef, int channel, std::uint64_t delay, bool force, bool looping,
              engine::Action callback, float pitch);
    void PlayOneShot(const AudioClipReference& clip, int channel, float volume, float pitch);

    void Stop(int channel);
    void SetLooping(int channel, bool looping);
    void SetChannelVolumeInTime(int channel, float volume, float time);
    void PauseChannel(int channel, float time);
    void UnpauseChannel(int channel, float time);
    AudioChannel* GetChannel(int channel) const;
    engine::AudioSource* GetAudioSourceForChannel(int channel) const;

private:
    void PopulateChannels();
    void UpdateChannels();
    void ApplySnapshot(bool music, bool effects);
    void SaveAudioSettings() const;

    IDelegate* m_delegate = nullptr;
    std::vector<engine::Handle<AudioChannel>> m_channels;
    bool m_sfxEnabled = true;
    bool m_musicEnabled = true;
};

}  // namespace VNAudio
