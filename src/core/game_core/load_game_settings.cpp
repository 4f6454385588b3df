/*
 * Blocks the loading screen until the remote settings arrive or a countdown ends. OnStart
 * registers the component, subscribes to the settings event and sets the wait; OnUpdate counts it
 * down. Both ways out lead to Finish, which reports whether settings came and then releases the
 * blocker.
 */
#include "core/game_core/load_game_settings.h"

#include <algorithm>

#include "analytics/analytics_access.h"
#include "analytics/records/app_schemas.h"
#include "core/core_access.h"
#include "core/game_core/game_core_access.h"
#include "engine/base/time.h"
#include "engine/scene/scene_object.h"
#include "settings/game_settings_events.h"
#include "settings/sections.h"

namespace VNGameCore::LoadGame {

namespace Sections = VNGameSettings::Sections;
using VNCore::Arbor;
using VNCore::Utils::TimeUtils;
using VNGameSettings::GameSettings::GameSettingsEvents;

namespace {

// The long frames of loading must not use up the wait.
constexpr float LONGEST_COUNTED_FRAME = 1.0f / 30;

std::int64_t WaitInMilliseconds() {
    const auto* stats = Arbor::Core()->GetUseStats();
    // Missing statistics are treated like a first boot and get the longer wait of 2500 ms. From
    // the second boot on, the settings' own timeout applies, or 1000 ms if that section is absent.
    if (!stats || stats->GetNumberOfBoots() < 2) return VNLoadGameSettings::TIME_WAIT_MS_FIRST_BOOT;
    const auto section = Sections::Find(&Sections::Document::loadGameSettings);
    return section ? section->timeoutOnSubsequentBoots : VNLoadGameSettings::TIME_WAIT_MS_OTHER_BOOT;
}

}  // namespace

void VNLoadGameSettings::OnStart() {
    // The load manager has already added this component; AddObject skips an address that it holds,
    // so registering again changes nothing.
    Arbor::GameCore()->RegisterObject(this);
    GameSettingsEvents::GameSettingsUpdated.Subscribe(this, &VNLoadGameSettings::HandleGameSettingsUpdated);
    m_timeRemaining = static_cast<float>(TimeUtils::MillisecondsToSeconds(WaitInMilliseconds()));
    m_counting = true;
    LoadingStartTime = TimeUtils::GetEpochTimeMills();
}

void VNLoadGameSettings::OnUpdate() {
    // A doomed screen must stop counting, or the wait could still run out and report a timeout.
    if (!m_counting || Object().IsDoomed()) return;
    // A frame of half a second counts as 1/30 s, so a wait of 2500 ms spans at least about 75
    // frames, however slow they are.
    m_timeRemaining -= std::min(engine::Time::UnscaledDelta(), LONGEST_COUNTED_FRAME);
    if (m_timeRemaining > 0) return;
    m_counting = false;
    Finish(false);
}

void VNLoadGameSettings::HandleGameSettingsUpdated() {
    Finish(true);
}

void VNLoadGameSettings::Finish(bool settingsReceived) {
    const auto* stats = Arbor::Core()->GetUseStats();
    if (stats && Arbor::Analytics()) {
        Arbor::Analytics()->AddEvent(
            VNAnalytics::Analytics::GameLoadedSchema(stats->GetNumberOfBoots(), settingsReceived));
    }
    // Comes last, because releasing the final blocker destroys the screen that this component sits
    // on.
    Arbor::GameCore()->UnregisterObject(this);
}

}  // namespace VNGameCore::LoadGame
