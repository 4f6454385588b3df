#pragma once

#include <cstdint>

#include "core/arbor.h"
#include "core/audio/audio_sound_list.h"
#include "engine/base/handle.h"

namespace VNAudio {
class AudioManager;
}

namespace VNCore {

/// Sounds, music and the player's two switches for them. A delay counts samples, at 44,100 a second. Without the
/// audio manager there is no sound, and both switches read off.
class Arbor::AudioAccess {
public:
    using Clip = VNAudio::AudioClipReference;

    explicit AudioAccess(VNAudio::AudioManager* audioManager);

    /// Replaces what the channel is playing; without `force`, a busy channel is left alone.
    void PlaySFX(const Clip& clipRef, std::uint64_t delay = 0, bool force = true, bool looping = false,
                 engine::Action callback = {}, int channel = VNAudio::CHANNEL_SFX, float pitch = 1);
    void PlayMusic(const Clip& clipRef, std::uint64_t delay = 0, bool force = true, bool looping = false,
                   engine::Action callback = {}, int channel = VNAudio::CHANNEL_MUSIC, float pitch = 1);
    /// Plays over whatever the channel is playing.
    void PlayOneShotSFX(const Clip& clip, float volume = 1, int channel = VNAudio::CHANNEL_SFX, float pitch = 1);
    void Stop(int channel);
    void SetChannelVolume(int channel, float volume) { SetChannelVolumeInTime(channel, volume, 0); }
    void SetChannelVolumeInTime(int channel, float volume, float time);

    /// The sounds with which buttons confirm, and close or decline.
    void PlayButtonPositive() { PlaySFX(AudioSoundList().ButtonPositive); }
    void PlayButtonNegative() { PlaySFX(AudioSoundList().ButtonNegative); }

    const VNAudio::AudioSoundList& AudioSoundList() const;
    bool SFXEnabled() const;
    void SetSFXEnabled(bool enabled);
    bool MusicEnabled() const;
    void SetMusicEnabled(bool enabled);

private:
    engine::Handle<VNAudio::AudioManager> m_audioManager;
};

}  // namespace VNCore
