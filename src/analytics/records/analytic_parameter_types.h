#pragma once

#include "analytics/records/parameter_type.h"

/// Every key that a record can carry, with the one type of value that it takes.
namespace VNAnalytics::Analytics::AnalyticParameterTypes {

inline constexpr ParameterType<bool> AppActionAccepted{"app_action_accepted"};
inline constexpr ParameterType<std::string> AppActionContext{"app_action_context"};
inline constexpr ParameterType<std::string> AppActionID{"app_action_id"};
inline constexpr ParameterType<std::string> AppActionType{"app_action_type"};
inline constexpr ParameterType<int> AppActionValue{"app_action_value"};

inline constexpr ParameterType<float> AppAdBid{"app_ad_bid_usd"};
inline constexpr ParameterType<std::string> AppAdContext{"app_ad_context"};
inline constexpr ParameterType<std::string> AppAdCountry{"app_ad_country"};
inline constexpr ParameterType<std::string> AppAdCurrency{"app_ad_currency"};
inline constexpr ParameterType<std::string> AppAdData{"app_ad_data"};
inline constexpr ParameterType<std::string> AppAdGroupID{"app_ad_group_id"};
inline constexpr ParameterType<std::string> AppAdGroupName{"app_ad_group_name"};
inline constexpr ParameterType<int> AppAdGroupPriority{"app_ad_group_priority"};
inline constexpr ParameterType<std::string> AppAdGroupType{"app_ad_group_type"};
inline constexpr ParameterType<std::string> AppAdID{"app_ad_id"};
inline constexpr ParameterType<std::string> AppAdImpressionID{"app_ad_impression_id"};
inline constexpr ParameterType<int> AppAdImpressionsCount{"app_ad_impressions_count"};
inline constexpr ParameterType<std::int64_t> AppAdLoadTime{"app_ad_load_time"};
inline constexpr ParameterType<std::string> AppAdLocation{"app_ad_location"};
inline constexpr ParameterType<std::string> AppAdMopubJson{"app_ad_mopub_json"};
inline constexpr ParameterType<std::string> AppAdNetworkName{"app_ad_network_name"};
inline constexpr ParameterType<std::string> AppAdNetworkPlacementID{"app_ad_network_placement_id"};
inline constexpr ParameterType<bool> AppAdNoFill{"app_ad_no_fill"};
inline constexpr ParameterType<int> AppAdPartitionIndex{"app_ad_partition_index"};
inline constexpr ParameterType<std::string> AppAdPrecision{"app_ad_precision"};
inline constexpr ParameterType<std::string> AppAdProvider{"app_ad_provider"};
inline constexpr ParameterType<double> AppAdPublisherRevenue{"app_ad_publisher_revenue"};
inline constexpr ParameterType<bool> AppAdSimulation{"app_ad_simulation"};
inline constexpr ParameterType<int> AppAdStageIndex{"app_ad_stage_index"};
inline constexpr ParameterType<std::string> AppAdType{"app_ad_type"};
inline constexpr ParameterType<std::string> AppAdUniqueId{"app_ad_unique_id"};
inline constexpr ParameterType<std::string> AppAdUnitFormat{"app_ad_unit_format"};
inline constexpr ParameterType<std::string> AppAdUnitID{"app_ad_unit_id"};
inline constexpr ParameterType<std::string> AppAdUnitName{"app_ad_unit_name"};
inline constexpr ParameterType<int> AppAdValue{"app_ad_value"};
inline constexpr ParameterType<std::string> AppAdVersion{"app_ad_version"};

inline constexpr ParameterType<std::string> AppAttributionContext{"app_attribution_context"};
inline constexpr ParameterType<float> AppAttributionCummulative{"app_attribution_cummulative"};
inline constexpr ParameterType<std::string> AppAttributionType{"app_attribution_type"};
inline constexpr ParameterType<int> AppAttributionValue{"app_attribution_value"};

inline constexpr ParameterType<float> AppCampaignBid{"app_campaign_bid"};
inline constexpr ParameterType<std::string> AppCampaignID{"app_campaign_id"};
inline constexpr ParameterType<int> AppCampaignImpressionIndex{"app_campaign_impression_index"};
inline constexpr ParameterType<float> AppCampaignLtv{"app_campaign_ltv"};
inline constexpr ParameterType<float> AppCampaignProbability{"app_campaign_probability"};
inline constexpr ParameterType<std::string> AppCampaignTenjinCampaignName{"app_campaign_tenjin_campaign_name"};
inline constexpr ParameterType<std::string> AppCampaignType{"app_campaign_type"};

inline constexpr ParameterType<std::string> AppCreativeID{"app_creative_id"};
inline constexpr ParameterType<std::string> AppCreativeTargetGameID{"app_creative_target_game_id"};
inline constexpr ParameterType<std::string> AppInstallID{"app_install_id"};
inline constexpr ParameterType<std::int64_t> AppSessionID{"app_session_id"};
inline constexpr ParameterType<std::int64_t> AppTransactionID{"app_transaction_id"};
inline constexpr ParameterType<float> AppUserLtv{"app_user_ltv"};

inline constexpr ParameterType<std::int64_t> EventInfoCreated{"event_info_created"};
inline constexpr ParameterType<std::int64_t> EventInfoSubmitted{"event_info_submitted"};
inline constexpr ParameterType<int> EventInfoTimezoneOffset{"event_info_timezone_offset"};
inline constexpr ParameterType<std::string> EventInfoType{"event_info_type"};
inline constexpr ParameterType<std::string> EventJointID{"event_join_id"};

inline constexpr ParameterType<std::string> GameAdvertiserID{"game_advertiser_id"};
inline constexpr ParameterType<std::string> GameAppsFlyerID{"game_appsflyer_id"};
inline constexpr ParameterType<int> GameBootCount{"game_boot_count"};

inline constexpr ParameterType<std::int64_t> GameCurrencyAdjustment{"game_currency_adjustment"};
inline constexpr ParameterType<std::int64_t> GameCurrencyBalance{"game_currency_balance"};
inline constexpr ParameterType<std::string> GameCurrencyContext{"game_currency_context"};
inline constexpr ParameterType<std::string> GameCurrencyType{"game_currency_type"};

inline constexpr ParameterType<std::string> GameDeviceCountry{"game_device_country"};
inline constexpr ParameterType<std::string> GameDeviceModel{"game_device_model"};
inline constexpr ParameterType<std::string> GameDeviceOS{"game_device_os"};
inline constexpr ParameterType<std::string> GameDevicePlatform{"game_device_platform"};
inline constexpr ParameterType<std::string> GameDeviceProcessorType{"game_device_processor_type"};
inline constexpr ParameterType<float> GameDeviceScreenDPI{"game_device_screen_dpi"};
inline constexpr ParameterType<int> GameDeviceScreenHeight{"game_device_screen_height"};
inline constexpr ParameterType<float> GameDeviceScreenSize{"game_device_screen_size"};
inline constexpr ParameterType<int> GameDeviceScreenWidth{"game_device_screen_width"};
inline constexpr ParameterType<int> GameDeviceSystemMemory{"game_device_system_memory"};
inline constexpr ParameterType<std::string> GameDeviceType{"game_device_type"};
inline constexpr ParameterType<std::string> GameDeviceVersion{"game_device_version"};

inline constexpr ParameterType<std::string> GameInfoID{"game_info_id"};
inline constexpr ParameterType<std::string> GameItemContext{"game_item_context"};
inline constexpr ParameterType<std::string> GameItemType{"game_item_type"};
inline constexpr ParameterType<int> GameItemValue{"game_item_value"};
inline constexpr ParameterType<std::string> GameLevelContext{"game_level_context"};
inline constexpr ParameterType<std::string> GameLevelID{"game_level_id"};
inline constexpr ParameterType<std::string> GameLevelType{"game_level_type"};
inline constexpr ParameterType<int> GameLevelValue{"game_level_value"};
inline constexpr ParameterType<float> GameLoadDuration{"game_load_duration"};

inline constexpr ParameterType<std::string> GameMLName{"game_ml_name"};
inline constexpr ParameterType<std::string> GameMLQuestion{"game_ml_question"};
inline constexpr ParameterType<std::string> GameMLTreatmentGroup{"game_ml_treatment_group"};
inline constexpr ParameterType<std::string> GameMLValue{"game_ml_value"};

inline constexpr ParameterType<std::string> GamePlayerID{"game_player_id"};
inline constexpr ParameterType<std::string> GameSegmentId{"game_segment_id"};
inline constexpr ParameterType<std::string> GameSessionID{"game_session_id"};
inline constexpr ParameterType<float> GameSettingsDuration{"game_settings_duration"};
inline constexpr ParameterType<bool> GameSettingsReceived{"game_settings_received"};

inline constexpr ParameterType<int> GameStageBalance{"game_stage_balance"};
inline constexpr ParameterType<std::string> GameStageContext{"game_stage_context"};
inline constexpr ParameterType<int> GameStageCount{"game_stage_count"};
inline constexpr ParameterType<float> GameStageDistance{"game_stage_distance"};
inline constexpr ParameterType<std::int64_t> GameStageDuration{"game_stage_duration"};
inline constexpr ParameterType<int> GameStageEnvObjectCount{"game_stage_env_object_count"};
inline constexpr ParameterType<int> GameStageEnvObjectDamage{"game_stage_env_object_damage"};
inline constexpr ParameterType<int> GameStageEnvObjectHealth{"game_stage_env_object_health"};
inline constexpr ParameterType<std::string> GameStageEnvObjectID{"game_stage_env_object_id"};
inline constexpr ParameterType<std::string> GameStageEnvObjectType{"game_stage_env_object_type"};
inline constexpr ParameterType<std::string> GameStageID{"game_stage_id"};
inline constexpr ParameterType<std::string> GameStageItem{"game_stage_item"};
inline constexpr ParameterType<std::string> GameStageOutcome{"game_stage_outcome"};
inline constexpr ParameterType<int> GameStagePlayerObjectCount{"game_stage_player_object_count"};
inline constexpr ParameterType<int> GameStagePlayerObjectDamage{"game_stage_player_object_damage"};
inline constexpr ParameterType<int> GameStagePlayerObjectHealth{"game_stage_player_object_health"};
inline constexpr ParameterType<std::string> GameStagePlayerObjectID{"game_stage_player_object_id"};
inline constexpr ParameterType<std::string> GameStagePlayerObjectType{"game_stage_player_object_type"};
inline constexpr ParameterType<int> GameStagePosition{"game_stage_position"};
inline constexpr ParameterType<float> GameStageProgression{"game_stage_progression"};
inline constexpr ParameterType<std::string> GameStageRewardID{"game_stage_reward_id"};
inline constexpr ParameterType<std::string> GameStageRewardType{"game_stage_reward_type"};
inline constexpr ParameterType<bool> GameStageRewardUsed{"game_stage_reward_used"};
inline constexpr ParameterType<int> GameStageScore{"game_stage_score"};
inline constexpr ParameterType<std::string> GameStageType{"game_stage_type"};
inline constexpr ParameterType<int> GameStageValue{"game_stage_value"};

inline constexpr ParameterType<std::string> GameVendorID{"game_vendor_id"};

}  // namespace VNAnalytics::Analytics::AnalyticParameterTypes

namespace VNAnalytics::Analytics {
namespace Keys = AnalyticParameterTypes;
}
