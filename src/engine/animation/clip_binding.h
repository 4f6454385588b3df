#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animated_property.h"
#include "engine/animation/clip.h"

namespace engine {

/// A clip whose names are resolved against one object.
struct BoundClip {
    struct Track {
        const Clip::Track* keys;
        AnimatedProperty* property;
    };

    const Clip* clip = nullptr;
    std::vector<Track> tracks;
    /// One for each event of the clip.
    std::vector<Action> actions;

    /// Where a playback that has run for `time` stands within the clip.
    float LocalTime(double time) const;
    /// Runs the events after `from` and up to `to`, loops counted, for as long as `goOn` says so.
    void RunEvents(double from, double to, const std::function<bool()>& goOn) const;
};

/// Binds clips to an object when they are first needed. Clips that write the same property share it.
class ClipBinder {
public:
    explicit ClipBinder(SceneObject& object) : m_object(object) {}

    /// The clip must outlive the binder. A name that cannot be resolved throws AssetError.
    const BoundClip& Bind(const Clip& clip);

private:
    Action BindEvent(const Data& action) const;

    SceneObject& m_object;
    std::map<std::pair<Lifeline, std::string>, AnimatedProperty> m_properties;
    std::map<const Clip*, BoundClip> m_clips;
};

}  // namespace engine
