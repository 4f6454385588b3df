/*
 * Reads clips from data and samples their tracks. FromMembers sends each track through ReadTrack,
 * which splits the name into object, property and parts, and then ReadKeys, which fills in the
 * keys. Reading leaves every track with at least one key, in order of time; Sample and the length
 * calculation rely on both.
 */
#include "engine/animation/clip.h"

#include <algorithm>

#include "engine/assets/reflection.h"

namespace engine {
namespace {

constexpr unsigned ALL_PARTS = 0b1111;

/// Gives the parts that the value spells out.
unsigned ReadValue(const Data& data, Clip::Key& key) {
    if (data.IsBool()) {
        key.value = Vec4(data.Bool() ? 1.0f : 0.0f);
        // A switch has nothing between off and on, so it changes when its key is reached.
        key.step = true;
    } else if (data.IsText()) {
        key.value = Read<Colour>(data).ToVec4();
    } else if (data.IsList()) {
        const auto numbers = Read<std::vector<float>>(data);
        if (numbers.size() < 2 || numbers.size() > 4) data.Fail("expected two to four numbers");
        std::ranges::copy(numbers, &key.value.x);
        // Three numbers give 0b111, so the fourth part is left alone.
        return (1u << numbers.size()) - 1;
    } else {
        key.value = Vec4(Read<float>(data));
    }
    return ALL_PARTS;
}

void ReadKeys(const Data& data, Ease usualEase, Clip::Track& track) {
    // The first item decides: [1, 2] is one constant value, while [[0, 1], [2, 5]] is two keys.
    const bool keyed = data.IsList() && !data.Items().empty() && data.Items().front().IsList();
    if (!keyed) {
        track.parts &= ReadValue(data, track.keys.emplace_back());
        return;
    }
    for (const Data& item : data.Items()) {
        const auto entries = item.Items();
        if (entries.size() != 2 && entries.size() != 3) item.Fail("expected [time, value] or [time, value, ease]");

        Clip::Key key{.time = Read<float>(entries[0]), .ease = usualEase};
        // Equal times are allowed and make the value jump at that moment.
        if (!track.keys.empty() && key.time < track.keys.back().time) item.Fail("keys must be in order of time");
        // Parts can only be lost here: if one key spells out two numbers and another three, the
        // track writes just the first two.
        track.parts &= ReadValue(entries[1], key);
        if (entries.size() == 3 && entries[2].Text() == "step") {
            key.step = true;
        } else if (entries.size() == 3) {
            key.ease = Read<Ease>(entries[2]);
        }
        track.keys.push_back(key);
    }
}

// "?Arm:position.y" gives an optional track for object "Arm", property "position" and parts 0b10.
// Without a colon, or with nothing before it, the object stays ".".
Clip::Track ReadTrack(const Data& data, Ease usualEase) {
    std::string_view name = data.Key();
    Clip::Track track{.object = ".", .optional = name.starts_with('?'), .parts = ALL_PARTS, .place = data.Marker()};
    if (track.optional) name.remove_prefix(1);

    if (const std::size_t colon = name.rfind(':'); colon != std::string_view::npos) {
        if (colon > 0) track.object = name.substr(0, colon);
        name.remove_prefix(colon + 1);
    }
    const bool endsInLetter = name.size() > 2 && name[name.size() - 2] == '.';
    if (const std::size_t part = endsInLetter ? std::string_view("xyzwrgba").find(name.back()) : name.npos;
        part != name.npos) {
        // The letters come in two sets of four, so "g", at index 5, means the same part as "y", at
        // index 1.
        track.parts = 1u << (part % 4);
        name.remove_suffix(2);
    }
    track.property = name;
    ReadKeys(data, usualEase, track);
    return track;
}

}  // namespace

Vec4 Clip::Track::Sample(float time) const {
    // Finds the first key later than `time`, so of several keys at one time the last counts.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    // Ease and step belong to the key being approached, not the one being left. From 0 at 1 s to
    // 10 at 3 s, a linear key gives 2.5 at 1.5 s and a stepped one 0.
    if (next == keys.end() || next->step) return last.value;
    return LerpUnclamped(last.value, next->value, Eased(next->ease, InverseLerp(last.time, next->time, time)));
}

Asset<Clip> Clip::FromData(const Data& data) {
    data.AllowOnly({"length", "loop", "ease", "tracks", "events"});
    return FromMembers(data);
}

Asset<Clip> Clip::FromMembers(const Data& data) {
    auto clip = std::make_shared<Clip>();
    if (const Data* tracks = data.Find("tracks")) {
        const Ease usualEase = ReadOr(data, "ease", Ease::LINEAR);
        for (const Data& track : tracks->Members()) {
            clip->tracks.push_back(ReadTrack(track, usualEase));
            clip->length = std::max(clip->length, clip->tracks.back().keys.back().time);
        }
    }
    if (const Data* events = data.Find("events")) {
        for (const Data& event : events->Items()) {
            if (event.Items().size() != 2) event.Fail("expected [time, action]");
            clip->events.push_back({Read<float>(event.Items()[0]), event.Items()[1]});
            clip->length = std::max(clip->length, clip->events.back().time);
        }
        // Events at the same time keep the order in which they were written.
        std::ranges::stable_sort(clip->events, {}, &Cue::time);
    }
    // A written length wins over the last key or event, even if it is shorter.
    clip->length = std::max(ReadOr(data, "length", clip->length), 0.0f);
    // Looping divides by the length, so a clip without one must not loop.
    clip->loop = ReadOr(data, "loop", false) && clip->length > 0;
    return clip;
}

}  // namespace engine
