/*
 * Gives the keys of analytics records as typed constants, each pairing the text of a key with the
 * C++ type of its value. The schema classes name a key when they call SetDictValue or
 * GetDictValue, so the key settles what goes in and what comes out: RewardAdOfferedSchema reads
 * AppAdValue back as an int. The constants hold no state, and being inline, each is one object
 * shared by all sources that include the header. Change a type together with the schemas that set
 * it, and a text together with whatever reads the records.
 */
#pragma once

#include "analytics/records/parameter_type.h"

/// Every key that a record can carry, with the one type of value that it takes.
namespace VNAnalytics::Analytics::AnalyticParameterTypes {

// IDFAAnsweredSchema sets this for both answers, so a refusal is an explicit false and not an
// absent key.
inline constexpr BaseParameterType<bool> AppActionAccepted{"app_action_accepted"};
// SessionSchema tells the two ends of a session apart only by this value, "STARTED" or "ENDED";
// the event name is the same for both.
inline constexpr BaseParameterType<std::string> AppActionContext{"app_action_context"};
inline constexpr BaseParameterType<std::string> AppActionID{"app_action_id"};
inline constexpr BaseParameterType<std::string> AppActionType{"app_action_type"};
inline constexpr BaseParameterType<int> AppActionValue{"app_action_value"};

// The text ends in _usd though the constant's name does not, so the unit belongs to the key:
// convert a bid to US dollars before it is set.
inline constexpr BaseParameterType<float> AppAdBid{"app_ad_bid_usd"};
inline constexpr BaseParameterType<std::string> AppAdContext{"app_ad_context"};
inline constexpr BaseParameterType<std::string> AppAdCountry{"app_ad_country"};
inline constexpr BaseParameterType<std::string> AppAdCurrency{"app_ad_currency"};
// Text, which suits the Base64 form in which AdTouchesSchema takes its touch data; raw bytes would
// have to be encoded first.
inline constexpr BaseParameterType<std::string> AppAdData{"app_ad_data"};
inline constexpr BaseParameterType<std::string> AppAdGroupID{"app_ad_group_id"};
inline constexpr BaseParameterType<std::string> AppAdGroupName{"app_ad_group_name"};
inline constexpr BaseParameterType<int> AppAdGroupPriority{"app_ad_group_priority"};
inline constexpr BaseParameterType<std::string> AppAdGroupType{"app_ad_group_type"};
inline constexpr BaseParameterType<std::string> AppAdID{"app_ad_id"};
inline constexpr BaseParameterType<std::string> AppAdImpressionID{"app_ad_impression_id"};
inline constexpr BaseParameterType<int> AppAdImpressionsCount{"app_ad_impressions_count"};
// Takes 64 bits, like the optional loadTime of AdImpressionSchema. Of the impression records only
// AdImpressionLoadedSchema hands one on; the others pass nullopt.
inline constexpr BaseParameterType<std::int64_t> AppAdLoadTime{"app_ad_load_time"};
// AdSchema takes a location for each kind of ad, but AdBannerSchema passes nullopt, so readers of
// banner records must not count on one.
inline constexpr BaseParameterType<std::string> AppAdLocation{"app_ad_location"};
inline constexpr BaseParameterType<std::string> AppAdMopubJson{"app_ad_mopub_json"};
inline constexpr BaseParameterType<std::string> AppAdNetworkName{"app_ad_network_name"};
inline constexpr BaseParameterType<std::string> AppAdNetworkPlacementID{"app_ad_network_placement_id"};
inline constexpr BaseParameterType<bool> AppAdNoFill{"app_ad_no_fill"};
inline constexpr BaseParameterType<int> AppAdPartitionIndex{"app_ad_partition_index"};
inline constexpr BaseParameterType<std::string> AppAdPrecision{"app_ad_precision"};
inline constexpr BaseParameterType<std::string> AppAdProvider{"app_ad_provider"};
// The only double among the keys. A float keeps about seven significant digits, so passing a
// revenue through one on its way here would lose the precision this type is meant to hold.
inline constexpr BaseParameterType<double> AppAdPublisherRevenue{"app_ad_publisher_revenue"};
inline constexpr BaseParameterType<bool> AppAdSimulation{"app_ad_simulation"};
inline constexpr BaseParameterType<int> AppAdStageIndex{"app_ad_stage_index"};
// In AdSchema records this holds the interaction and not the kind of ad: "clicked", "shown",
// "closed", "skipped", "failed" or "rewarded". The kind is in the event name, such as "ad_banner".
inline constexpr BaseParameterType<std::string> AppAdType{"app_ad_type"};
// AdSchema passes its id through UnlessEmpty before setting this key, which it does not do for the
// provider.
inline constexpr BaseParameterType<std::string> AppAdUniqueId{"app_ad_unique_id"};
inline constexpr BaseParameterType<std::string> AppAdUnitFormat{"app_ad_unit_format"};
inline constexpr BaseParameterType<std::string> AppAdUnitID{"app_ad_unit_id"};
inline constexpr BaseParameterType<std::string> AppAdUnitName{"app_ad_unit_name"};
// RewardAdOfferedSchema keeps its running count here, inside the record itself, so the value must
// stay an int that can be read back and raised while the record is open.
inline constexpr BaseParameterType<int> AppAdValue{"app_ad_value"};
inline constexpr BaseParameterType<std::string> AppAdVersion{"app_ad_version"};

inline constexpr BaseParameterType<std::string> AppAttributionContext{"app_attribution_context"};
inline constexpr BaseParameterType<float> AppAttributionCummulative{"app_attribution_cummulative"};
// ConversionSchema puts its item name here; which conversion it was is told by the event name that
// its caller chooses.
inline constexpr BaseParameterType<std::string> AppAttributionType{"app_attribution_type"};
inline constexpr BaseParameterType<int> AppAttributionValue{"app_attribution_value"};

// The campaign numbers are floats apart from the impression index, matching the fields of
// XPromoAdSchema::Values, so they pass from there without narrowing.
inline constexpr BaseParameterType<float> AppCampaignBid{"app_campaign_bid"};
inline constexpr BaseParameterType<std::string> AppCampaignID{"app_campaign_id"};
inline constexpr BaseParameterType<int> AppCampaignImpressionIndex{"app_campaign_impression_index"};
inline constexpr BaseParameterType<float> AppCampaignLtv{"app_campaign_ltv"};
inline constexpr BaseParameterType<float> AppCampaignProbability{"app_campaign_probability"};
inline constexpr BaseParameterType<std::string> AppCampaignTenjinCampaignName{"app_campaign_tenjin_campaign_name"};
inline constexpr BaseParameterType<std::string> AppCampaignType{"app_campaign_type"};

inline constexpr BaseParameterType<std::string> AppCreativeID{"app_creative_id"};
inline constexpr BaseParameterType<std::string> AppCreativeTargetGameID{"app_creative_target_game_id"};
inline constexpr BaseParameterType<std::string> AppInstallID{"app_install_id"};
// A number, unlike GameSessionID. The session id that AnalyticsManager makes is an MD5 text, so it
// cannot be the value of this key.
inline constexpr BaseParameterType<std::int64_t> AppSessionID{"app_session_id"};
inline constexpr BaseParameterType<std::int64_t> AppTransactionID{"app_transaction_id"};
inline constexpr BaseParameterType<float> AppUserLtv{"app_user_ltv"};

// 64 bits wide, as are the epoch milliseconds that AnalyticsManager works with. An int ends at
// 2,147,483,647, which in milliseconds is less than 25 days.
inline constexpr BaseParameterType<std::int64_t> EventInfoCreated{"event_info_created"};
inline constexpr BaseParameterType<std::int64_t> EventInfoSubmitted{"event_info_submitted"};
inline constexpr BaseParameterType<int> EventInfoTimezoneOffset{"event_info_timezone_offset"};
inline constexpr BaseParameterType<std::string> EventInfoType{"event_info_type"};
// The constant says Joint but the text says join; look for both spellings when tracing this key
// through code and stored records.
inline constexpr BaseParameterType<std::string> EventJointID{"event_join_id"};

// AdvertisingIDSchema fills this with an id that its caller has already hashed. The key is plain
// text and cannot tell a hashed id from a raw one.
inline constexpr BaseParameterType<std::string> GameAdvertiserID{"game_advertiser_id"};
inline constexpr BaseParameterType<std::string> GameAppsFlyerID{"game_appsflyer_id"};
// Shared by the records for game loaded, settings received and AppsFlyer start, so they can be
// compared by boot.
inline constexpr BaseParameterType<int> GameBootCount{"game_boot_count"};

// Adjustment and balance are both 64-bit, so neither is cut at the int limit. GameStageBalance is
// a plain int, so do not move amounts from here to there unchecked.
inline constexpr BaseParameterType<std::int64_t> GameCurrencyAdjustment{"game_currency_adjustment"};
inline constexpr BaseParameterType<std::int64_t> GameCurrencyBalance{"game_currency_balance"};
inline constexpr BaseParameterType<std::string> GameCurrencyContext{"game_currency_context"};
inline constexpr BaseParameterType<std::string> GameCurrencyType{"game_currency_type"};

inline constexpr BaseParameterType<std::string> GameDeviceCountry{"game_device_country"};
inline constexpr BaseParameterType<std::string> GameDeviceModel{"game_device_model"};
inline constexpr BaseParameterType<std::string> GameDeviceOS{"game_device_os"};
// The platform's name, which the app records fix as "android"; the operating system's own
// description goes under GameDeviceOS.
inline constexpr BaseParameterType<std::string> GameDevicePlatform{"game_device_platform"};
inline constexpr BaseParameterType<std::string> GameDeviceProcessorType{"game_device_processor_type"};
inline constexpr BaseParameterType<float> GameDeviceScreenDPI{"game_device_screen_dpi"};
inline constexpr BaseParameterType<int> GameDeviceScreenHeight{"game_device_screen_height"};
// Inches along the diagonal, worked out from the pixel width, pixel height and DPI that are sent
// beside it.
inline constexpr BaseParameterType<float> GameDeviceScreenSize{"game_device_screen_size"};
inline constexpr BaseParameterType<int> GameDeviceScreenWidth{"game_device_screen_width"};
// Whole megabytes, as PlayerCreatedSchema takes them from the platform's device data; 4 GB is
// about 4096 here, where a count of bytes would overflow an int.
inline constexpr BaseParameterType<int> GameDeviceSystemMemory{"game_device_system_memory"};
// Either "TABLET" or "MOBILE", chosen by PlayerCreatedSchema from the diagonal, so it follows from
// GameDeviceScreenSize and not from what the device reports itself to be.
inline constexpr BaseParameterType<std::string> GameDeviceType{"game_device_type"};
// Despite the name, the app records store the application's version here, not that of the device
// or its system.
inline constexpr BaseParameterType<std::string> GameDeviceVersion{"game_device_version"};

inline constexpr BaseParameterType<std::string> GameInfoID{"game_info_id"};
inline constexpr BaseParameterType<std::string> GameItemContext{"game_item_context"};
inline constexpr BaseParameterType<std::string> GameItemType{"game_item_type"};
inline constexpr BaseParameterType<int> GameItemValue{"game_item_value"};
inline constexpr BaseParameterType<std::string> GameLevelContext{"game_level_context"};
inline constexpr BaseParameterType<std::string> GameLevelID{"game_level_id"};
inline constexpr BaseParameterType<std::string> GameLevelType{"game_level_type"};
inline constexpr BaseParameterType<int> GameLevelValue{"game_level_value"};
inline constexpr BaseParameterType<float> GameLoadDuration{"game_load_duration"};

inline constexpr BaseParameterType<std::string> GameMLName{"game_ml_name"};
inline constexpr BaseParameterType<std::string> GameMLQuestion{"game_ml_question"};
inline constexpr BaseParameterType<std::string> GameMLTreatmentGroup{"game_ml_treatment_group"};
// Text even where the optimised value is a number, so one key serves values of different kinds;
// the caller formats a number before passing it.
inline constexpr BaseParameterType<std::string> GameMLValue{"game_ml_value"};

inline constexpr BaseParameterType<std::string> GamePlayerID{"game_player_id"};
// One text for all segments: PlayerCreatedSchema joins the ids with commas, so an id that contains
// a comma cannot be told from two ids.
inline constexpr BaseParameterType<std::string> GameSegmentId{"game_segment_id"};
inline constexpr BaseParameterType<std::string> GameSessionID{"game_session_id"};
inline constexpr BaseParameterType<float> GameSettingsDuration{"game_settings_duration"};
inline constexpr BaseParameterType<bool> GameSettingsReceived{"game_settings_received"};

inline constexpr BaseParameterType<int> GameStageBalance{"game_stage_balance"};
inline constexpr BaseParameterType<std::string> GameStageContext{"game_stage_context"};
inline constexpr BaseParameterType<int> GameStageCount{"game_stage_count"};
inline constexpr BaseParameterType<float> GameStageDistance{"game_stage_distance"};
// A 64-bit integer, while GameLoadDuration and GameSettingsDuration are floats. Do not copy a
// value between them without checking its unit, since a fraction would be cut off here.
inline constexpr BaseParameterType<std::int64_t> GameStageDuration{"game_stage_duration"};
inline constexpr BaseParameterType<int> GameStageEnvObjectCount{"game_stage_env_object_count"};
inline constexpr BaseParameterType<int> GameStageEnvObjectDamage{"game_stage_env_object_damage"};
inline constexpr BaseParameterType<int> GameStageEnvObjectHealth{"game_stage_env_object_health"};
inline constexpr BaseParameterType<std::string> GameStageEnvObjectID{"game_stage_env_object_id"};
inline constexpr BaseParameterType<std::string> GameStageEnvObjectType{"game_stage_env_object_type"};
inline constexpr BaseParameterType<std::string> GameStageID{"game_stage_id"};
inline constexpr BaseParameterType<std::string> GameStageItem{"game_stage_item"};
inline constexpr BaseParameterType<std::string> GameStageOutcome{"game_stage_outcome"};
inline constexpr BaseParameterType<int> GameStagePlayerObjectCount{"game_stage_player_object_count"};
inline constexpr BaseParameterType<int> GameStagePlayerObjectDamage{"game_stage_player_object_damage"};
inline constexpr BaseParameterType<int> GameStagePlayerObjectHealth{"game_stage_player_object_health"};
inline constexpr BaseParameterType<std::string> GameStagePlayerObjectID{"game_stage_player_object_id"};
inline constexpr BaseParameterType<std::string> GameStagePlayerObjectType{"game_stage_player_object_type"};
inline constexpr BaseParameterType<int> GameStagePosition{"game_stage_position"};
inline constexpr BaseParameterType<float> GameStageProgression{"game_stage_progression"};
inline constexpr BaseParameterType<std::string> GameStageRewardID{"game_stage_reward_id"};
inline constexpr BaseParameterType<std::string> GameStageRewardType{"game_stage_reward_type"};
inline constexpr BaseParameterType<bool> GameStageRewardUsed{"game_stage_reward_used"};
inline constexpr BaseParameterType<int> GameStageScore{"game_stage_score"};
inline constexpr BaseParameterType<std::string> GameStageType{"game_stage_type"};
inline constexpr BaseParameterType<int> GameStageValue{"game_stage_value"};

inline constexpr BaseParameterType<std::string> GameVendorID{"game_vendor_id"};

}  // namespace VNAnalytics::Analytics::AnalyticParameterTypes
