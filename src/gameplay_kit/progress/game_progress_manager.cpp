/*
 * Keeps the current level and stage in memory and in the save data, and reports each stage's start
 * and outcome. Init loads both numbers, and the two Override methods are the path by which they
 * change afterwards, so memory and save stay equal. CompleteStage builds on them to advance the
 * stage and, at the end of a level, the level.
 */
#include "gameplay_kit/progress/game_progress_manager.h"

#include "analytics/analytics_access.h"
#include "analytics/records/level_schemas.h"
#include "core/vornel.h"
#include "engine/base/saturate.h"
#include "engine/scene/describe.h"

using namespace VNAnalytics::Analytics;
using VNCore::Arbor;

namespace VNGameplay {

PARADE_COMPONENT(GameProgressManager);

namespace {

constexpr auto LEVEL_KEY = "progress_manager_level";
constexpr auto STAGE_KEY = "progress_manager_stage";

using EventState = AnalyticsHandler::ProgressState;
using RecordState = GameLevelProgressSchema::ProgressState;

// Sends each outcome twice, as a progression event and as a record; only the event carries the
// score.
void Report(int level, int stage, EventState eventState, RecordState recordState, int score) {
    Arbor::Analytics()->SendProgressionEvent(level, stage, AnalyticsHandler::ProgressPhase::LEVEL_PROGRESS, eventState,
                                             score);
    Arbor::Analytics()->AddEvent(GameLevelProgressSchema(level, stage, recordState));
}

}  // namespace

void GameProgressManager::Init() {
    m_currentLevel = Vornel::GetInt(LEVEL_KEY, 0);
    m_currentStage = Vornel::GetInt(STAGE_KEY, 0);
}

void GameProgressManager::StartStage() const {
    Report(m_currentLevel, m_currentStage, EventState::START, RecordState::START, 0);
}

bool GameProgressManager::CompleteStage(int levelSize, int score) {
    // Kept from before the counters move, so that the report below names the stage just played and
    // not the next one.
    const int level = m_currentLevel;
    const int stage = m_currentStage;
    OverrideStage(engine::SaturatingAdd(stage, 1));

    // The stage counts from 0 and has already moved on: with 3 stages, finishing stage 2 makes it
    // 3, which ends the level.
    const bool levelCompleted = levelSize > 0 && m_currentStage >= levelSize;
    if (levelCompleted) {
        OverrideStage(0);
        OverrideLevel(engine::SaturatingAdd(level, 1));
        // Sent after both counters are saved, so listeners already read the new level and stage 0.
        SendLevelCompletedEvent();
    }
    Report(level, stage, EventState::COMPLETE, RecordState::COMPLETE, score);
    return levelCompleted;
}

void GameProgressManager::FailStage(int score) const {
    Report(m_currentLevel, m_currentStage, EventState::FAIL, RecordState::FAIL, score);
}

void GameProgressManager::OverrideLevel(int level) {
    m_currentLevel = level;
    Vornel::SetInt(LEVEL_KEY, level);
}

void GameProgressManager::OverrideStage(int stage) {
    m_currentStage = stage;
    Vornel::SetInt(STAGE_KEY, stage);
}

}  // namespace VNGameplay
