#pragma once

namespace platform {

/// Installs the stand-ins for the game-analytics, app-events, attribution and crash-report SDKs, the usage analytics
/// and the advertising id. Each records its calls in the CallLog under its interface's name, and sends nothing
/// anywhere.
void ProvideAnalyticsStandIns();

}  // namespace platform
