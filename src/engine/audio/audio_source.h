#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

namespace engine {

class Voice;

/// Plays one clip at a time, and any number of one-shots over it. Sound follows unscaled time and has no place in the
/// world. Switching the source off stops its clip; one-shots ring out even when it is destroyed.
///
/// Fields: "clip", "volume", "pitch", "loop", "playOnEnable", and "group", a group of the main mixer ("Effects" unless
/// it says otherwise). Actions: "Play", "PlayOver" (the clip as a one-shot) and "Stop".
class AudioSource : public Component {
public:
    static void Describe(TypeBuilder<AudioSource>& type);

    /// Plays a clip once, through no mixer group.
    static void PlayFree(const Asset<AudioClip>& clip, float volume = 1);

    const Asset<AudioClip>& Clip() const { return m_clip; }
    /// Counts from the next Play.
    void SetClip(Asset<AudioClip> clip) { m_clip = std::move(clip); }
    const Asset<AudioMixerGroup>& Output() const { return m_output; }
    void SetOutput(Asset<AudioMixerGroup> group);

    /// Volume, from 0 to 1, and pitch also apply to one-shots that are sounding.
    float Volume() const { return m_volume; }
    void SetVolume(float volume);
    void SetPitch(float pitch);
    bool Loop() const { return m_loop; }
    void SetLoop(bool loop);
    /// A muted source plays on in silence.
    bool Mute() const { return m_mute; }
    void SetMute(bool mute);

    /// From the start of the clip.
    void Play() { PlayDelayed(0); }
    void PlayDelayed(float seconds);
    void PlayOneShot(const Asset<AudioClip>& clip, float volumeScale = 1);
    /// These three also apply to one-shots.
    void Stop();
    void Pause();
    void Unpause();

    /// Whether the clip sounds or waits for its delay, and is not paused. One-shots do not count.
    bool IsPlaying() const;

    void OnFieldAnimated() override { UpdateVoices(); }
    void Check() const override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void PlayOver() { PlayOneShot(m_clip); }
    Asset<AudioMixerGroup> FindNamedGroup() const;
    std::shared_ptr<Voice> StartVoice(const Asset<AudioClip>& clip, float volumeScale, float delay);
    void StopClip();
    std::vector<std::shared_ptr<Voice>> Voices() const;
    void UpdateVoices();

    Asset<AudioClip> m_clip;
    std::string m_group = "Effects";
    float m_volume = 1;
    float m_pitch = 1;
    bool m_loop = false;
    bool m_mute = false;
    bool m_playOnEnable = false;

    Asset<AudioMixerGroup> m_output;
    std::weak_ptr<Voice> m_clipVoice;
    std::vector<std::weak_ptr<Voice>> m_voices;
};

}  // namespace engine
