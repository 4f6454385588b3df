/*
 * Turns the settings of a source into voices. Audio owns the voices and the source keeps only weak
 * pointers, so a one-shot can outlast it. The setters here store a value and then call
 * UpdateVoices, which copies the settings to every voice still alive; a new voice gets them the
 * same way just after StartVoice. m_clipVoice tells the voice of the clip from those of the
 * one-shots.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/audio/voice.h"
#include "engine/scene/describe.h"

namespace engine {
namespace {

constexpr float LOWEST_PITCH = 0.1f;
constexpr float HIGHEST_PITCH = 4;

float PlayablePitch(float pitch) {
    // The order of the comparison sends NaN to the lowest pitch too; 0 gives 0.1 and 9 gives 4.
    return pitch > LOWEST_PITCH ? std::min(pitch, HIGHEST_PITCH) : LOWEST_PITCH;
}

}  // namespace

PARADE_COMPONENT(AudioSource);

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
    type.Field("clip", &AudioSource::m_clip)
        .Field("group", &AudioSource::m_group)
        .Field("volume", &AudioSource::m_volume)
        .Field("pitch", &AudioSource::m_pitch)
        .Field("loop", &AudioSource::m_loop)
        .Field("playOnEnable", &AudioSource::m_playOnEnable)
        .Action("Play", &AudioSource::Play)
        .Action("PlayOver", &AudioSource::PlayOver)
        .Action("Stop", &AudioSource::Stop);
}

void AudioSource::PlayFree(const Asset<AudioClip>& clip, float volume) {
    if (clip) Audio::Add(std::make_shared<Voice>(clip, Clamp01(volume), 0.0f));
}

void AudioSource::Check() const {
    // The result is dropped, as the lookup throws for an unknown group.
    FindNamedGroup();
}

Asset<AudioMixerGroup> AudioSource::FindNamedGroup() const {
    Asset<AudioMixerGroup> group = Resources::Require<AudioMixer>(AudioMixer::MAIN)->FindGroup(m_group);
    if (!group) throw AssetError("the mixer has no group \"" + m_group + "\"");
    return group;
}

void AudioSource::OnCreate() {
    // An output set before creation wins over the named group.
    if (!m_output) m_output = FindNamedGroup();
}

void AudioSource::OnEnable() {
    if (m_playOnEnable) Play();
}

void AudioSource::OnDisable() {
    StopClip();
    // Nobody is left to release a one-shot that was paused.
    Unpause();
}

void AudioSource::SetOutput(Asset<AudioMixerGroup> group) {
    m_output = std::move(group);
    UpdateVoices();
}

void AudioSource::SetVolume(float volume) {
    m_volume = Clamp01(volume);
    UpdateVoices();
}

void AudioSource::SetPitch(float pitch) {
    m_pitch = pitch;
    UpdateVoices();
}

void AudioSource::SetLoop(bool loop) {
    m_loop = loop;
    UpdateVoices();
}

void AudioSource::SetMute(bool mute) {
    m_mute = mute;
    UpdateVoices();
}

void AudioSource::PlayDelayed(float seconds) {
    StopClip();
    // m_clipVoice has to be set before UpdateVoices, which compares against it to decide what
    // loops. It becomes empty if there is no clip or the source is inactive.
    m_clipVoice = StartVoice(m_clip, 1, seconds);
    UpdateVoices();
}

void AudioSource::PlayOneShot(const Asset<AudioClip>& clip, float volumeScale) {
    StartVoice(clip, std::max(0.0f, volumeScale), 0);
    UpdateVoices();
}

void AudioSource::StopClip() {
    if (const auto voice = m_clipVoice.lock()) voice->Stop();
}

void AudioSource::Stop() {
    for (const auto& voice : Voices()) voice->Stop();
}

void AudioSource::Pause() {
    for (const auto& voice : Voices()) voice->paused = true;
}

void AudioSource::Unpause() {
    for (const auto& voice : Voices()) voice->paused = false;
}

bool AudioSource::IsPlaying() const {
    const auto voice = m_clipVoice.lock();
    // Audio drops ended voices only in its Update, so a pointer that still locks does not prove
    // that the voice is playing.
    return voice && !voice->HasEnded() && !voice->paused;
}

std::shared_ptr<Voice> AudioSource::StartVoice(const Asset<AudioClip>& clip, float volumeScale, float delay) {
    if (!clip || !IsActiveAndEnabled()) return nullptr;
    auto voice = std::make_shared<Voice>(clip, volumeScale, delay);
    // Pruning at each start keeps the list from growing with every one-shot played.
    std::erase_if(m_voices, [](const std::weak_ptr<Voice>& each) { return each.expired(); });
    m_voices.push_back(voice);
    Audio::Add(voice);
    return voice;
}

std::vector<std::shared_ptr<Voice>> AudioSource::Voices() const {
    std::vector<std::shared_ptr<Voice>> voices;
    for (const std::weak_ptr<Voice>& each : m_voices) {
        if (auto voice = each.lock()) voices.push_back(std::move(voice));
    }
    return voices;
}

void AudioSource::UpdateVoices() {
    for (const auto& voice : Voices()) {
        voice->group = m_output;
        voice->volume = m_mute ? 0 : Clamp01(m_volume);
        voice->pitch = PlayablePitch(m_pitch);
        // One-shots are kept from looping, whatever the setting.
        voice->loop = m_loop && voice == m_clipVoice.lock();
    }
}

}  // namespace engine
