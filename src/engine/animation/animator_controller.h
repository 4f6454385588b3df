#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"

namespace engine {

struct Clip;

/// The named states that an Animator can play, in layers; docs/animation.md gives the format.
struct AnimatorController {
    struct State {
        std::string name;
        Asset<Clip> clip;
        float speed = 1;
        /// Entered when the clip ends, fading for `blend` seconds.
        std::string next;
        float blend = 0;
    };

    struct Layer {
        std::vector<State> states;
        std::string defaultState;
        /// Whether values stay as the last state left them, instead of going back to rest.
        bool hold = false;

        const State* Find(std::string_view name) const;
    };

    static Asset<AnimatorController> FromData(const Data& data);

    std::vector<Layer> layers;
};

}  // namespace engine
