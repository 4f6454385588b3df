/*
 * Lets a sound follow the pointer: a stroke event starts it, movement sets its volume, and the end
 * of the press stops it.
 */
#include "engine/audio/audio_source.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/scene/describe.h"
#include "game/gameplay_events.h"

using namespace engine;

namespace {

/// Plays the looping AudioSource beside it during a stroke, for as long as the finger moves.
class PencilSound : public Component {
private:
    static constexpr float FADE_TIME = 0.15f;

    void OnCreate() override {
        m_source = Object().GetComponent<AudioSource>();
        GameplayEvents::StartedStroke.Subscribe(this, [this] { m_source->Play(); });
    }

    void OnUpdate() override {
        const bool moved = std::exchange(m_lastPosition, Input::PointerPosition()) != Input::PointerPosition();
        // Movement gives full volume at once, and stillness fades it evenly: a still frame of 0.03
        // s takes off 0.03 / 0.15 = 0.2, so silence comes after 0.15 s.
        m_loudness = moved ? 1 : Clamp01(m_loudness - Time::UnscaledDelta() / FADE_TIME);
        m_source->SetVolume(m_loudness);
        if (!Input::IsHeld() && m_source->IsPlaying()) m_source->Stop();
    }

    Handle<AudioSource> m_source;
    Vec2 m_lastPosition{0};
    float m_loudness = 0;
};

PARADE_COMPONENT(PencilSound);

}  // namespace
