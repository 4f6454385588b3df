#pragma once

#include <string>
#include <vector>

#include "engine/animation/easing.h"
#include "engine/assets/data.h"
#include "engine/base/math.h"

namespace engine {

/// Keyframed tracks and timed events; docs/animation.md gives the format. A clip names its targets, so that one clip
/// serves every object that has them.
struct Clip {
    struct Key {
        float time = 0;
        /// A switch is 0 or 1, and a single number fills all four parts.
        Vec4 value{0};
        Ease ease = Ease::LINEAR;
        bool step = false;
    };

    struct Track {
        std::string object;
        std::string property;
        bool optional = false;
        /// One bit for each part of the value that the track writes.
        unsigned parts = 0;
        std::vector<Key> keys;
        /// An empty value that remembers where the track was written.
        Data place;

        Vec4 Sample(float time) const;
    };

    struct Cue {
        float time = 0;
        Data action;
    };

    static Asset<Clip> FromData(const Data& data);
    /// As FromData, leaving members that it does not know to the caller.
    static Asset<Clip> FromMembers(const Data& data);

    float length = 0;
    bool loop = false;
    std::vector<Track> tracks;
    /// In order of time.
    std::vector<Cue> events;
};

}  // namespace engine
