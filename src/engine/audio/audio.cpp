#include "engine/audio/audio.h"

#include <cmath>

#include "engine/audio/sound_device.h"
#include "engine/audio/voice.h"
#include "engine/base/time.h"
#include "platform/log.h"

namespace engine {
namespace {

std::unique_ptr<SoundDevice> s_device;
std::vector<std::shared_ptr<Voice>> s_voices;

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
    for (const std::shared_ptr<Voice>& voice : s_voices) voice->Advance(Time::UnscaledDelta(), s_device.get());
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
