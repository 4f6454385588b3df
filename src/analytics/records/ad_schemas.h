#pragma once

#include "analytics/records/analytic_parameter_types.h"
#include "analytics/records/base_schema.h"
#include "platform/sdks/ad_impression.h"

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
protected:
    AdImpressionSchema(std::string eventName, const platform::ImpressionData& data, RecordText adUniqueId,
                       std::optional<std::int64_t> loadTime);
};

/// The SDK has tracked an impression.
struct AdImpressionStandardSchema : AdImpressionSchema {
    explicit AdImpressionStandardSchema(const platform::ImpressionData& data)
        : AdImpressionSchema("ad_impression", data, std::nullopt, std::nullopt) {}
};

/// Just before a full-screen ad shows.
struct AdImpressionEarlySchema : AdImpressionSchema {
    AdImpressionEarlySchema(const platform::ImpressionData& data, RecordText adUniqueId)
        : AdImpressionSchema("ad_impression_early", data, adUniqueId, std::nullopt) {}
};

struct AdImpressionLoadedSchema : AdImpressionSchema {
    AdImpressionLoadedSchema(const platform::ImpressionData& data, RecordText adUniqueId,
                             std::optional<std::int64_t> loadTime)
        : AdImpressionSchema("ad_impression_loaded", data, adUniqueId, loadTime) {}
};

/// A rewarded video failed to play.
struct AdImpressionErrorSchema : AdImpressionSchema {
    AdImpressionErrorSchema(const platform::ImpressionData& data, RecordText adUniqueId)
        : AdImpressionSchema("ad_impression_error", data, adUniqueId, std::nullopt) {}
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
