#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/sound_device.h"
#include "engine/audio/voice.h"
#include "engine/base/time.h"
#include "platform/log.h"

namespace engine {
namespace {

std::unique_ptr<SoundDevice> s_device;
std::vector<std::shared_ptr<Voice>> s_voices;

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
    if (s_device) Close();
    s_device = SoundDevice::Open(output);
    if (!s_device) platform::Log::Info("there is no sound output; the game stays silent");
    return s_device != nullptr;
}

void Audio::Close() {
    s_voices.clear();
    s_device.reset();
}

void Audio::Update() {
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
