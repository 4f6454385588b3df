#pragma once

#include "core/save_data/bucket_base.h"

/// The game's own save keys.
struct BucketGameplay final : VNCore::SaveData::BucketBase {
    static constexpr const char* LEVEL_COMPLETED = "levelCompleted";
    static constexpr const char* LEVEL_COMPLETED_LIST = "levelCompletedList";
    static constexpr const char* OFFICER_GENDER = "officerGender";
    static constexpr const char* SKIP_LEVEL_COMPLETE_MULTIPLIER = "skipLevelCompleteMultiplier";
    static constexpr const char* PAROLE_LEVELS = "parole_levels";

    BucketGameplay()
        : BucketBase("BUCKET_GAMEPLAY", {LEVEL_COMPLETED, LEVEL_COMPLETED_LIST, OFFICER_GENDER,
                                         SKIP_LEVEL_COMPLETE_MULTIPLIER, PAROLE_LEVELS}) {}
};
