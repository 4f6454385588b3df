/*
 * Declares the concrete save buckets, each a constructor that hands BucketBase the name of its
 * record and the keys it owns, with the kind of value each may hold. The types add key names but
 * no state or behaviour; loading, checking and saving all happen in the base, and the save data
 * manager routes each key to its owner. Record names and keys are how stored values are found
 * again, so changing one cuts off what players have already saved. Two buckets that are created
 * together must not declare the same key, or AddKeys throws.
 */
#pragma once

#include "core/save_data/bucket_base.h"

// The framework's buckets, in the order they are created, each with what its values may hold. A key that ends in "_"
// always takes a sub-key.
namespace VNCore::SaveData {

struct BucketDevice final : BucketBase {
    static constexpr const char* VENDOR_ID = "vendor_id";

    // The key names have to be static: the base is constructed before any ordinary member of the
    // struct would exist.
    BucketDevice() : BucketBase("BUCKET_DEVICE", {SavedValue::Text(VENDOR_ID)}) {}
};

struct BucketUseStats final : BucketBase {
    static constexpr const char* SESSION_COUNT = "stats_session_count";
    static constexpr const char* BOOT_COUNT = "stats_boot_count";
    // Times and durations here are declared Long and counters Int. They go through different
    // accessors of the manager: SetLong converts with ToSaved, and GetLong also accepts a number
    // held as text.
    static constexpr const char* INSTALL_TIME = "stats_install_time";
    // Its name begins with that of SESSION_COUNT, but owners and values are looked up by the whole
    // name, so the two are separate entries.
    static constexpr const char* SESSION_COUNT_THIS_VERSION = "stats_session_count_this_version";
    static constexpr const char* BOOT_COUNT_THIS_VERSION = "stats_boot_count_this_version";
    static constexpr const char* SESSION_FINISHED_TIME_STAMP = "stats_session_finished_time_stamp";
    static constexpr const char* ACCUMULATIVE_SESSION_TIME = "accumulative_session_time";
    static constexpr const char* TOTAL_NUMBER_OF_PLAYS = "total_number_of_plays";
    static constexpr const char* INTERSTITIALS_WATCHED = "interstitials_watched";
    static constexpr const char* CURRENT_INSTALL_VERSION = "current_install_version";
    static constexpr const char* ORIGINAL_INSTALL_VERSION = "original_install_version";

    BucketUseStats()
        : BucketBase(
              "BUCKET_USE_STATS",
              {SavedValue::Int(SESSION_COUNT, 0), SavedValue::Int(BOOT_COUNT, 0), SavedValue::Long(INSTALL_TIME, 0),
               SavedValue::Int(SESSION_COUNT_THIS_VERSION, 0), SavedValue::Int(BOOT_COUNT_THIS_VERSION, 0),
               SavedValue::Long(SESSION_FINISHED_TIME_STAMP, 0), SavedValue::Long(ACCUMULATIVE_SESSION_TIME, 0),
               SavedValue::Int(TOTAL_NUMBER_OF_PLAYS, 0), SavedValue::Int(INTERSTITIALS_WATCHED, 0),
               SavedValue::Text(CURRENT_INSTALL_VERSION), SavedValue::Text(ORIGINAL_INSTALL_VERSION)}) {}
};

struct BucketDebug final : BucketBase {
    // A bare name makes a declaration that states no kind. It is still needed, because the manager
    // ignores writes to a key that no bucket declares.
    BucketDebug() : BucketBase("BUCKET_DEBUG", {"debugger_settings"}) {}
};

struct BucketGameCore final : BucketBase {
    // Both indices are entries of their own and are mended one by one: if only the stage index
    // fails at a load, the level index keeps its current value.
    static constexpr const char* LEVEL_INDEX = "progress_manager_level_index";
    static constexpr const char* STAGE_INDEX = "progress_manager_stage_index";

    BucketGameCore()
        : BucketBase("BUCKET_GAME_CORE", {SavedValue::Count(LEVEL_INDEX), SavedValue::Count(STAGE_INDEX)}) {}
};

struct BucketCore final : BucketBase {
    // These keys have no constants, so code that reads them must repeat the text exactly. SetBool
    // stores such a flag as the integer 1 or 0.
    BucketCore()
        : BucketBase("BUCKET_CORE", {SavedValue::Bool("IDFA_HARD_ANSWERED"), SavedValue::Bool("IDFA_HARD_ACCEPTED")}) {}
};

struct BucketAds final : BucketBase {
    static constexpr const char* CUSTOM_FIREBASE_AD = "custom_firebase_ad";

