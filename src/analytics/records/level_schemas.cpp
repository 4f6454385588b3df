/*
 * Fills the level records, turning enum values into the texts that are sent by using them as
 * indexes into name tables.
 */
#include "analytics/records/level_schemas.h"

#include <array>

namespace VNAnalytics::Analytics {

namespace {

// Both tables follow the order of their enums, so a new enum value needs its name at the same
// position. FAIL is 2 and gives "fail"; a value past the end makes at() throw.
constexpr std::array PROGRESS_NAMES{"start", "complete", "fail"};
constexpr std::array OUTCOME_NAMES{"success", "failed", "retry", "skipped"};

}  // namespace

GameLevelProgressSchema::GameLevelProgressSchema(int level, int stage, ProgressState progressState)
    : ClosedSchema("game_level_progress") {
    SetDictValue(Keys::GameLevelValue, level);
    SetDictValue(Keys::GameStageValue, stage);
    SetDictValue(Keys::GameStageContext, PROGRESS_NAMES.at(static_cast<std::size_t>(progressState)));
}

GameOverStatsSchema::GameOverStatsSchema(RecordText levelID, int levelNumber, RecordText stageID, int stageNumber)
    : GameOverStatsSchema() {
    // An empty id leaves its key out, while the level and stage numbers are written even when
    // zero.
    SetDictValue(Keys::GameLevelID, levelID.UnlessEmpty());
    SetDictValue(Keys::GameStageID, stageID.UnlessEmpty());
    SetDictValue(Keys::GameLevelValue, levelNumber);
    SetDictValue(Keys::GameStageValue, stageNumber);
}

void GameOverStatsSchema::SetGameStageOutcome(CompletedStatus status) {
    SetDictValue(Keys::GameStageOutcome, OUTCOME_NAMES.at(static_cast<std::size_t>(status)));
}

}  // namespace VNAnalytics::Analytics
