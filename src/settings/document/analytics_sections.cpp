/*
 * Ties the fields for analytics sampling, event sending, consent, tracking permission and ratings
 * to their document keys. Each key equals its field's name, so renaming a field calls for leaving
 * its string alone. Numbers mostly carry a Within limit that suits their kind: a count, a wait or
 * a factor.
 */
#include "settings/document/analytics_sections.h"

namespace VNGameSettings::GameSettings {

// The nested List is a section of its own, with keys separate from those of the settings around
// it.
void AnalyticsSamplingSettings::List::AddMappings() const {
    AddMapping("isWhiteList", isWhiteList);
    AddMapping("providers", providers);
    AddMapping("events", events);
}

void AnalyticsSamplingSettings::AddMappings() const {
    AddMapping("tolvaMandatoryEvents", tolvaMandatoryEvents);
    AddMapping("samplingLists", samplingLists);
}

void FirehoseSettings::AddMappings() const {
    AddMapping("enabled", enabled);
    AddMapping("countToSend", countToSend, Within::COUNT);
    AddMapping("apiEndPoint", apiEndPoint);
}

void GDPR::AddMappings() const {
    AddMapping("enabled", enabled);
    // Boots and sessions are two separate thresholds, both limited as counts.
    AddMapping("bootsRequired", bootsRequired, Within::COUNT);
    AddMapping("sessionsRequired", sessionsRequired, Within::COUNT);
    AddMapping("allowNoConsent", allowNoConsent);
    AddMapping("euCountries", euCountries);
    AddMapping("useAltText", useAltText);
    AddMapping("nativeRating", nativeRating);
    AddMapping("useOneTapGDPRPopUp", useOneTapGDPRPopUp);
    AddMapping("showGDPRReminderEveryX", showGDPRReminderEveryX, Within::COUNT);
    // Top and middle are separate flags, not one choice of position, so code that places the
    // reminder has to handle each combination.
    AddMapping("isReminderLocationTopOfScreen", isReminderLocationTopOfScreen);
    AddMapping("isReminderLocationMiddleOfScreen", isReminderLocationMiddleOfScreen);
    AddMapping("isGDPRReminderAutoClose", isGDPRReminderAutoClose);
    // A time and not a count, hence the same limit as the waits of the rewarded-ad overlay.
    AddMapping("gdprAutoCloseTimer", gdprAutoCloseTimer, Within::PLAYER_WAIT);
    // A factor, so it takes MULTIPLIER, while the interstitialGlobalCoolDown in AdSettings takes
    // PACING.
    AddMapping("interstitialGlobalCoolDownNoConsentMultiplier", interstitialGlobalCoolDownNoConsentMultiplier,
               Within::MULTIPLIER);
    AddMapping("privacyPolicyLink", privacyPolicyLink);
}

void VNIDFASettings::AddMappings() const {
    // The lower-case "show" is part of the key. Nothing in this section takes a limit.
    AddMapping("delayGDPRshow", delayGDPRshow);
    AddMapping("enabled", enabled);
    AddMapping("showOnBoot", showOnBoot);
    AddMapping("softForceAccept", softForceAccept);
    AddMapping("showSoftMessage", showSoftMessage);
    AddMapping("useVornelStyleOnSoft", useVornelStyleOnSoft);
    AddMapping("showOnOldOS", showOnOldOS);
}

void RatingsSettings::AddMappings() const {
    AddMapping("enabled", enabled);
    AddMapping("native", native);
    // Mapped without a limit, unlike the number of games below.
    AddMapping("ratingReviewThreshold", ratingReviewThreshold);
    AddMapping("showAfterXGames", showAfterXGames, Within::COUNT);
}

}  // namespace VNGameSettings::GameSettings
