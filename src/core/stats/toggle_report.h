#pragma once

#include "analytics/analytics_access.h"
#include "analytics/records/player_schemas.h"

namespace VNCore::Stats {

/// Tells analytics that the player has set one of the switches.
inline void ReportToggle(const char* system, bool on) {
    using Schema = VNAnalytics::Analytics::PlayerInteractionSchema;
    if (Arbor::Analytics())
        Arbor::Analytics()->AddEvent(Schema(system, Schema::InteractionAction::TOGGLED, on ? 1 : 0));
}

}  // namespace VNCore::Stats
