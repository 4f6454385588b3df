/*
 * Decides whether a player without a network may go on, and shows the connection pop-up if not.
 * Play is refused only when the device is unreachable, a pop-up is available and the settings rule
 * applies to this player.
 */
#include "core/network/network_settings_manager.h"

#include "analytics/events/event_names.h"
#include "core/core_access.h"
#include "core/ui/connection_pop_ups.h"
#include "core/vornel.h"
#include "platform/reachability.h"
#include "platform/service.h"
#include "settings/sections.h"

namespace VNCore::Network {

namespace Sections = VNGameSettings::Sections;

namespace {

bool MustThisPlayerBeOnline() {
    const auto rule = Sections::Find(&Sections::Document::forceConnectionSettings);
    // Without a rule, or with it switched off, nobody has to be online.
    if (!rule || !rule->enabled) return false;

    const Stats::UseStatsManager& stats = *Arbor::Core()->GetUseStats();
    // All three counts must reach their limits, and reaching one exactly is enough: a limit of 3
    // games is met at the third play.
    return stats.GetTotalNumberOfPlays() >= rule->showAfterXGames &&
           stats.GetNumberOfBoots() >= rule->showAfterXBoots && stats.GetNumberOfSessions() >= rule->showAfterXSessions;
}

}  // namespace

bool NetworkSettings::IsAirplaneMode() const {
    return !platform::Service<platform::Reachability>().IsReachable();
}

bool NetworkSettingsManager::CheckCanPlay(engine::Action closedCallback) {
    // With no delegate or no pop-up there is nothing to show the player, so play is allowed.
    if (!IsInAirplaneMode() || !m_delegate || !m_delegate->GetForceConnectionPopUp()) return true;
    if (!MustThisPlayerBeOnline()) return true;

    Vornel::SendEvent(VNAnalytics::Analytics::Events::NO_INTERNET_CONNECTION);
    UI::PopUpBase::ShowPopup<UI::PopUpForceConnection>(m_delegate->GetForceConnectionPopUp(),
                                                       std::move(closedCallback));
    // `closedCallback` has been handed to the pop-up by now. On the paths that return true it is
    // never run, so the caller carries on by itself.
    return false;
}

}  // namespace VNCore::Network
