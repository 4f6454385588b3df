/*
 * Forwards the hub's audio calls to the audio manager. The methods test the handle, so without a
 * manager the commands do nothing and the queries give false or an empty list. Music and effects
 * take the same path and differ only in their default channels.
 */
#include "core/audio/audio_access.h"

#include "core/audio/audio_manager.h"

namespace VNCore {

Arbor::AudioAccess::AudioAccess(VNAudio::AudioManager* audioManager) : m_audioManager(audioManager) {}

void Arbor::AudioAccess::PlaySFX(const Clip& clipRef, std::uint64_t delay, bool force, bool looping,
                                 engine::Action callback, int channel, float pitch) {
    // The manager wants the channel before the delay. Both are integers that convert silently, so
    // a swap would still compile.
    if (m_audioManager) m_audioManager->Play(clipRef, channel, delay, force, looping, std::move(callback), pitch);
}

void Arbor::AudioAccess::PlayMusic(const Clip& clipRef, std::uint64_t delay, bool force, bool looping,
                                   engine::Action callback, int channel, float pitch) {
    PlaySFX(clipRef, delay, force, looping, std::move(callback), channel, pitch);
}

void Arbor::AudioAccess::PlayOneShotSFX(const Clip& clip, float volume, int channel, float pitch) {
    if (m_audioManager) m_audioManager->PlayOneShot(clip, channel, volume, pitch);
}

void Arbor::AudioAccess::Stop(int channel) {
    if (m_audioManager) m_audioManager->Stop(channel);
}

void Arbor::AudioAccess::SetChannelVolumeInTime(int channel, float volume, float time) {
    if (m_audioManager) m_audioManager->SetChannelVolumeInTime(channel, volume, time);
}

const VNAudio::AudioSoundList& Arbor::AudioAccess::AudioSoundList() const {
    // Static, because a reference to it is returned. It also lets PlayButtonPositive and
    // PlayButtonNegative read a clip without testing for a manager.
    static const VNAudio::AudioSoundList NO_SOUNDS;
    return m_audioManager ? m_audioManager->AudioSoundList() : NO_SOUNDS;
}

bool Arbor::AudioAccess::SFXEnabled() const {
    return m_audioManager && m_audioManager->SFXEnabled();
}

void Arbor::AudioAccess::SetSFXEnabled(bool enabled) {
    if (m_audioManager) m_audioManager->SetSFXEnabled(enabled);
}

bool Arbor::AudioAccess::MusicEnabled() const {
    return m_audioManager && m_audioManager->MusicEnabled();
}

void Arbor::AudioAccess::SetMusicEnabled(bool enabled) {
    if (m_audioManager) m_audioManager->SetMusicEnabled(enabled);
}

}  // namespace VNCore
