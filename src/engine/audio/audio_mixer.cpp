/*
 * Builds groups of volumes from data and works out how loud each one is now. FromData makes the
 * groups first, because the giving-way rules and the snapshots find them by name, and then enters
 * the first snapshot. A group's gain combines its fading volume, the decibels by which it gives
 * way and its parent's gain. Fades are worked out from the clock whenever they are asked for,
 * while giving way moves on only when Hear is called.
 */
#include "engine/audio/audio_mixer.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <utility>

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
        // The loop below looks up only groups that exist, so a misspelt name would otherwise pass
        // unnoticed.
        if (!mixer.FindGroup(member.Key())) member.Fail("no such group");
    }
    std::vector<AudioMixerSnapshot::Level> levels;
    for (const Asset<AudioMixerGroup>& group : mixer.Groups()) {
        // A group that the snapshot leaves out gets 1, so a transition leaves no group at the
        // volume of an earlier snapshot.
        levels.push_back({group, Clamp01(ReadOr(data, group->Name(), 1.0f))});
    }
    return std::make_shared<AudioMixerSnapshot>(data.Key(), std::move(levels));
}

float ReadNumber(const Data& data, float lowest, float highest) {
    const auto number = static_cast<float>(data.Number());
    // The test is negated so that NaN, which fails every comparison, is refused as well.
    if (!(number >= lowest && number <= highest)) data.Fail(fmt::format("must be from {} to {}", lowest, highest));
    return number;
}

std::vector<std::pair<Asset<AudioMixerGroup>, AudioMixerGroup::GivingWay>> ReadGivingWay(const Data& data,
                                                                                         const AudioMixer& mixer) {
    constexpr float DEEPEST = 40;
    constexpr float SLOWEST = 10;
    std::vector<std::pair<Asset<AudioMixerGroup>, AudioMixerGroup::GivingWay>> rules;
    for (const Data& member : data.Members()) {
        member.AllowOnly({"to", "decibels", "release"});
        const Asset<AudioMixerGroup> group = mixer.FindGroup(member.Key());
        const Asset<AudioMixerGroup> to = mixer.FindGroup(member["to"].Text());
        if (!group) member.Fail("no such group");
        if (!to) member["to"].Fail("no such group");
        // Within one branch, a group's own voices could count as the sound it gives way to. This
        // also rules out the group itself.
        if (to->IsWithin(*group) || group->IsWithin(*to)) member["to"].Fail("a group gives way only to another branch");
        // Hear divides by the release, so it may not be 0.
        rules.emplace_back(group, AudioMixerGroup::GivingWay{to, ReadNumber(member["decibels"], 0, DEEPEST),
                                                             ReadNumber(member["release"], 0.01f, SLOWEST)});
    }
    return rules;
}

}  // namespace

// Decibels become a factor: at volume 0.5 and -20 decibels, the result is 0.5 * 0.1 = 0.05, times
// the parent's gain.
float AudioMixerGroup::Gain() const {
    return Volume() * std::pow(10.0f, m_wayDecibels / 20) * (m_parent ? m_parent->Gain() : 1);
}

bool AudioMixerGroup::IsWithin(const AudioMixerGroup& group) const {
    return this == &group || (m_parent && m_parent->IsWithin(group));
}

bool AudioMixerGroup::Hear(float loudness) {
    const double now = Time::UnscaledNow();
    // Time between calls counts as recovery, however long the gap; the min below stops it at the
    // wanted level.
    const auto elapsed = static_cast<float>(now - std::exchange(m_heardAt, now));
    if (!m_givingWay) return false;
    // With 12 decibels and a release of 2 s, loudness 1 gives -12 at once. If silence follows, a
    // call 0.5 s later gives -12 + 12 * 0.5 / 2 = -9.
    const float wanted = -m_givingWay->decibels * Clamp01(loudness);
    // Down at once, so that the first moment of the other sound is already clear; back up gently.
    const float before = std::exchange(
        m_wayDecibels, wanted <= m_wayDecibels
                           ? wanted
                           : std::min(wanted, m_wayDecibels + m_givingWay->decibels * elapsed / m_givingWay->release));
    // A level that merely holds gives false, so only a fresh drop is reported.
    return m_wayDecibels < before;
}

float AudioMixerGroup::Volume() const {
    if (m_fadeSeconds <= 0) return m_to;
    return Lerp(m_from, m_to, static_cast<float>(Time::UnscaledNow() - m_fadeStart) / m_fadeSeconds);
}

void AudioMixerGroup::FadeTo(float volume, float seconds) {
    // This must come before the other fields change, as Volume reads them; a fade that interrupts
    // another then starts without a jump.
    m_from = Volume();
    m_to = volume;
    m_fadeStart = Time::UnscaledNow();
    m_fadeSeconds = seconds;
}

void AudioMixerSnapshot::TransitionTo(float seconds) const {
    for (const Level& level : m_levels) level.group->FadeTo(level.volume, seconds);
}

Asset<AudioMixer> AudioMixer::FromData(const Data& data) {
    data.AllowOnly({"groups", "giveWay", "snapshots"});
    auto mixer = std::make_shared<AudioMixer>();
    for (const Data& group : data["groups"].Items()) {
        // The first group has no parent, and all later ones hang directly below it.
        const Asset<AudioMixerGroup> master = mixer->m_groups.empty() ? nullptr : mixer->m_groups.front();
        mixer->m_groups.push_back(std::make_shared<AudioMixerGroup>(group.Text(), master));
    }
    if (const Data* givingWay = data.Find("giveWay")) {
        for (auto& [group, rule] : ReadGivingWay(*givingWay, *mixer)) group->m_givingWay = std::move(rule);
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
