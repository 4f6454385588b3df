/*
 * Reads controller data into layers of named states, so that a bad name fails on loading and not
 * during play. FromData takes either a list of layers or the members of a single one. ReadLayer
 * gathers included states and then its own through AddState, and only then checks the names they
 * refer to, so a state may name one that is written after it.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>

#include "engine/animation/clip.h"
#include "engine/assets/resources.h"

namespace engine {
namespace {

using State = AnimatorController::State;
using Layer = AnimatorController::Layer;

State ReadState(const Data& data) {
    State state{.name = data.Key()};
    if (data.IsText()) {
        state.clip = Read<Asset<Clip>>(data);
        return state;
    }
    if (const Data* clip = data.Find("clip")) {
        data.AllowOnly({"clip", "speed", "next", "blend"});
        state.clip = Read<Asset<Clip>>(*clip);
        if (!state.clip) clip->Fail("expected a clip");
    } else {
        // The state's own members sit beside the clip's here, and FromMembers leaves those it does
        // not know alone.
        data.AllowOnly({"length", "loop", "ease", "tracks", "events", "speed", "next", "blend"});
        state.clip = Clip::FromMembers(data);
    }
    state.speed = ReadOr(data, "speed", state.speed);
    state.next = ReadOr(data, "next", state.next);
    state.blend = ReadOr(data, "blend", state.blend);
    return state;
}

// A later state replaces an earlier one of the same name and goes to the end, so names stay
// unique: adding a new "idle" to "idle", "run" gives "run", "idle".
void AddState(Layer& layer, State state) {
    std::erase_if(layer.states, [&](const State& earlier) { return earlier.name == state.name; });
    layer.states.push_back(std::move(state));
}

Layer ReadLayer(const Data& data) {
    data.AllowOnly({"include", "default", "hold", "states"});
    Layer layer{.defaultState = ReadOr<std::string>(data, "default", ""), .hold = ReadOr(data, "hold", false)};
    // Only the states of an included controller's first layer are taken, not its default or hold.
    // They go in first so that the layer's own states win.
    for (const auto& included : ReadOr<std::vector<Asset<AnimatorController>>>(data, "include", {})) {
        for (const State& state : included->layers.front().states) AddState(layer, state);
    }
    if (const Data* states = data.Find("states")) {
        for (const Data& state : states->Members()) AddState(layer, ReadState(state));
    }

    const auto require = [&](const std::string& name) {
        if (!name.empty() && !layer.Find(name)) data.Fail("no state \"" + name + "\"");
    };
    require(layer.defaultState);
    for (const State& state : layer.states) require(state.next);
    return layer;
}

}  // namespace

const State* Layer::Find(std::string_view name) const {
    const auto state = std::ranges::find(states, name, &State::name);
    return state == states.end() ? nullptr : &*state;
}

Asset<AnimatorController> AnimatorController::FromData(const Data& data) {
    auto controller = std::make_shared<AnimatorController>();
    if (const Data* layers = data.Find("layers")) {
        data.AllowOnly({"layers"});
        // An include reads the first layer unchecked, so no controller may be without one.
        if (layers->Items().empty()) layers->Fail("expected at least one layer");
        for (const Data& layer : layers->Items()) controller->layers.push_back(ReadLayer(layer));
    } else {
        controller->layers.push_back(ReadLayer(data));
    }
    return controller;
}

}  // namespace engine
