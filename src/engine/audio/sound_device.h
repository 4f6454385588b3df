#pragma once

#include <AL/alc.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"

namespace engine {

/// One clip sounding on the device, for as long as this object lives. It starts at its first Apply.
class SoundChannel {
public:
    explicit SoundChannel(unsigned buffer);
    SoundChannel(const SoundChannel&) = delete;
    SoundChannel& operator=(const SoundChannel&) = delete;
    ~SoundChannel();

    void Apply(float gain, float pitch, bool loop, bool paused);
    /// Where the clip begins at the first Apply, in seconds from its start.
    void Seek(double seconds);
    bool IsSounding() const;

private:
    int State() const;

    /// 0 when the device had no channel left; the sound is then silent.
    unsigned m_source = 0;
};

/// An OpenAL device, and the samples of the living clips that were played on it. It must outlive its channels.
class SoundDevice {
public:
    /// Null when there is no such output. Only a current device sounds; making it current is for the main thread.
    static std::unique_ptr<SoundDevice> Open(Audio::Output output, bool makeCurrent = true);

    SoundDevice(ALCdevice* device, ALCcontext* context, int channels)
        : m_device(device), m_context(context), m_channels(channels) {}
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

    /// Null while a worker thread is still making the samples of a long clip; ask again later.
    std::unique_ptr<SoundChannel> OpenChannel(const Asset<AudioClip>& clip);
    void MakeCurrent();
    void SetPaused(bool paused);
    /// False once the output has gone, as when a sound server ends; it does not come back.
    bool IsConnected() const;
    /// Takes over the samples of clips that a device which has gone was playing, so that they are not made again. That
    /// device's channels must be closed first.
    void TakeSamplesOf(SoundDevice& gone);
    /// The next `frameCount` moments of a loopback device, their channels side by side.
    std::vector<float> Render(int frameCount);

private:
    class Control;
    struct Samples;

    void ForgetUnusedClips();

    ALCdevice* m_device;
    ALCcontext* m_context;
    int m_channels;
    bool m_isCurrent = false;
    std::shared_ptr<Control> m_control;
    std::map<Asset<AudioClip>, std::shared_ptr<Samples>> m_samples;
};

}  // namespace engine
