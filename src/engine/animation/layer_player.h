#pragma once

#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/clip_binding.h"

namespace engine {

/// Plays one layer of an animator. Events and switched objects can call back into it at any point.
class LayerPlayer {
public:
    using State = AnimatorController::State;

    LayerPlayer(const AnimatorController::Layer& layer, ClipBinder& binder) : m_layer(layer), m_binder(binder) {}

    const State* Current() const { return m_state; }
    float NormalisedTime() const;

    void Enter(const State* state, float normalisedTime, float fadeSeconds);
    void Rewind() { Enter(m_layer.Find(m_layer.defaultState), 0, 0); }
    void Advance(float seconds);
    /// Writes the present pose.
    void Apply();

private:
    /// Parts of a property that this layer has moved, and where they stood when the state was entered.
    struct Moved {
        AnimatedProperty* property;
        unsigned parts;
        Vec4 from;
    };

    void NoteWhatMoves();

    const AnimatorController::Layer& m_layer;
    ClipBinder& m_binder;
    const State* m_state = nullptr;
    const BoundClip* m_clip = nullptr;
    /// Changes with every Enter, so that work on a state can notice that a callback left it.
    unsigned m_entry = 0;
    double m_time = 0;
    double m_eventsRunTo = 0;
    float m_fadeLength = 0;
    float m_fadeTime = 0;
    /// One for each track of the clip.
    std::vector<Moved> m_driven;
    /// Moved by earlier states only, and on their way back to rest.
    std::vector<Moved> m_released;
};

}  // namespace engine
