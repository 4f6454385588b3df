#include "engine/audio/sound_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "platform/log.h"
#include "platform/workers.h"

namespace engine {
namespace {

/// What the exit waits for speakers to close, which for a file completes it.
constexpr auto CLOSING_PATIENCE = std::chrono::milliseconds(300);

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

void SoundChannel::Seek(double seconds) {
    alSourcef(m_source, AL_SEC_OFFSET, static_cast<float>(seconds));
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

/// The calls to a device that wait for its output, which a stalled sound server answers never: pausing, resuming,
/// asking whether it is still there and closing it. They run on a thread of their own, which the game never waits for
/// long.
class SoundDevice::Control {
public:
    static constexpr auto CONNECTION_CHECK = std::chrono::milliseconds(500);

    explicit Control(ALCdevice* device) : m_device(device) {}

    void Run() {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_changed.wait_for(lock, CONNECTION_CHECK, [this] { return m_closing || m_wantsPaused != m_isPaused; });
            if (m_closing) break;
            if (m_wantsPaused != m_isPaused) {
                const bool paused = m_isPaused = m_wantsPaused;
                lock.unlock();
                (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(m_device);
                lock.lock();
                continue;
            }
            lock.unlock();
            ALCint connected = ALC_TRUE;
            alcGetIntegerv(m_device, ALC_CONNECTED, 1, &connected);
            m_isConnected = connected != ALC_FALSE;
            lock.lock();
        }
        lock.unlock();
        // The device's context goes with it, which is no longer current.
        alcCloseDevice(m_device);
        lock.lock();
        m_isClosed = true;
        m_changed.notify_all();
    }

    void SetPaused(bool paused) {
        const std::lock_guard lock(m_mutex);
        m_wantsPaused = paused;
        m_changed.notify_all();
    }

    bool IsConnected() const { return m_isConnected; }

    /// Whether the device closed within the time.
    bool Close(std::chrono::milliseconds patience) {
        std::unique_lock lock(m_mutex);
        m_closing = true;
        m_changed.notify_all();
        return m_changed.wait_for(lock, patience, [this] { return m_isClosed; });
    }

private:
    ALCdevice* m_device;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_wantsPaused = false;
    bool m_isPaused = false;
    bool m_closing = false;
    bool m_isClosed = false;
    std::atomic<bool> m_isConnected = true;
};

struct SoundDevice::Samples {
    std::vector<std::int16_t> values;
    std::atomic<bool> ready = false;
    ALuint buffer = 0;
};

std::unique_ptr<SoundDevice> SoundDevice::Open(Audio::Output output, bool makeCurrent) {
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
    auto opened = std::make_unique<SoundDevice>(device, context, channels);
    if (!isLoopback && alcIsExtensionPresent(device, "ALC_EXT_disconnect")) {
        auto control = std::make_shared<Control>(device);
        // Without that thread, the device is paused, resumed and closed in place, and is never found gone.
        if (auto thread = platform::Workers::StartThread("controlling the speakers", [control] { control->Run(); })) {
            thread->detach();
            opened->m_control = std::move(control);
        }
    }
    if (makeCurrent) opened->MakeCurrent();
    return opened;
}

SoundDevice::~SoundDevice() {
    // The buffers belong to the current context; a device that never was current has none.
    if (m_isCurrent) {
        for (const auto& [clip, samples] : m_samples) alDeleteBuffers(1, &samples->buffer);
        alcMakeContextCurrent(nullptr);
    }
    if (m_control) {
        // A sound server that has stalled keeps the device for ever; it may finish closing on its own.
        if (!m_control->Close(CLOSING_PATIENCE)) platform::Log::Warning("the speakers did not close in time");
        return;
    }
    alcDestroyContext(m_context);
    alcCloseDevice(m_device);
}

void SoundDevice::MakeCurrent() {
    m_isCurrent = alcMakeContextCurrent(m_context) == ALC_TRUE;
}

bool SoundDevice::IsConnected() const {
    return !m_control || m_control->IsConnected();
}

void SoundDevice::TakeSamplesOf(SoundDevice& gone) {
    for (auto& [clip, samples] : gone.m_samples) {
        if (gone.m_isCurrent && samples->buffer != 0) alDeleteBuffers(1, &samples->buffer);
        samples->buffer = 0;
        m_samples.emplace(clip, std::move(samples));
    }
    gone.m_samples.clear();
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
        // Kept, for a device that takes this one's place when it goes.
        const std::vector<std::int16_t>& values = samples->values;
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
    if (m_control) {
        m_control->SetPaused(paused);
    } else {
        (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(m_device);
    }
}

std::vector<float> SoundDevice::Render(int frameCount) {
    std::vector<float> samples(static_cast<std::size_t>(frameCount) * static_cast<std::size_t>(m_channels));
    alcRenderSamplesSOFT(m_device, samples.data(), frameCount);
    return samples;
}

}  // namespace engine
