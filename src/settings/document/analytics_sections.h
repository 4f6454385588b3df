#pragma once

#include "settings/document/section.h"

// The sections that steer analytics, consent and the rating prompt.
namespace VNGameSettings::GameSettings {

struct AnalyticsSamplingSettings : Section {
    /// The named providers get only these events (a white list), or all but these.
    struct List : Section {
        bool isWhiteList = false;
        std::vector<std::string> providers;
        std::vector<std::string> events;

        void AddMappings() const override;
    };

    /// Sent to our own backend even for a player whose events are otherwise not recorded.
    std::vector<std::string> tolvaMandatoryEvents;
    std::vector<List> samplingLists;

    void AddMappings() const override;
};

/// The record stream.
struct FirehoseSettings : Section {
    bool enabled = false;
    int countToSend = 0;
    std::string apiEndPoint;
    /// No key of the document fills these three.
    std::string streamName;
    std::string cognitoIdentityPoolID;
    std::string cognitoRegion;

    void AddMappings() const override;
};

/// The consent question.
struct GDPR : Section {
    bool enabled = false;
    int bootsRequired = 0;
    int sessionsRequired = 0;
    bool allowNoConsent = false;
    std::vector<std::string> euCountries = {"GB", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR",
                                            "DE", "GR", "HU", "IE", "IT", "LV", "LT", "LU", "MT", "NL",
                                            "PL", "PT", "RO", "SK", "SI", "ES", "SE", "CH", "AT"};
    bool useAltText = false;
    bool nativeRating = false;
    bool useOneTapGDPRPopUp = false;
    int showGDPRReminderEveryX = 2;
    bool isReminderLocationTopOfScreen = false;
    bool isReminderLocationMiddleOfScreen = false;
    bool isGDPRReminderAutoClose = false;
    float gdprAutoCloseTimer = 0;
    float interstitialGlobalCoolDownNoConsentMultiplier = 1;
    std::string privacyPolicyLink;

    void AddMappings() const override;
};

/// The tracking-permission prompt.
struct VNIDFASettings : Section {
    /// Holds the consent question back until the first resume.
    bool delayGDPRshow = false;
    bool enabled = true;
    bool showOnBoot = true;
    bool softForceAccept = true;
    bool showSoftMessage = true;
    bool useVornelStyleOnSoft = true;
    bool showOnOldOS = true;

    void AddMappings() const override;
};

struct RatingsSettings : Section {
    bool enabled = false;
    bool native = true;
    /// The fewest stars that lead to the store page instead of a feedback mail.
    int ratingReviewThreshold = 4;
    int showAfterXGames = 2;

    void AddMappings() const override;
};

namespace RatingExtension {
inline bool GetRatingEnabled(const RatingsSettings& settings) {
    return settings.enabled;
}
}  // namespace RatingExtension

}  // namespace VNGameSettings::GameSettings
