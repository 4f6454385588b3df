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

void Voice::LoseChannel() {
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
    const bool isOver = !loop && m_position >= m_clip->Length();
    if (device && !m_channel && !isOver) {
        m_channel = device->OpenChannel(m_clip);
        if (m_channel) {
            // One that sounded on a device that went on in silence, and goes on from there.
            m_channel->Seek(m_position);
            seconds = 0;
            m_hasSounded = true;
        } else if (!m_hasSounded) {
            // A tune begins once its samples are ready.
            return;
        }
    }

    m_position += seconds * pitch;
    if (loop) m_position = std::fmod(m_position, m_clip->Length());
    if (m_channel) m_channel->Apply(volume * m_volumeScale * (group ? group->Gain() : 1), pitch, loop, paused);
    // The device's clock is not the frame's, so the last few samples are waited for.
    if (m_position >= m_clip->Length() && (!m_channel || !m_channel->IsSounding())) Stop();
}

}  // namespace engine
