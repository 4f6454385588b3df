#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"

namespace engine {

class SoundChannel;
class SoundDevice;

/// One playing of a clip. It keeps its own time, so it lasts as long with no device as with one.
class Voice {
public:
    Voice(Asset<AudioClip> clip, float volumeScale, float delay);
    ~Voice();

    /// The source's settings; they count from the next Advance.
    Asset<AudioMixerGroup> group;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool paused = false;

    void Stop();
    /// Before its device goes. It sounds again from where it is by then once a device is there.
    void LoseChannel();
    bool HasEnded() const { return m_ended; }
    /// Whether Advance has run.
    bool HasBegun() const { return m_begun; }
    /// Its gain through its group, from the moment it is asked to sound until its clip is over; otherwise 0.
    float Loudness() const;

    /// `device` is null when there is no output.
    void Advance(float seconds, SoundDevice* device);

private:
    Asset<AudioClip> m_clip;
    float m_volumeScale;
    float m_delay;
    double m_position = 0;
    bool m_begun = false;
    bool m_ended = false;
    /// Whether it has been heard: from then on its time runs also while there is no channel.
    bool m_hasSounded = false;
    std::unique_ptr<SoundChannel> m_channel;
};

}  // namespace engine