    // CUSTOM_FIREBASE_AD is an Int and not a flag, so values other than 0 and 1 can be kept in it.
    BucketAds()
        : BucketBase("BUCKET_ADS", {SavedValue::Int("ads_watched", 0), "free_no_ads_time",
                                    SavedValue::Bool("has_purchased_no_ads"), SavedValue::Int(CUSTOM_FIREBASE_AD, 0)}) {
    }
};

struct BucketGDPR final : BucketBase {
    // Callers pass the part after the underscore as the sub-key. Each sub-key becomes an entry of
    // its own, all of them checked against this one declaration.
    static constexpr const char* AGREED = "agreed_";
    static constexpr const char* TIME_AGREED = "time_agreed_";

    BucketGDPR() : BucketBase("GDPR", {SavedValue::Bool(AGREED), SavedValue::Long(TIME_AGREED)}) {}
};

struct BucketProducts final : BucketBase {
    // One declared key can stand for many entries: the sub-keys "a" and "b" give
    // "VIDEO_REWARD_KEY_a" and "VIDEO_REWARD_KEY_b", and SubKeysOf lists them.
    BucketProducts() : BucketBase("BUCKET_PRODUCTS", {"VIDEO_REWARD_KEY_"}) {}
};

struct BucketSpecialOffer final : BucketBase {
    // The two times in this bucket are declared without a second argument, while those in
    // BucketUseStats pass 0, so the declarations are not interchangeable.
    static constexpr const char* LAST_OFFER_TIME = "last_offer_time";
    static constexpr const char* REPEAT_COOLDOWN_BOOTS_AT_LAST_SHOWN = "repeat_cooldown_boots_at_last_shown";
    static constexpr const char* REPEAT_COOLDOWN_SESSIONS_AT_LAST_SHOWN = "repeat_cooldown_sessions_at_last_shown";
    static constexpr const char* REPEAT_COOLDOWN_LAST_SHOWN_TIME = "repeat_cooldown_last_shown_time";
    static constexpr const char* REPEAT_SHOWN_COUNT = "repeat_shown_count";

    BucketSpecialOffer()
        : BucketBase("BUCKET_SPECIAL_OFFER",
                     {SavedValue::Long(LAST_OFFER_TIME), SavedValue::Int(REPEAT_COOLDOWN_BOOTS_AT_LAST_SHOWN, 0),
                      SavedValue::Int(REPEAT_COOLDOWN_SESSIONS_AT_LAST_SHOWN, 0),
                      SavedValue::Long(REPEAT_COOLDOWN_LAST_SHOWN_TIME), SavedValue::Int(REPEAT_SHOWN_COUNT, 0)}) {}
};

struct BucketCrossPromotion final : BucketBase {
    static constexpr const char* INTERSTITIAL_BOOT_COUNTER = "interstitial_boot_counter";
    static constexpr const char* INTERSTITIAL_BOOT_FIRST = "interstitial_boot_first";
    static constexpr const char* INTERSTITIAL_SHOWN_TIMESTAMP = "interstitial_shown_timestamp";
    // The one key of this bucket that is declared without a kind; its neighbours each name theirs.
    static constexpr const char* INTERSTITIAL_SHOWN_THIS_SESSION = "interstitial_shown_this_session";
    static constexpr const char* BANNER_FIRST = "banner_first";
    static constexpr const char* BANNER_COUNTER = "banner_counter";
    static constexpr const char* LOCATION_HASH = "CrossPromotionLocHash";
    static constexpr const char* LOCATION_INDEX = "CrossPromotionLocIndex";
    static constexpr const char* LOCATION_DAY = "CrossPromotionLocDay";

    BucketCrossPromotion()
        : BucketBase("BUCKET_CROSS_PROMOTION",
                     {SavedValue::Int(INTERSTITIAL_BOOT_COUNTER, 0), SavedValue::Bool(INTERSTITIAL_BOOT_FIRST),
                      SavedValue::Long(INTERSTITIAL_SHOWN_TIMESTAMP), INTERSTITIAL_SHOWN_THIS_SESSION,
                      SavedValue::Bool(BANNER_FIRST), SavedValue::Int(BANNER_COUNTER, 0),
                      SavedValue::OptionalText(LOCATION_HASH), SavedValue::Int(LOCATION_INDEX, 0),
                      SavedValue::Int(LOCATION_DAY)}) {}
};

struct BucketXPromo final : BucketBase {
    static constexpr const char* IMPRESSIONS_COUNT = "impressions_count";
    // The sub-key "x" gives "campaign_index_x" here and "campaign_index_timestamp_x" for the key
    // below, two entries that are written and deleted separately.
    static constexpr const char* CAMPAIGN_INDEX = "campaign_index_";
    static constexpr const char* CAMPAIGN_INDEX_TIMESTAMP = "campaign_index_timestamp_";

    BucketXPromo()
        : BucketBase("BUCKET_XPROMO", {SavedValue::Int(IMPRESSIONS_COUNT, 0), SavedValue::Int(CAMPAIGN_INDEX, 0),
                                       SavedValue::Long(CAMPAIGN_INDEX_TIMESTAMP)}) {}
};

struct BucketAudio final : BucketBase {
    static constexpr const char* MUSIC_ENABLED = "MUSIC_ENABLED";
    static constexpr const char* SFX_ENABLED = "SFX_ENABLED";

