/*
 * Drives one audio source: plays clips on it, runs a callback after a wait of the clip's length,
 * and fades the volume over time. The timed work runs in routines that wait between frames. Init
 * must come first, because it creates the source that the other methods use unchecked.
 */
#include "core/audio/audio_channel.h"

#include "engine/audio/audio_clip.h"
#include "engine/base/time.h"
#include "engine/scene/scene_object.h"

namespace VNAudio {

using namespace engine;

void AudioChannel::Init(Asset<AudioMixerGroup> mixerGroup) {
    m_audioSource = &Object().AddComponent<AudioSource>();
    m_audioSource->SetOutput(std::move(mixerGroup));
}

void AudioChannel::Play(const AudioClipReference& clip, std::uint64_t delay, bool force, bool looping, Action callback,
                        float pitch) {
    AudioSource& source = *m_audioSource;
    // An empty clip or, without `force`, a busy source leaves the channel as it was, and the new
    // callback is dropped.
    if (!clip.audioClip || (source.IsPlaying() && !force)) return;

    source.SetClip(clip.audioClip);
    source.SetPitch(pitch);
    // A base volume of 0.8 and a clip volume of 0.5 give 0.4.
    source.SetVolume(m_baseVolume * clip.volume);
    source.SetLoop(looping);
    m_callback = std::move(callback);
    StartRoutine(CallBackAfter(clip.audioClip->Length()));
    // Turns samples into seconds: 22,050 / 44,100 = 0.5. The cast keeps the fraction.
    source.PlayDelayed(static_cast<float>(delay) / AudioClip::SAMPLE_RATE);
}

Routine AudioChannel::CallBackAfter(float seconds) {
    co_await Seconds(seconds);
    // A copy, because the callback may play the next clip.
    if (const Action callback = m_callback) callback();
}

void AudioChannel::PlayOneShot(const AudioClipReference& clip, float volume, float pitch) {
    if (!clip.audioClip) return;
    m_audioSource->PlayOneShot(clip.audioClip, clip.volume * volume);
    m_audioSource->SetPitch(pitch);
}

void AudioChannel::Pause(float time) {
    m_channelPaused = true;
    // Ends a pause or unpause fade still under way, which could otherwise pause the source or move
    // its volume later.
    m_pauseFn.Stop();
    if (Approximately(time, 0)) {
        m_audioSource->Pause();
    } else {
        m_pauseFn = StartRoutine(FadeAndPause(time));
    }
}

void AudioChannel::Unpause(float time) {
    m_channelPaused = false;
    m_pauseFn.Stop();
    // Comes before the fade, so that the rise is heard.
    m_audioSource->Unpause();
    if (!Approximately(time, 0)) m_pauseFn = StartRoutine(Fade(m_baseVolume, time));
}

void AudioChannel::SetSourceVolumeInTime(float volume, float time) {
    StartRoutine(Fade(volume, time));
}

Routine AudioChannel::Fade(float volume, float time) {
    const float startVolume = m_audioSource->Volume();
    // Going from 1 to 0 in 2 seconds, the volume at 0.5 seconds is Lerp(1, 0, 0.25) = 0.75. With a
    // time of 0 the loop is skipped, so nothing is divided by zero.
    for (float elapsed = 0; elapsed < time; elapsed += Time::Delta()) {
        m_audioSource->SetVolume(Lerp(startVolume, volume, elapsed / time));
        co_await NextFrame();
    }
    // The loop stops short of the exact target, so it is set here.
    m_audioSource->SetVolume(volume);
}

Routine AudioChannel::FadeAndPause(float time) {
    // Waits for the fade to end; pausing sooner would cut it off.
    co_await Fade(0, time);
    m_audioSource->Pause();
}

}  // namespace VNAudio
