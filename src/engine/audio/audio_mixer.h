#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"

namespace engine {

/// A bus that sources play through. It may give way to another group: while that one sounds, it is turned down at
/// once, and it comes back over a moment once that one has stopped.
class AudioMixerGroup {
public:
    struct GivingWay {
        Asset<const AudioMixerGroup> to;
        /// At the full volume of the other group; less as that one is quieter.
        float decibels = 0;
        /// Seconds to come back from all of `decibels`.
        float release = 0;
    };

    AudioMixerGroup(std::string name, Asset<const AudioMixerGroup> parent)
        : m_name(std::move(name)), m_parent(std::move(parent)) {}

    const std::string& Name() const { return m_name; }
    /// Its own volume now, as far as it gives way, times that of the master group.
    float Gain() const;
    /// Whether it is this group or one below it.
    bool IsWithin(const AudioMixerGroup& group) const;

    const std::optional<GivingWay>& GivesWay() const { return m_givingWay; }
    /// `loudness` is the gain of the loudest voice of the other group now, from 0 to 1. Audio::Update tells it. True
    /// if this group has gone down for it.
    bool Hear(float loudness);

private:
    friend class AudioMixer;
    friend class AudioMixerSnapshot;

    float Volume() const;
    void FadeTo(float volume, float seconds);

    std::string m_name;
    Asset<const AudioMixerGroup> m_parent;
    float m_from = 1;
    float m_to = 1;
    double m_fadeStart = 0;
    float m_fadeSeconds = 0;
    std::optional<GivingWay> m_givingWay;
    /// Negative while giving way.
    float m_wayDecibels = 0;
    double m_heardAt = 0;
};

/// A volume for every group of a mixer.
class AudioMixerSnapshot {
public:
    struct Level {
        Asset<AudioMixerGroup> group;
        float volume = 1;
    };

    AudioMixerSnapshot(std::string name, std::vector<Level> levels)
        : m_name(std::move(name)), m_levels(std::move(levels)) {}

    const std::string& Name() const { return m_name; }
    /// Moves the groups to these volumes over unscaled time; at once for 0.
    void TransitionTo(float seconds) const;

private:
    std::string m_name;
    std::vector<Level> m_levels;
};

/// A master group, the groups below it, and named snapshots of their volumes. It starts in its first snapshot.
class AudioMixer : public NamedAsset {
public:
    /// The application's mixer: the groups "Master", "Music" and "Effects", and the snapshots "All", "Music",
    /// "Effects" and "None". The music gives way to the effects.
    static constexpr std::string_view MAIN = "Configs/Mixer";

    static Asset<AudioMixer> FromData(const Data& data);

    /// The master group first.
    const std::vector<Asset<AudioMixerGroup>>& Groups() const { return m_groups; }
    /// Both give null for an unknown name.
    Asset<AudioMixerGroup> FindGroup(std::string_view groupName) const;
    Asset<AudioMixerSnapshot> FindSnapshot(std::string_view snapshotName) const;

private:
    std::vector<Asset<AudioMixerGroup>> m_groups;
    std::vector<Asset<AudioMixerSnapshot>> m_snapshots;
};

}  // namespace engine
