#include "engine/audio/sound_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>
#include <atomic>

#include "platform/workers.h"

namespace engine {
namespace {

// Anything longer would hold up a frame while it is synthesised.
constexpr float LONGEST_CLIP_MADE_AT_ONCE = 0.4f;

constexpr std::array<ALCint, 9> LoopbackFormat(ALCint channels) {
    return {ALC_FORMAT_CHANNELS_SOFT,
            channels,
            ALC_FORMAT_TYPE_SOFT,
            ALC_FLOAT_SOFT,
            ALC_FREQUENCY,
            AudioClip::SAMPLE_RATE,
            ALC_HRTF_SOFT,
            ALC_FALSE,
            0};
}
// Nothing has a place in the world, so headphones need no filtering.
constexpr std::array<ALCint, 3> SPEAKER_FORMAT = {ALC_HRTF_SOFT, ALC_FALSE, 0};

}  // namespace

SoundChannel::SoundChannel(unsigned buffer) {
    alGenSources(1, &m_source);
    alSourcei(m_source, AL_BUFFER, static_cast<ALint>(buffer));
}

SoundChannel::~SoundChannel() {
    if (m_source != 0) alDeleteSources(1, &m_source);
}

int SoundChannel::State() const {
    ALint state = AL_STOPPED;
    alGetSourcei(m_source, AL_SOURCE_STATE, &state);
    return state;
}

bool SoundChannel::IsSounding() const {
    return State() != AL_STOPPED;
}

void SoundChannel::Apply(float gain, float pitch, bool loop, bool paused) {
    alSourcef(m_source, AL_GAIN, gain);
    alSourcef(m_source, AL_PITCH, pitch);
    alSourcei(m_source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    const int state = State();
    if (paused && state == AL_PLAYING) alSourcePause(m_source);
    if (!paused && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(m_source);
}

struct SoundDevice::Samples {
    std::vector<std::int16_t> values;
    std::atomic<bool> ready = false;
    ALuint buffer = 0;
};

std::unique_ptr<SoundDevice> SoundDevice::Open(Audio::Output output) {
    const bool isLoopback = output != Audio::Output::SPEAKERS;
    const int channels = output == Audio::Output::STEREO_LOOPBACK ? 2 : 1;
    const auto loopbackFormat = LoopbackFormat(channels == 2 ? ALC_STEREO_SOFT : ALC_MONO_SOFT);
    ALCdevice* device = isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, isLoopback ? loopbackFormat.data() : SPEAKER_FORMAT.data());
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    return std::make_unique<SoundDevice>(device, context, channels);
}

SoundDevice::~SoundDevice() {
    for (const auto& [clip, samples] : m_samples) alDeleteBuffers(1, &samples->buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(m_context);
    alcCloseDevice(m_device);
}

std::unique_ptr<SoundChannel> SoundDevice::OpenChannel(const Asset<AudioClip>& clip) {
    ForgetUnusedClips();
    std::shared_ptr<Samples>& samples = m_samples[clip];
    if (!samples) {
        samples = std::make_shared<Samples>();
        const auto synthesise = [clip, samples] {
            samples->values = clip->Synthesise();
            samples->ready = true;
        };
        if (clip->Length() <= LONGEST_CLIP_MADE_AT_ONCE) {
            synthesise();
        } else {
            // Without a thread to make it, this play of the clip is silent, and the next one asks again.
            if (!platform::Workers::Start("making a long sound", synthesise)) m_samples.erase(clip);
            return nullptr;
        }
    }
    if (!samples->ready) return nullptr;

    if (samples->buffer == 0) {
        const std::vector<std::int16_t> values = std::move(samples->values);
        alGenBuffers(1, &samples->buffer);
        alBufferData(samples->buffer, AL_FORMAT_MONO16, values.data(),
                     static_cast<ALsizei>(values.size() * sizeof(std::int16_t)), AudioClip::SAMPLE_RATE);
    }
    return std::make_unique<SoundChannel>(samples->buffer);
}

// Whatever plays a clip also holds it, so one that only this device holds has no channel.
void SoundDevice::ForgetUnusedClips() {
    std::erase_if(m_samples, [](const auto& entry) {
        const bool unused = entry.first.use_count() == 1;
        if (unused) alDeleteBuffers(1, &entry.second->buffer);
        return unused;
    });
}

void SoundDevice::SetPaused(bool paused) {
    (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(m_device);
}

std::vector<float> SoundDevice::Render(int frameCount) {
    std::vector<float> samples(static_cast<std::size_t>(frameCount) * static_cast<std::size_t>(m_channels));
    alcRenderSamplesSOFT(m_device, samples.data(), frameCount);
    return samples;
}

}  // namespace engine