    // The record is called "Audio", without the prefix that most others carry. The text is what
    // counts, not the name of the struct.
    BucketAudio() : BucketBase("Audio", {SavedValue::Bool(MUSIC_ENABLED), SavedValue::Bool(SFX_ENABLED)}) {}
};

struct BucketRating final : BucketBase {
    // Keys are matched with regard to case, so "rating_shown" would find no owner.
    static constexpr const char* RATING_SHOWN = "RATING_SHOWN";

    BucketRating() : BucketBase("BUCKET_RATING", {SavedValue::Bool(RATING_SHOWN)}) {}
};

struct BucketHaptic final : BucketBase {
    static constexpr const char* HAPTIC_ENABLED = "haptic_enabled";

    // The record name differs from the struct's name. Making them match would leave the saved
    // setting behind under the old name.
    BucketHaptic() : BucketBase("BUCKET_HAPTIC_MANAGER", {SavedValue::Bool(HAPTIC_ENABLED)}) {}
};

struct BucketClientAB final : BucketBase {
    static constexpr const char* AB_TEST_GROUP = "AB_TEST_GROUP";

    // GetString returns nothing for a stored null but the caller's default for a missing entry, so
    // a reader with a default can tell the two apart.
    BucketClientAB() : BucketBase("BUCKET_CLIENT_AB", {SavedValue::OptionalText(AB_TEST_GROUP)}) {}
};

struct BucketAnalyticsProviderLocalStorage final : BucketBase {
    static constexpr const char* ITEM_COUNT = "item_count";
    static constexpr const char* ITEM_JSON = "item_json";

    // The two entries are checked and mended one at a time, so after a damaged load the count may
    // come from another generation than the JSON.
    BucketAnalyticsProviderLocalStorage()
        : BucketBase("BUCKET_ANALYTICS_PROVIDER_LOCAL_STORAGE",
                     {SavedValue::Int(ITEM_COUNT, 0), SavedValue::Record(ITEM_JSON)}) {}
};

struct BucketAnalytics final : BucketBase {
    static constexpr const char* SENT_PLAYER_INSTALL_EVENT = "sent_player_install_event";

    // If the flag is missing or was lost to damage, GetBool gives the caller's default, which then
    // decides how the event is treated.
    BucketAnalytics() : BucketBase("BUCKET_ANALYTICS", {SavedValue::Bool(SENT_PLAYER_INSTALL_EVENT)}) {}
};

struct BucketAttribution final : BucketBase {
    static constexpr const char* MIGRATED_TO_APPSFLYER = "migrated_to_appsflyer";
    static constexpr const char* TOTAL_IMPRESSIONS = "attr_total_impressions";
    // A float is neither an integer nor a text, so every save first tries whether it can be
    // encoded and read back, and leaves it out of the record if not.
    static constexpr const char* TOTAL_REVENUE = "attr_total_revenue";
    // Its declaration passes -1, where the other Int keys in these buckets pass 0 or nothing.
    static constexpr const char* CURRENT_CV = "current_cv";
    static constexpr const char* REVENUE_SINCE_LAST_CV_UPDATE = "revenue_since_last_cv_update";

    BucketAttribution()
        : BucketBase("BUCKET_ATTRIBUTION",
                     {SavedValue::Bool(MIGRATED_TO_APPSFLYER), SavedValue::Int(TOTAL_IMPRESSIONS, 0),
                      SavedValue::Float(TOTAL_REVENUE, 0), SavedValue::Int(CURRENT_CV, -1),
                      SavedValue::Float(REVENUE_SINCE_LAST_CV_UPDATE, 0)}) {}
};

// The store does not create these; a game that wants their keys adds them to its own buckets.

struct BucketBank final : BucketBase {
    // The spelling of these names is part of what is stored and has to stay as it is.
    BucketBank() : BucketBase("BUCKET_BANK", {"bank_currency_ammount", "bank_currency_gift_registration"}) {}
};

struct BucketMission final : BucketBase {
    BucketMission() : BucketBase("BUCKET_MISSION", {"current_quest_index"}) {}
};

struct BucketPalette final : BucketBase {
    // Until a bucket that is created declares this key, GetBool returns the caller's default for
    // it and SetBool does nothing.
    BucketPalette() : BucketBase("BUCKET_PALETTE", {"COLOR_BLIND_ON"}) {}
};

struct BucketQuests final : BucketBase {
    // If a game adds this bucket, none of its other buckets may declare one of these names.
    BucketQuests()
        : BucketBase("BUCKET_QUESTS", {"questComplete", "questActive", "subQuestComplete", "subQuestStep",
                                       "elementIsRunning", "objectiveAccumulation"}) {}
};

}  // namespace VNCore::SaveData
