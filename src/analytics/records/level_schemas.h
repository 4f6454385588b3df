/*
 * Declares two records of play: a closed one for a single progress step, and an open one that
 * gathers the figures of a level through its setters. Each setter writes one typed key, and a
 * second call replaces the first value. Keys that are never set stay out of what is sent.
 */
#pragma once

#include "analytics/records/analytic_parameter_types.h"
#include "analytics/records/base_schema.h"

// Records of levels started, won and lost.
namespace VNAnalytics::Analytics {

struct GameLevelProgressSchema : ClosedSchema {
    // The order is that of PROGRESS_NAMES in the source file, which is indexed by these values.
    enum class ProgressState { START, COMPLETE, FAIL };

    GameLevelProgressSchema(int level, int stage, ProgressState progressState);
};

/// Opened when a level starts, filled in while it is played, and closed at its end.
struct GameOverStatsSchema : OpenSchema {
    // Indexes OUTCOME_NAMES, so RETRY, at position 2, is sent as "retry". Reordering the values
    // here alone would send wrong outcomes.
    enum class CompletedStatus { SUCCESS, FAILED, RETRY, SKIPPED };

    static constexpr auto EVENT_NAME = "game_over_stats";

    // Leaves the level and stage keys unset. The constructor below delegates to this one, so both
    // use the same event name.
    GameOverStatsSchema() : OpenSchema(EVENT_NAME) {}
    GameOverStatsSchema(RecordText levelID, int levelNumber, RecordText stageID, int stageNumber);

    // As with the other text setters here, a null argument is dropped and leaves an earlier value
    // in place.
    void SetGameLevelContext(RecordText context) { SetDictValue(Keys::GameLevelContext, context); }
    void SetGameLevelType(RecordText type) { SetDictValue(Keys::GameLevelType, type); }

    void SetGameStageOutcome(CompletedStatus status);
    void SetGameStageContext(RecordText context) { SetDictValue(Keys::GameStageContext, context); }
    void SetGameStageCount(int count) { SetDictValue(Keys::GameStageCount, count); }
    void SetGameStageDistance(float distance) { SetDictValue(Keys::GameStageDistance, distance); }
    // The duration is stored as given, with no conversion of units. A key drops values of another
    // type, so a change to this parameter's type must go with a change to the key's.
    void SetGameStageDuration(std::int64_t duration) { SetDictValue(Keys::GameStageDuration, duration); }
    void SetGameStageItem(RecordText item) { SetDictValue(Keys::GameStageItem, item); }
    void SetGameStagePosition(int position) { SetDictValue(Keys::GameStagePosition, position); }
    void SetGameStageProgression(float progression) { SetDictValue(Keys::GameStageProgression, progression); }
    void SetGameStageScore(int score) { SetDictValue(Keys::GameStageScore, score); }
    void SetGameStageType(RecordText type) { SetDictValue(Keys::GameStageType, type); }

    void SetGameStageRewardID(RecordText id) { SetDictValue(Keys::GameStageRewardID, id); }
    void SetGameStageRewardType(RecordText type) { SetDictValue(Keys::GameStageRewardType, type); }
    // False is sent as a value of its own, which differs from never calling this.
    void SetGameStageRewardUsed(bool used) { SetDictValue(Keys::GameStageRewardUsed, used); }

    void SetGameStageEnvObjectCount(int count) { SetDictValue(Keys::GameStageEnvObjectCount, count); }
    void SetGameStageEnvObjectID(RecordText id) { SetDictValue(Keys::GameStageEnvObjectID, id); }
    void SetGameStageEnvObjectType(RecordText type) { SetDictValue(Keys::GameStageEnvObjectType, type); }
    // Reads 0 while unset, so a caller can keep a running total: reading 0, adding 5 and setting 5
    // works for the first hit as for later ones.
    int GameStageEnvObjectDamage() const { return GetDictValue(Keys::GameStageEnvObjectDamage); }
    void SetGameStageEnvObjectDamage(int damage) { SetDictValue(Keys::GameStageEnvObjectDamage, damage); }
    // A result of 0 can mean that no health was set or that it was set to 0.
    int GameStageEnvObjectHealth() const { return GetDictValue(Keys::GameStageEnvObjectHealth); }
    void SetGameStageEnvObjectHealth(int health) { SetDictValue(Keys::GameStageEnvObjectHealth, health); }

    void SetGameStagePlayerObjectCount(int count) { SetDictValue(Keys::GameStagePlayerObjectCount, count); }
    void SetGameStagePlayerObjectHealth(int health) { SetDictValue(Keys::GameStagePlayerObjectHealth, health); }
    void SetGameStagePlayerObjectID(RecordText id) { SetDictValue(Keys::GameStagePlayerObjectID, id); }
    void SetGameStagePlayerObjectType(RecordText type) { SetDictValue(Keys::GameStagePlayerObjectType, type); }

    // The key is the same for every level, so the records share one entry in the join map.
    // SetAsNewInstance must be called for each new run of a level, or its records would carry the
    // join id of the run before.
    std::string GetUniqueKeyForJoin() const override { return "GameOverStatsSchema"; }
};

}  // namespace VNAnalytics::Analytics
