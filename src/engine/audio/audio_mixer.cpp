#include "engine/audio/audio_mixer.h"

#include <algorithm>

#include "engine/assets/reflection.h"
#include "engine/base/time.h"

namespace engine {
namespace {

template <class T>
Asset<T> FindByName(const std::vector<Asset<T>>& candidates, std::string_view name) {
    const auto found = std::ranges::find(candidates, name, &T::Name);
    return found == candidates.end() ? nullptr : *found;
}

Asset<AudioMixerSnapshot> ReadSnapshot(const Data& data, const AudioMixer& mixer) {
    for (const Data& member : data.Members()) {
        if (!mixer.FindGroup(member.Key())) member.Fail("no such group");
    }
    std::vector<AudioMixerSnapshot::Level> levels;
    for (const Asset<AudioMixerGroup>& group : mixer.Groups()) {
        levels.push_back({group, Clamp01(ReadOr(data, group->Name(), 1.0f))});
    }
    return std::make_shared<AudioMixerSnapshot>(data.Key(), std::move(levels));
}

}  // namespace

float AudioMixerGroup::Gain() const {
    return Volume() * (m_parent ? m_parent->Gain() : 1);
}

float AudioMixerGroup::Volume() const {
    if (m_fadeSeconds <= 0) return m_to;
    return Lerp(m_from, m_to, static_cast<float>(Time::UnscaledNow() - m_fadeStart) / m_fadeSeconds);
}

void AudioMixerGroup::FadeTo(float volume, float seconds) {
    m_from = Volume();
    m_to = volume;
    m_fadeStart = Time::UnscaledNow();
    m_fadeSeconds = seconds;
}

void AudioMixerSnapshot::TransitionTo(float seconds) const {
    for (const Level& level : m_levels) level.group->FadeTo(level.volume, seconds);
}

Asset<AudioMixer> AudioMixer::FromData(const Data& data) {
    data.AllowOnly({"groups", "snapshots"});
    auto mixer = std::make_shared<AudioMixer>();
    for (const Data& group : data["groups"].Items()) {
        const Asset<AudioMixerGroup> master = mixer->m_groups.empty() ? nullptr : mixer->m_groups.front();
        mixer->m_groups.push_back(std::make_shared<AudioMixerGroup>(group.Text(), master));
    }
    for (const Data& snapshot : data["snapshots"].Members())
        mixer->m_snapshots.push_back(ReadSnapshot(snapshot, *mixer));
    if (!mixer->m_snapshots.empty()) mixer->m_snapshots.front()->TransitionTo(0);
    return mixer;
}

Asset<AudioMixerGroup> AudioMixer::FindGroup(std::string_view groupName) const {
    return FindByName(m_groups, groupName);
}

Asset<AudioMixerSnapshot> AudioMixer::FindSnapshot(std::string_view snapshotName) const {
    return FindByName(m_snapshots, snapshotName);
}

}  // namespace engine
