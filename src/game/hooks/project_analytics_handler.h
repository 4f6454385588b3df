#pragma once

#include <string>

#include "analytics/records/level_schemas.h"

/// The game's own analytics events, and the record of each attempt at a case.
class ProjectAnalyticsHandler {
public:
    using Outcome = VNAnalytics::Analytics::GameOverStatsSchema::CompletedStatus;

    static constexpr const char* PAROLE_CORRECT = "correct";
    static constexpr const char* PAROLE_WRONG = "wrong";
    static constexpr const char* LEVEL_COMPLETE = "completed";
    static constexpr const char* LEVEL_FAILED = "failed";
    static constexpr const char* MALE_OFFICER = "male";
    static constexpr const char* FEMALE_OFFICER = "female";

    static void SendPoliceArtistGameOverEvent(const std::string& result, const std::string& levelID, int currencyEarned,
                                              const std::string& choice);
    static void SendParoleEvent(const std::string& result, const std::string& levelID);
    static void SendCosmeticsPressedEvent();
    static void SendCosmeticChosenEvent(const std::string& choice);

    /// Opens the attempt's record.
    static void SendLevelStartedEvent(bool rewardUsed);
    /// Completes the attempt's record and sends it.
    static void SendCalyxGameOver(Outcome outcome);
    static void SendCloseEvent();
};
