/*
 * Routes sound requests by channel number to one AudioChannel per mixer group, and turns the two
 * switches into one of four mixer snapshots. Initialise subscribes to the ad events, builds the
 * channels, reads the saved switches and applies them. A change of switch takes effect first, and
 * is then saved and reported. Ads mute and restore through the same snapshot path and leave the
 * switches alone.
 */
#include "core/audio/audio_manager.h"

#include <fmt/core.h>

#include "ads/ad_events.h"
#include "core/core_access.h"
#include "core/save_data/buckets.h"
#include "core/stats/toggle_report.h"
#include "engine/scene/scene_object.h"

namespace VNAudio {

using namespace engine;
using VNAds::Ads::AdEvents;
using VNCore::Arbor;
using VNCore::SaveData::BucketAudio;

void AudioManager::Initialise(IDelegate* del) {
    m_delegate = del;
    AdEvents::AdStartedShow.Subscribe(this, &AudioManager::MuteForAds);
    // The end of an ad and its failure both bring the switches back; without the second, a failed
    // ad would leave the game muted. The lambda only drops the location, which UpdateChannels does
    // not take.
    AdEvents::AdShown.Subscribe(this, [this](const std::string& /*location*/) { UpdateChannels(); });
    AdEvents::AdFailedShow.Subscribe(this, &AudioManager::UpdateChannels);
    if (!m_delegate) return;

    PopulateChannels();
    // Both default to true, so a player without saved settings hears everything.
    m_musicEnabled = Arbor::Core()->GetBool(BucketAudio::MUSIC_ENABLED, true);
    m_sfxEnabled = Arbor::Core()->GetBool(BucketAudio::SFX_ENABLED, true);
    UpdateChannels();
}

void AudioManager::PopulateChannels() {
    const Asset<AudioMixer> mixer = m_delegate->GetAudioMixer();
    if (!mixer) return;
    // Channels are added in the order of the groups, so a group's position is its channel number,
    // which the CHANNEL_ constants rely on. The size is read before the channel is added: a second
    // group called "Music" gives "Music Channel (1)".
    for (const Asset<AudioMixerGroup>& group : mixer->Groups()) {
        SceneObject& object = SceneObject::Create(fmt::format("{} Channel ({})", group->Name(), m_channels.size()));
        object.KeepAcrossLoads();
        m_channels.emplace_back(&object.AddComponent<AudioChannel>())->Init(group);
    }
}

void AudioManager::SetMusicEnabled(bool enabled) {
    m_musicEnabled = enabled;
    UpdateChannels();
    SaveAudioSettings();
    VNCore::Stats::ReportToggle("Audio Music", enabled);
}

void AudioManager::SetSFXEnabled(bool enabled) {
    m_sfxEnabled = enabled;
    UpdateChannels();
    SaveAudioSettings();
    VNCore::Stats::ReportToggle("Audio SFX", enabled);
}

void AudioManager::SaveAudioSettings() const {
    Arbor::Core()->SetBool(BucketAudio::MUSIC_ENABLED, m_musicEnabled);
    Arbor::Core()->SetBool(BucketAudio::SFX_ENABLED, m_sfxEnabled);
}

// Bypasses the switches, so that UpdateChannels can later restore what the player chose.
void AudioManager::MuteForAds() {
    ApplySnapshot(false, false);
}

void AudioManager::UpdateChannels() {
    ApplySnapshot(m_musicEnabled, m_sfxEnabled);
}

// `effects` picks a pair of getters and `music` picks one of the pair. With music on and effects
// off, the pair is music and none, and the music snapshot wins. Only the chosen getter is called.
// If it gives null, the mixer stays as it is.
void AudioManager::ApplySnapshot(bool music, bool effects) {
    if (!m_delegate) return;
    const auto withMusic = effects ? &IDelegate::GetAllSnapshot : &IDelegate::GetMusicSnapshot;
    const auto withoutMusic = effects ? &IDelegate::GetSFXSnapshot : &IDelegate::GetNoneSnapshot;
    if (const auto snapshot = (m_delegate->*(music ? withMusic : withoutMusic))()) snapshot->TransitionTo(0);
}

const AudioSoundList& AudioManager::AudioSoundList() const {
    static const VNAudio::AudioSoundList NO_SOUNDS;
    const auto list = m_delegate ? m_delegate->GetAudioSoundList() : nullptr;
    return list ? *list : NO_SOUNDS;
}

void AudioManager::Play(const AudioClipReference& clipRef, int channel, std::uint64_t delay, bool force, bool looping,
                        Action callback, float pitch) {
    // CHANNEL_ONESHOT is -1, so it takes the second branch. There the delay, looping, pitch and
    // callback have no effect: a caller that waits for its callback needs a channel that exists.
    if (AudioChannel* target = GetChannel(channel)) {
        target->Play(clipRef, delay, force, looping, std::move(callback), pitch);
    } else if (clipRef.audioClip) {
        AudioSource::PlayFree(clipRef.audioClip);
    }
}

void AudioManager::PlayOneShot(const AudioClipReference& clip, int channel, float volume, float pitch) {
    if (AudioChannel* target = GetChannel(channel)) {
        target->PlayOneShot(clip, volume, pitch);
    } else if (clip.audioClip) {
        AudioSource::PlayFree(clip.audioClip);
    }
}

void AudioManager::Stop(int channel) {
    if (AudioChannel* target = GetChannel(channel)) target->Stop();
}

void AudioManager::SetLooping(int channel, bool looping) {
    if (AudioChannel* target = GetChannel(channel)) target->SetLooping(looping);
}

void AudioManager::SetChannelVolumeInTime(int channel, float volume, float time) {
    if (AudioChannel* target = GetChannel(channel)) target->SetSourceVolumeInTime(volume, time);
}

void AudioManager::PauseChannel(int channel, float time) {
    if (AudioChannel* target = GetChannel(channel)) target->Pause(time);
}

void AudioManager::UnpauseChannel(int channel, float time) {
    if (AudioChannel* target = GetChannel(channel)) target->Unpause(time);
}

AudioChannel* AudioManager::GetChannel(int channel) const {
    // std::ssize is signed, so a negative number is compared as such. With three channels, 0 to 2
    // pass, while -1 and 3 give null.
    const bool exists = channel >= 0 && channel < std::ssize(m_channels);
    return exists ? m_channels[static_cast<std::size_t>(channel)].Get() : nullptr;
}

AudioSource* AudioManager::GetAudioSourceForChannel(int channel) const {
    const AudioChannel* target = GetChannel(channel);
    return target ? &target->GetAudioSource() : nullptr;
}

}  // namespace VNAudio
