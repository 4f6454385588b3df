#pragma once

#include "core/save_data/bucket_base.h"

/// The game's own save keys, with what each may hold. "levelCompleted" takes the case's name as its sub-key.
struct BucketGameplay final : VNCore::SaveData::BucketBase {
    using SavedValue = VNCore::SaveData::SavedValue;

    static constexpr const char* LEVEL_COMPLETED = "levelCompleted";
    static constexpr const char* LEVEL_COMPLETED_LIST = "levelCompletedList";
    static constexpr const char* OFFICER_GENDER = "officerGender";
    static constexpr const char* SKIP_LEVEL_COMPLETE_MULTIPLIER = "skipLevelCompleteMultiplier";
    static constexpr const char* PAROLE_LEVELS = "parole_levels";

    BucketGameplay()
        : BucketBase(
              "BUCKET_GAMEPLAY",
              {SavedValue::Bool(LEVEL_COMPLETED), SavedValue::ListOf(LEVEL_COMPLETED_LIST, SavedValue::Kind::TEXT),
               SavedValue::Bool(OFFICER_GENDER), SavedValue::Int(SKIP_LEVEL_COMPLETE_MULTIPLIER, 0),
               SavedValue::Count(PAROLE_LEVELS)}) {}
};
