#pragma once

#include <cstdint>

#include "core/audio/audio_sound_list.h"
#include "core/utils/base_behaviour.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"

namespace VNAudio {

/// One source that plays through one group of the mixer. Fades run on game time.
class AudioChannel final : public VNCore::Utils::BaseBehaviour {
public:
    void Init(engine::Asset<engine::AudioMixerGroup> mixerGroup);

    /// `delay` counts samples. After the clip's length, whichever callback the channel then holds runs.
    void Play(const AudioClipReference& clip, std::uint64_t delay, bool force, bool looping, engine::Action callback,
              float pitch);
    void PlayOneShot(const AudioClipReference& clip, float volume, float pitch);
    void Stop() { m_audioSource->Stop(); }
    void SetLooping(bool looping) { m_audioSource->SetLoop(looping); }

    /// Fades out and then pauses, and the reverse; at once for a time of 0.
    void Pause(float time);
    void Unpause(float time);
    bool GetChannelPaused() const { return m_channelPaused; }

    /// The base volume, which counts from the next Play.
    float GetVolume() const { return m_baseVolume; }
    void SetVolume(float volume) { m_baseVolume = volume; }
    /// Moves the source's present volume.
    void SetSourceVolumeInTime(float volume, float time);

    engine::AudioSource& GetAudioSource() const { return *m_audioSource; }
    const engine::Asset<engine::AudioMixerGroup>& GetAudioMixerGroup() const { return m_audioSource->Output(); }

private:
    engine::Routine CallBackAfter(float seconds);
    engine::Routine Fade(float volume, float time);
    engine::Routine FadeAndPause(float time);

    engine::Handle<engine::AudioSource> m_audioSource;
    engine::Action m_callback;
    engine::RoutineHandle m_pauseFn;
    float m_baseVolume = 1;
    bool m_channelPaused = false;
};

}  // namespace VNAudio
