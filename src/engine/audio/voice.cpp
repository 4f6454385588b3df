#include "engine/audio/voice.h"

#include <cmath>

#include "engine/audio/sound_device.h"

namespace engine {

Voice::Voice(Asset<AudioClip> clip, float volumeScale, float delay)
    : m_clip(std::move(clip)), m_volumeScale(volumeScale), m_delay(delay) {}

Voice::~Voice() = default;

void Voice::Stop() {
    m_ended = true;
    m_channel.reset();
}

float Voice::Loudness() const {
    const bool sounding = !m_ended && !paused && m_delay <= 0 && (loop || m_position < m_clip->Length());
    return sounding ? volume * m_volumeScale * (group ? group->Gain() : 1) : 0;
}

void Voice::Advance(float seconds, SoundDevice* device) {
    m_begun = true;
    if (m_ended) return;
    if (paused) seconds = 0;
    if (m_delay > 0) {
        m_delay -= seconds;
        if (m_delay > 0) return;
        seconds = 0;
    }
    if (device && !m_channel) {
        m_channel = device->OpenChannel(m_clip);
        // A tune begins once its samples are ready.
        if (!m_channel) return;
        seconds = 0;
    }

    m_position += seconds * pitch;
    if (loop) m_position = std::fmod(m_position, m_clip->Length());
    if (m_channel) m_channel->Apply(volume * m_volumeScale * (group ? group->Gain() : 1), pitch, loop, paused);
    // The device's clock is not the frame's, so the last few samples are waited for.
    if (m_position >= m_clip->Length() && (!m_channel || !m_channel->IsSounding())) Stop();
}

}  // namespace engine
