#pragma once

#include "analytics/records/analytic_parameter_types.h"
#include "analytics/records/base_schema.h"

// Records of ads offered, shown and touched.
namespace VNAnalytics::Analytics {

/// One interaction with an ad. Set the interaction before adding the record.
class AdSchema : public ClosedSchema {
public:
    void SetInteractionClicked() { SetDictValue(Keys::AppAdType, "clicked"); }
    void SetInteractionShown() { SetDictValue(Keys::AppAdType, "shown"); }
    void SetInteractionClosed() { SetDictValue(Keys::AppAdType, "closed"); }
    void SetInteractionSkipped() { SetDictValue(Keys::AppAdType, "skipped"); }
    void SetInteractionFailed() { SetDictValue(Keys::AppAdType, "failed"); }
    void SetInteractionRewarded() { SetDictValue(Keys::AppAdType, "rewarded"); }
    void SetBidUSD(float bid) { SetDictValue(Keys::AppAdBid, bid); }
    void SetAdProvider(RecordText adProvider) { SetDictValue(Keys::AppAdProvider, adProvider); }
    void SetAdUniqueID(RecordText id) { SetDictValue(Keys::AppAdUniqueId, id.UnlessEmpty()); }
    void SetSimulated(bool simulated) { SetDictValue(Keys::AppAdSimulation, simulated); }
    void SetImpressionsCount(int count) { SetDictValue(Keys::AppAdImpressionsCount, count); }

protected:
    AdSchema(std::string eventName, RecordText mediator, RecordText location);
};

struct AdBannerSchema : AdSchema {
    explicit AdBannerSchema(RecordText adMediator) : AdSchema("ad_banner", adMediator, std::nullopt) {}
};

struct AdInterstitialSchema : AdSchema {
    AdInterstitialSchema(RecordText mediator, RecordText location) : AdSchema("ad_interstitial", mediator, location) {}
};

struct AdRewardSchema : AdSchema {
    AdRewardSchema(RecordText mediator, RecordText location) : AdSchema("ad_reward", mediator, location) {}
};

struct AdNoFillSchema : ClosedSchema {
    explicit AdNoFillSchema(RecordText adUnitFormat);
};

/// What the mediation SDK tells of one impression. Empty texts and absent numbers are left out.
class AdImpressionSchema : public ClosedSchema {
public:
    struct Values {
        std::string appVersion;
        std::string adUnitID;
        std::string adUnitName;
        std::string adUnitFormat;
        std::string impressionID;
        std::string currency;
        std::optional<double> publisherRevenue;
        std::string adGroupID;
        std::string adGroupName;
        std::string adGroupType;
        std::optional<int> adGroupPriority;
        std::string country;
        std::string precision;
        std::string networkName;
        std::string networkPlacementID;
        std::string jsonRepresentation;
        std::string adUniqueId;
        std::optional<std::int64_t> loadTime;
    };

protected:
    AdImpressionSchema(std::string eventName, const Values& values);
};

struct AdImpressionStandardSchema : AdImpressionSchema {
    explicit AdImpressionStandardSchema(const Values& values) : AdImpressionSchema("ad_impression", values) {}
};

/// Just before a full-screen ad shows.
struct AdImpressionEarlySchema : AdImpressionSchema {
    explicit AdImpressionEarlySchema(const Values& values) : AdImpressionSchema("ad_impression_early", values) {}
};

struct AdImpressionLoadedSchema : AdImpressionSchema {
    explicit AdImpressionLoadedSchema(const Values& values) : AdImpressionSchema("ad_impression_loaded", values) {}
};

struct AdImpressionErrorSchema : AdImpressionSchema {
    explicit AdImpressionErrorSchema(const Values& values) : AdImpressionSchema("ad_impression_error", values) {}
};

struct AdTouchesSchema : ClosedSchema {
    /// `appAdData` is the Base64 heat map of the touches.
    AdTouchesSchema(RecordText appAdId, RecordText adUniqueId, RecordText appAdData, int appAdStageIndex,
                    int appAdPartitionIndex);
};

/// One impression of a promotional ad. Empty texts are left out.
struct XPromoAdSchema : ClosedSchema {
    struct Values {
        std::string adType;
        std::string adUniqueId;
        std::string creativeID;
        std::string creativeTargetGameID;
        std::string campaignID;
        std::string campaignType;
        std::string campaignTenjinCampaignName;
        int campaignImpressionIndex = 0;
        int impressionsCount = 0;
        float campaignProbability = 0;
        float campaignLtv = 0;
        float campaignBid = 0;
        float userLtv = 0;
        bool adNoFill = false;
        bool simulated = false;
    };

    explicit XPromoAdSchema(const Values& values);
};

/// Counts the rewarded videos offered until the next pause or quit.
struct RewardAdOfferedSchema : OpenSchema {
    RewardAdOfferedSchema() : OpenSchema("ad_reward_offered") {}

    int OfferedCount() const { return GetDictValue(Keys::AppAdValue); }
    void SetOfferedCount(int count) { SetDictValue(Keys::AppAdValue, count); }

    bool RequiresJoinKey() const override { return false; }
    std::string GetUniqueKeyForJoin() const override { return "RewardAdOfferedSchema"; }
};

}  // namespace VNAnalytics::Analytics
