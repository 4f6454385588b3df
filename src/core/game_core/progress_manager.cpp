/*
 * Keeps the player's level and stage in memory and in the save data, and reports stage starts,
 * completions and failures to analytics. The constructor loads both counters, and from then on
 * they change only through OverrideLevel and OverrideStage, which write the member and the save
 * together. CompleteStage is the one reporting method that moves the counters.
 */
#include "core/game_core/progress_manager.h"

#include "analytics/analytics_access.h"
#include "analytics/records/level_schemas.h"
#include "core/core_access.h"
#include "core/events/game_core_events.h"
#include "core/save_data/buckets.h"
#include "engine/base/saturate.h"

namespace VNGameCore::Progress {

using namespace VNAnalytics::Analytics;
using engine::SaturatingAdd;
using VNCore::Arbor;
using VNCore::SaveData::BucketGameCore;

namespace {

// Each report goes out twice, as a progression event and as a level progress record. Without
// analytics it is dropped, and the counters are not affected.
void Report(int level, int stage, ProgressState state, int score) {
    auto* analytics = Arbor::Analytics();
    if (!analytics) return;
    analytics->SendProgressionEvent(level, stage, ProgressPhase::LEVEL_PROGRESS, state, score);
    analytics->AddEvent(
        GameLevelProgressSchema(level, stage, static_cast<GameLevelProgressSchema::ProgressState>(state)));
}

}  // namespace

ProgressManager::ProgressManager()
    : m_currentLevel(Arbor::Core()->GetInt(BucketGameCore::LEVEL_INDEX, 0)),
      m_currentStage(Arbor::Core()->GetInt(BucketGameCore::STAGE_INDEX, 0)) {}

void ProgressManager::OverrideLevel(int level) {
    m_currentLevel = level;
    Arbor::Core()->SetInt(BucketGameCore::LEVEL_INDEX, level);
}

void ProgressManager::OverrideStage(int stage) {
    m_currentStage = stage;
    Arbor::Core()->SetInt(BucketGameCore::STAGE_INDEX, stage);
}

void ProgressManager::StartStage(int stageNumber) const {
    Report(m_currentLevel, StageToReport(stageNumber), ProgressState::START, AnalyticsHandler::NO_SCORE);
}

bool ProgressManager::CompleteStage(int levelSize, int score, int stageNumber) {
    // Level and stage are taken before the counters move, so the report at the end names the stage
    // that was played and not the next one.
    const int level = m_currentLevel;
    const int stage = StageToReport(stageNumber);

    OverrideStage(SaturatingAdd(m_currentStage, 1));
    // A `levelSize` below 1 never completes a level, so the stage just keeps counting up.
    const bool levelCompleted = levelSize >= 1 && m_currentStage >= levelSize - 1;
    if (levelCompleted) {
        OverrideStage(0);
        OverrideLevel(SaturatingAdd(m_currentLevel, 1));
        // Sent after both counters are set, so a listener that reads them finds the new level at
        // stage 0.
        VNGameCore::Events::GameCoreEvents::SendLevelCompletedEvent();
    }
    Report(level, stage, ProgressState::COMPLETE, score);
    return levelCompleted;
}

void ProgressManager::FailStage(int score, int stageNumber) const {
    Report(m_currentLevel, StageToReport(stageNumber), ProgressState::FAIL, score);
}

}  // namespace VNGameCore::Progress
