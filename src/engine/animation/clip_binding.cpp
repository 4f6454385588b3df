/*
 * Resolves the names in a clip against one object and places playback time within the clip. Bind
 * does the lookups once for each clip and keeps the result, which players then use to write
 * properties and run events.
 */
#include "engine/animation/clip_binding.h"

#include "engine/base/contain.h"
#include "engine/scene/describe.h"

namespace engine {

// With a length of 2, a time of 5 stands at 1 in a looping clip and at 2 in any other.
float BoundClip::LocalTime(double time) const {
    return static_cast<float>(clip->loop ? std::fmod(time, clip->length) : std::min<double>(time, clip->length));
}

void BoundClip::RunEvents(double from, double to, const std::function<bool()>& goOn) const {
    if (actions.empty()) return;
    const auto lapOf = [&](double time) {
        // Callers start from -1 to include an event at 0, and that must still count as the first
        // lap.
        return clip->loop ? static_cast<long>(std::max(time, 0.0) / clip->length) : 0;
    };
    for (long lap = lapOf(from); lap <= lapOf(to); ++lap) {
        for (std::size_t i = 0; i < actions.size(); ++i) {
            const double due = static_cast<double>(lap) * clip->length + clip->events[i].time;
            // Leaving out `from` but not `to` lets successive calls meet without running an event
            // twice. In a loop of length 2, an event at 0.5 is due at 2.5 and 4.5 between 1.5 and
            // 4.6.
            if (due > from && due <= to && goOn()) Contain("an animation event", actions[i]);
        }
    }
}

const BoundClip& ClipBinder::Bind(const Clip& clip) {
    if (const auto known = m_clips.find(&clip); known != m_clips.end()) return known->second;

    const Binder binder(m_object, m_object.GetTransform().Root());
    BoundClip bound{.clip = &clip};
    for (const Clip::Track& track : clip.tracks) {
        // An optional part that this object lacks must not be found on a neighbour instead.
        SceneObject* target = track.optional ? Binder(m_object, m_object.GetTransform()).Find(track.object)
                                             : &binder.Resolve(track.object, track.place);
        if (!target) continue;
        const auto property =
            m_properties.try_emplace({target->GetLifeline(), track.property}, *target, track.property, track.place);
        // Map entries stay where they are as others are added, so this pointer remains good for
        // the binder's life.
        bound.tracks.push_back({&track, &property.first->second});
    }
    for (const Clip::Cue& event : clip.events) bound.actions.push_back(BindEvent(event.action));
    // Stored only when every name has been resolved, so a failure leaves no half-bound clip to be
    // found later.
    return m_clips[&clip] = std::move(bound);
}

Action ClipBinder::BindEvent(const Data& action) const {
    if (action.Text().find('.') != std::string::npos) {
        return Binder(m_object, m_object.GetTransform().Root()).ResolveAction(action).call;
    }
    for (const auto& component : m_object.Components()) {
        if (Action call = component->FindAction(action.Text())) return call;
    }
    action.Fail("no component of \"" + m_object.Name() + "\" declares this action");
}

}  // namespace engine
