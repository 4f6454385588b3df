#include "engine/audio/audio.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <mutex>
#include <thread>

#include "engine/audio/sound_device.h"
#include "engine/audio/voice.h"
#include "engine/base/time.h"
#include "platform/log.h"
#include "platform/workers.h"

namespace engine {
namespace {

/// How often the speakers are asked whether they are still there.
constexpr float CONNECTION_CHECK_SECONDS = 0.5f;
/// Past this, an opening that has not ended is told in the log; the game goes on in silence until it ends.
constexpr float OPENING_DEADLINE_SECONDS = 2.f;
/// Between tries to open speakers that went: a sound server that restarts is back within a second or two. One that
/// is not is asked less often, as each try may fill the log of the sound library.
constexpr auto RETRY_INTERVAL = std::chrono::seconds(1);
constexpr int QUICK_RETRIES = 10;
constexpr auto SLOW_RETRY_INTERVAL = std::chrono::seconds(10);

std::unique_ptr<SoundDevice> s_device;
/// The speakers that went, kept until others take their place, as those take over their samples.
std::unique_ptr<SoundDevice> s_lostDevice;
std::vector<std::shared_ptr<Voice>> s_voices;
bool s_paused = false;
bool s_onSpeakers = false;
float s_sinceConnectionCheck = 0;

/// Speakers that a thread of their own opens. The thread may outlive the output's wish for them, and even the game's:
/// then it closes what it opened.
struct Opening {
    std::mutex mutex;
    std::unique_ptr<SoundDevice> opened;
    bool ended = false;
    std::atomic<bool> abandoned = false;
    float waited = 0;
    bool toldLate = false;
};
std::shared_ptr<Opening> s_opening;

void OpenAside(bool retry) {
    auto opening = std::make_shared<Opening>();
    const auto work = [opening, retry] {
        std::unique_ptr<SoundDevice> device;
        for (int tries = 1;; ++tries) {
            device = SoundDevice::Open(Audio::Output::SPEAKERS, false);
            if (device || !retry || opening->abandoned) break;
            std::this_thread::sleep_for(tries < QUICK_RETRIES ? RETRY_INTERVAL : SLOW_RETRY_INTERVAL);
        }
        const std::lock_guard lock(opening->mutex);
        opening->ended = true;
        if (!opening->abandoned) opening->opened = std::move(device);
    };
    auto thread = platform::Workers::StartThread("opening the speakers", work);
    if (!thread) {
        platform::Log::Info("the game stays silent");
        return;
    }
    // It is never waited for: the sound server may hold it for ever.
    thread->detach();
    s_opening = std::move(opening);
}

void Abandon() {
    if (!s_opening) return;
    std::unique_ptr<SoundDevice> opened;
    {
        const std::lock_guard lock(s_opening->mutex);
        s_opening->abandoned = true;
        opened = std::move(s_opening->opened);
    }
    s_opening.reset();
}

void Install(std::unique_ptr<SoundDevice> device) {
    if (s_lostDevice) device->TakeSamplesOf(*s_lostDevice);
    s_lostDevice.reset();
    device->MakeCurrent();
    device->SetPaused(s_paused);
    s_device = std::move(device);
    s_sinceConnectionCheck = 0;
}

/// Takes what the thread opened, and tells of an opening that takes long.
void SeeToOpening() {
    if (!s_opening) return;
    std::unique_ptr<SoundDevice> device;
    {
        const std::lock_guard lock(s_opening->mutex);
        if (!s_opening->ended) {
            s_opening->waited += Time::UnscaledDelta();
            if (s_opening->waited > OPENING_DEADLINE_SECONDS && !std::exchange(s_opening->toldLate, true)) {
                platform::Log::Warning(
                    "the speakers have not opened in {:g} s; the game goes on in silence until they do",
                    OPENING_DEADLINE_SECONDS);
            }
            return;
        }
        device = std::move(s_opening->opened);
    }
    const bool wasLate = s_opening->toldLate;
    s_opening.reset();
    if (!device) {
        platform::Log::Info("there is no sound output; the game stays silent");
        return;
    }
    if (wasLate || s_lostDevice) platform::Log::Info("the speakers are open");
    Install(std::move(device));
}

void SeeToConnection() {
    if (!s_device || !s_onSpeakers) return;
    s_sinceConnectionCheck += Time::UnscaledDelta();
    if (s_sinceConnectionCheck < CONNECTION_CHECK_SECONDS) return;
    s_sinceConnectionCheck = 0;
    if (s_device->IsConnected()) return;
    platform::Log::Warning("the speakers have gone; they are opened again as soon as they are back");
    for (const std::shared_ptr<Voice>& voice : s_voices) voice->LoseChannel();
    s_lostDevice = std::move(s_device);
    OpenAside(true);
}

/// Tells each group that gives way how loud the group that it gives way to is now. Gives the groups that others have
/// just gone down for.
std::vector<const AudioMixerGroup*> GiveWay() {
    std::vector<AudioMixerGroup*> yielding;
    for (const std::shared_ptr<Voice>& voice : s_voices) {
        AudioMixerGroup* group = voice->group.get();
        if (group && group->GivesWay() && std::ranges::find(yielding, group) == yielding.end()) {
            yielding.push_back(group);
        }
    }
    std::vector<const AudioMixerGroup*> roomMadeFor;
    for (AudioMixerGroup* group : yielding) {
        const AudioMixerGroup& to = *group->GivesWay()->to;
        float loudest = 0;
        for (const std::shared_ptr<Voice>& voice : s_voices) {
            if (voice->group && voice->group->IsWithin(to)) loudest = std::max(loudest, voice->Loudness());
        }
        if (group->Hear(loudest)) roomMadeFor.push_back(&to);
    }
    return roomMadeFor;
}

}  // namespace

bool Audio::Open(Output output) {
    // Sounds on an output end with it; those that were playing in silence go on, and are heard from now.
    if (s_device || s_lostDevice) Close();
    Abandon();
    s_device = SoundDevice::Open(output);
    s_onSpeakers = output == Output::SPEAKERS;
    if (!s_device) platform::Log::Info("there is no sound output; the game stays silent");
    if (s_device) s_device->SetPaused(s_paused);
    return s_device != nullptr;
}

void Audio::OpenSpeakersAside() {
    if (s_device || s_lostDevice) Close();
    Abandon();
    s_onSpeakers = true;
    OpenAside(false);
}

void Audio::Close() {
    Abandon();
    s_voices.clear();
    s_device.reset();
    s_lostDevice.reset();
}

void Audio::Update() {
    SeeToOpening();
    SeeToConnection();
    const std::vector<const AudioMixerGroup*> roomMadeFor = GiveWay();
    for (const std::shared_ptr<Voice>& voice : s_voices) {
        // The output turns a gain over one update, so a new sound waits that long for the room just made for it.
        const bool waits =
            !voice->HasBegun() && voice->group &&
            std::ranges::any_of(roomMadeFor, [&](const auto* group) { return voice->group->IsWithin(*group); });
        if (!waits) voice->Advance(Time::UnscaledDelta(), s_device.get());
    }
    std::erase_if(s_voices, [](const std::shared_ptr<Voice>& voice) { return voice->HasEnded(); });
}

void Audio::SetPaused(bool paused) {
    s_paused = paused;
    if (s_device) s_device->SetPaused(paused);
}

std::vector<float> Audio::Render(double seconds) {
    if (!s_device) return {};
    return s_device->Render(static_cast<int>(std::lround(seconds * AudioClip::SAMPLE_RATE)));
}

void Audio::Add(std::shared_ptr<Voice> voice) {
    s_voices.push_back(std::move(voice));
}

}  // namespace engine
