/*
 * Plays the states of a controller on an object, with one LayerPlayer for each layer. Enabled
 * animators stand in a roster, which StepAll goes through to advance them by the frame's time.
 * Play and CrossFade both end in Enter, which can also be called while the animator is disabled;
 * the state then shows when OnEnable applies the layers. Disabling rewinds the layers, so a state
 * does not carry on where it stopped.
 */
#include "engine/animation/animator.h"

#include <fmt/core.h>

#include "engine/animation/layer_player.h"
#include "engine/base/contain.h"
#include "engine/base/time.h"
#include "engine/scene/describe.h"
#include "engine/scene/roster.h"

namespace engine {

PARADE_COMPONENT(Animator);

/// Made on first use, so that an animator that never runs costs nothing.
class Animator::Playback {
public:
    Playback(SceneObject& object, const AnimatorController* controller) : m_binder(object) {
        if (!controller) return;
        // With room for all layers, no player is moved while the rest are added.
        layers.reserve(controller->layers.size());
        for (const auto& layer : controller->layers) layers.emplace_back(layer, m_binder).Rewind();
    }

    std::vector<LayerPlayer> layers;

private:
    ClipBinder m_binder;
};

namespace {

const AnimatorController::State* FindState(const AnimatorController* controller, std::string_view name, int layer) {
    // The range check here is also what lets Enter use the layer as an index.
    if (!controller || layer < 0 || layer >= std::ssize(controller->layers)) return nullptr;
    return controller->layers[static_cast<std::size_t>(layer)].Find(name);
}

}  // namespace

void Animator::Describe(TypeBuilder<Animator>& type) {
    type.Field("controller", &Animator::m_controller)
        .Field("speed", &Animator::m_speed)
        .Field("unscaled", &Animator::m_unscaled);
}

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Play(std::string_view state, int layer, float normalisedTime) {
    Enter(state, layer, normalisedTime, 0);
}

void Animator::CrossFade(std::string_view state, float normalisedDuration, int layer, float normalisedTime) {
    Enter(state, layer, normalisedTime, normalisedDuration);
}

void Animator::Enter(std::string_view name, int layer, float normalisedTime, float normalisedFade) {
    const AnimatorController::State* state = FindState(m_controller.get(), name, layer);
    if (!state) throw AssetError(fmt::format(R"("{}" has no state "{}" on layer {})", Object().Name(), name, layer));

    LayerPlayer& player = GetPlayback().layers[static_cast<std::size_t>(layer)];
    // The fade is given as a share of the new state's clip: 0.25 of a clip of length 2 is 0.5.
    player.Enter(state, normalisedTime, normalisedFade * state->clip->length);
    // Applied at once, so the object does not keep its old look until the next step.
    if (IsActiveAndEnabled()) player.Apply();
}

Animator::StateInfo Animator::CurrentState(int layer) const {
    // Reads m_playback directly, so asking does not create one; before first use the answer is
    // empty.
    if (!m_playback || layer < 0 || layer >= LayerCount()) return {};
    const LayerPlayer& player = m_playback->layers[static_cast<std::size_t>(layer)];
    if (!player.Current()) return {};
    return {player.Current()->name, player.NormalisedTime(), player.Current()->clip->length};
}

bool Animator::HasState(std::string_view state, int layer) const {
    return FindState(m_controller.get(), state, layer) != nullptr;
}

int Animator::LayerCount() const {
    return m_controller ? static_cast<int>(m_controller->layers.size()) : 0;
}

void Animator::Step(float seconds) {
    for (LayerPlayer& layer : GetPlayback().layers) {
        // Asked again for each layer, because a clip can write "active" and switch this very
        // object off; the layers after it then stand still.
        if (IsActiveAndEnabled()) layer.Advance(seconds * m_speed);
    }
}

void Animator::StepAll() {
    Roster<Animator>::ForEach([](Animator& animator) {
        // The animator's speed multiplies whichever delta is chosen: at speed 2, a delta of 0.02
        // advances the layers by 0.04.
        Contain("an animator", [&] { animator.Step(animator.m_unscaled ? Time::UnscaledDelta() : Time::Delta()); });
    });
}

void Animator::Check() const {
    if (!m_controller) throw AssetError("an animator needs a controller");
    // A binder of its own lets the clips be bound without creating the playback or playing a
    // state.
    ClipBinder binder(Object());
    for (const auto& layer : m_controller->layers) {
        for (const auto& state : layer.states) binder.Bind(*state.clip);
    }
}

void Animator::OnEnable() {
    for (LayerPlayer& layer : GetPlayback().layers) layer.Apply();
    // Applying the layers may have switched the object off, and OnDisable would then have left the
    // roster already. Joining regardless would put an inactive animator back in it.
    if (IsActiveAndEnabled()) Roster<Animator>::Join(this);
}

void Animator::OnDisable() {
    Roster<Animator>::Leave(this);
    // A doomed object is not rewound, and an animator that has not run has nothing to rewind.
    if (!m_playback || Object().IsDoomed()) return;
    for (LayerPlayer& layer : m_playback->layers) layer.Rewind();
}

Animator::Playback& Animator::GetPlayback() {
    if (!m_playback) m_playback = std::make_unique<Playback>(Object(), m_controller.get());
    return *m_playback;
}

}  // namespace engine
