/*
 * Declares which values the gameplay kit keeps in the save data and what kind each one is. The
 * constants are the keys that other code uses to read and write, and the constructor hands the
 * same constants to BucketBase with a type for each. A new value therefore needs both a constant
 * and an entry in the constructor's list. The constants are static, so they can be used while the
 * base is still being built.
 */
#pragma once

#include "core/save_data/bucket_base.h"

/// The save keys of the gameplay kit, with what each may hold.
struct BucketGameplaySubmodule final : VNCore::SaveData::BucketBase {
    using SavedValue = VNCore::SaveData::SavedValue;

    // The text is what identifies a value in the save, not the constant's name. Renaming the
    // constant is harmless, but changing the text leaves a player's existing value behind under
    // the old key.
    static constexpr const char* SIMPLE_BANK_MONEY = "simple_bank_money";
    static constexpr const char* SCORE_MANAGER_BEST_SCORE = "best_score";
    static constexpr const char* EXP_MANAGER_CURRENT_XP = "current_xp";
    static constexpr const char* EXP_MANAGER_CURRENT_LEVEL = "current_level";
    static constexpr const char* PROGRESS_MANAGER_LEVEL = "progress_manager_level";
    static constexpr const char* PROGRESS_MANAGER_STAGE = "progress_manager_stage";
    static constexpr const char* UPGRADE_MANAGER_UPGRADE = "upgrade_manager_upgrade";
    static constexpr const char* WHILE_AWAY_TIME_STAMP = "while_away_time_stamp";
    static constexpr const char* UPGRADE_PURCHASED = "upgrade_purchased";
    // The text ends in "cost" although the constant says COUNT, and UPGRADE_AFFORD_COUNT does the
    // same. Search for the text, not the constant, when looking through saved data.
    static constexpr const char* UPGRADE_UNAFFORD_COUNT = "upgrade_unafford_cost";
    static constexpr const char* UNLOCKED_ITEMS = "unlocked_items";
    static constexpr const char* SKIPPED_ITEMS = "skipped_items";
    static constexpr const char* CURRENT_COSMETIC_ITEM = "current_cosmetic";
    static constexpr const char* PRIZE_BOX_KEYS = "prize_box_keys";
    static constexpr const char* PRIZE_BOX_CURRENT_INDEX = "prize_box_current_index";
    // Here too the text and the constant differ: the key ends in "progress", not "percent". The
    // value is declared as a Float, so it must be read and written as one.
    static constexpr const char* PROGRESS_REWARD_CURRENT_PERCENT = "progress_reward_current_progress";
    static constexpr const char* SEEN_COSMETICS = "seen_cosmetics";
    static constexpr const char* DOUBLE_BUTTON_IGNORE_COUNT = "double_button_ignore_count";
    static constexpr const char* VISITS_TO_PRIZE_BOX_SCREEN = "visits_to_prize_box_screen";
    static constexpr const char* COSMETIC_UNLOCK_INDEX = "cosmetic_unlock_index";
    static constexpr const char* VISITS_TO_PRIZE_BOX_SCREEN_NO_COSMETIC = "visits_to_prize_box_screen_no_cosmetic";
    static constexpr const char* UPGRADE_AFFORD_COUNT = "upgrade_afford_cost";
    static constexpr const char* UPGRADE_DECAY = "upgrade_decay";

    // The declared kinds have to match how the values are used: money is a Long, while the
    // counters beside it are narrower. The lists hold text, so items are stored by name rather
    // than by position.
    BucketGameplaySubmodule()
        : BucketBase("BUCKET_GAMEPLAYSUBMODULE",
                     {SavedValue::Long(SIMPLE_BANK_MONEY, 0),
                      SavedValue::Int(SCORE_MANAGER_BEST_SCORE),
                      SavedValue::Int(EXP_MANAGER_CURRENT_XP, 0),
                      SavedValue::Count(EXP_MANAGER_CURRENT_LEVEL),
                      SavedValue::Count(PROGRESS_MANAGER_LEVEL),
                      SavedValue::Count(PROGRESS_MANAGER_STAGE),
                      SavedValue::Count(UPGRADE_MANAGER_UPGRADE),
                      SavedValue::Int(WHILE_AWAY_TIME_STAMP, 0),
                      SavedValue::Bool(UPGRADE_PURCHASED),
                      SavedValue::Int(UPGRADE_UNAFFORD_COUNT, 0),
                      SavedValue::ListOf(UNLOCKED_ITEMS, SavedValue::Kind::TEXT),
                      SavedValue::ListOf(SKIPPED_ITEMS, SavedValue::Kind::TEXT),
                      SavedValue::Text(CURRENT_COSMETIC_ITEM),
                      SavedValue::Int(PRIZE_BOX_KEYS, 0),
                      SavedValue::Int(PRIZE_BOX_CURRENT_INDEX, 0),
                      SavedValue::Float(PROGRESS_REWARD_CURRENT_PERCENT, 0, SavedValue::MOST_COUNTED),
                      SavedValue::ListOf(SEEN_COSMETICS, SavedValue::Kind::TEXT),
                      SavedValue::Int(DOUBLE_BUTTON_IGNORE_COUNT, 0),
                      SavedValue::Int(VISITS_TO_PRIZE_BOX_SCREEN, 0),
                      SavedValue::Int(COSMETIC_UNLOCK_INDEX, 0),
                      SavedValue::Int(VISITS_TO_PRIZE_BOX_SCREEN_NO_COSMETIC, 0),
                      SavedValue::Int(UPGRADE_AFFORD_COUNT, 0),
                      SavedValue::Float(UPGRADE_DECAY)}) {}
};
