/*
 * Reports what the player does, in two ways. Plain events, such as a parole result or a chosen
 * cosmetic, are sent complete in one call. The attempt at a case is instead a record that
 * SendLevelStartedEvent opens and SendCalyxGameOver later fills in and closes, so the start has to
 * come before the verdict. Level number, cosmetic and time are looked up at the moment of the
 * call, not passed in by the caller.
 */
#include "game/hooks/project_analytics_handler.h"

#include "analytics/analytics_access.h"
#include "analytics/events/event_names.h"
#include "analytics/events/param_names.h"
#include "core/utils/time_utils.h"
#include "game/hooks/project_upgrades.h"
#include "game/levels/level_data.h"
#include "game/levels/level_manager.h"
#include "gameplay_kit/cosmetics/cosmetic_manager.h"
#include "gameplay_kit/progress/game_progress_manager.h"
#include "gameplay_kit/upgrades/upgrade_manager.h"
#include "gameplay_kit/wallet/simple_bank.h"

using namespace VNAnalytics::Analytics;
using namespace VNGameplay;
using VNCore::Arbor;

namespace {

// Time since the case began, as the current epoch time less the start that LevelManager keeps. A
// start at 10000 and a call at 72500 give 62500, or 62.5 seconds. It is wall-clock time, so pauses
// count too.
std::int64_t MillisecondsOnCase() {
    return VNCore::Utils::TimeUtils::GetEpochTimeMills() - LevelManager::Instance().GetLevelTime();
}

}  // namespace

// The balance, the level number and the upgrade level are read as the event is built. Calling this
// after the progress or the wallet has changed reports the new values, so the order at the call
// site matters.
void ProjectAnalyticsHandler::SendPoliceArtistGameOverEvent(const std::string& result, const std::string& levelID,
                                                            int currencyEarned, const std::string& choice) {
    Arbor::Analytics()->SendEvent(Events::POLICE_ARTIST_GAME_OVER,
                                  {
                                      {Params::LEVEL_NUMBER, GameProgressManager::CurrentLevel()},
                                      {Params::LEVEL_ID, levelID},
                                      {Params::CURRENCY_EARNED, currencyEarned},
                                      {Params::CURRENCY_BALANCE, static_cast<int>(SimpleBank::Instance().Money())},
                                      {Params::CHOICE, choice},
                                      {Params::UPGRADE_1, UpgradeManager::Instance().GetLevel(ProjectUpgrades::OFFICE)},
                                      {Params::TIME, MillisecondsOnCase()},
                                      {Params::COSMETIC_ID, CosmeticManager::Instance().GetClientIDOfCurrentCosmetic()},
                                      {Params::RESULT, result},
                                  });
}

void ProjectAnalyticsHandler::SendParoleEvent(const std::string& result, const std::string& levelID) {
    Arbor::Analytics()->SendEvent(Events::PAROLE, {
                                                      {Params::LEVEL_NUMBER, GameProgressManager::CurrentLevel()},
                                                      {Params::LEVEL_ID, levelID},
                                                      {Params::RESULT, result},
                                                  });
}

void ProjectAnalyticsHandler::SendCosmeticsPressedEvent() {
    Arbor::Analytics()->SendEvent(Events::COSMETICS_PRESSED);
}

void ProjectAnalyticsHandler::SendCosmeticChosenEvent(const std::string& choice) {
    Arbor::Analytics()->SendEvent(Events::COSMETIC_CHOSEN, Params::CHOICE, choice);
}

void ProjectAnalyticsHandler::SendLevelStartedEvent(bool rewardUsed) {
    const auto& level = LevelManager::Instance().GetCurrentLevel();
    // Without a current case the record is still opened, with an empty name. The verdict, duration
    // and cosmetic are not known yet and are set when the case ends.
    GameOverStatsSchema record(level ? level->name : "", GameProgressManager::CurrentLevel(), std::nullopt, 0);
    record.SetGameStageRewardUsed(rewardUsed);
    Arbor::Analytics()->AddEvent(std::move(record));
}

void ProjectAnalyticsHandler::SendCalyxGameOver(Outcome outcome) {
    // A pause sends the open record as it stands. A record made now would carry the verdict without the case.
    auto* record = Arbor::Analytics()->GetOpenEvent<GameOverStatsSchema>();
    if (!record) return;
    // All three values must be set before the close, which ends the record.
    record->SetGameStageOutcome(outcome);
    record->SetGameStageDuration(MillisecondsOnCase());
    record->SetGameStagePlayerObjectID(CosmeticManager::Instance().GetClientIDOfCurrentCosmetic());
    SendCloseEvent();
}

// Closes the record as it stands. Called on its own, it adds no verdict or duration.
void ProjectAnalyticsHandler::SendCloseEvent() {
    Arbor::Analytics()->CloseEvent<GameOverStatsSchema>();
}
