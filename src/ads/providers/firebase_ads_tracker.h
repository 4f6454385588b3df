#pragma once

/// Counts the provider's ads that the player has watched, and reports every fifth to the app-analytics SDK.
struct FirebaseAdsTracker {
    static void FirebaseAdWatchedEvent();
};
