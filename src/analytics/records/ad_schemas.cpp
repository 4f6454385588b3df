/*
 * Fills the records for ad events, each constructor naming its event through ClosedSchema and then
 * setting one value per key. Optional texts and numbers pass through helpers that keep "not known"
 * apart from a real value. Plain numbers and flags are written as they come. The constructors do
 * all the work, so a record has its values as soon as it exists.
 */
#include "analytics/records/ad_schemas.h"

namespace VNAnalytics::Analytics {

namespace {

// Lets any field that converts to RecordText be passed directly, without building the RecordText
// at each call.
VNCore::Value UnlessEmpty(RecordText text) {
    return text.UnlessEmpty();
}

template <class Number>
VNCore::Value IfPresent(const std::optional<Number>& number) {
    // Only an absent number becomes an empty value; a 0 that is present stays 0.
    return number ? VNCore::Value(*number) : VNCore::Value();
}

}  // namespace

AdSchema::AdSchema(std::string eventName, RecordText mediator, RecordText location)
    : ClosedSchema(std::move(eventName)) {
    // Unlike most texts in the other records, these two are set without UnlessEmpty, so an empty
    // one is passed on as it is.
    SetDictValue(Keys::AppAdContext, mediator);
    SetDictValue(Keys::AppAdLocation, location);
}

AdNoFillSchema::AdNoFillSchema(RecordText adUnitFormat) : ClosedSchema("no_fill") {
    SetDictValue(Keys::AppAdUnitFormat, adUnitFormat.UnlessEmpty());
}

// Most values come from the platform's impression data. The unique id and load time are the
// caller's own, and either may be missing.
AdImpressionSchema::AdImpressionSchema(std::string eventName, const platform::ImpressionData& data,
                                       RecordText adUniqueId, std::optional<std::int64_t> loadTime)
    : ClosedSchema(std::move(eventName)) {
    SetDictValue(Keys::AppAdVersion, UnlessEmpty(data.appVersion));
    SetDictValue(Keys::AppAdUnitID, UnlessEmpty(data.adUnitID));
    SetDictValue(Keys::AppAdUnitName, UnlessEmpty(data.adUnitName));
    SetDictValue(Keys::AppAdUnitFormat, UnlessEmpty(data.adUnitFormat));
    SetDictValue(Keys::AppAdImpressionID, UnlessEmpty(data.impressionID));
    SetDictValue(Keys::AppAdCurrency, UnlessEmpty(data.currency));
    // A revenue of 0 is recorded as 0, so an impression that earned nothing differs from one whose
    // revenue is unknown.
    SetDictValue(Keys::AppAdPublisherRevenue, IfPresent(data.publisherRevenue));
    SetDictValue(Keys::AppAdGroupID, UnlessEmpty(data.adGroupID));
    SetDictValue(Keys::AppAdGroupType, UnlessEmpty(data.adGroupType));
    SetDictValue(Keys::AppAdGroupName, UnlessEmpty(data.adGroupName));
    SetDictValue(Keys::AppAdGroupPriority, IfPresent(data.adGroupPriority));
    SetDictValue(Keys::AppAdCountry, UnlessEmpty(data.country));
    SetDictValue(Keys::AppAdPrecision, UnlessEmpty(data.precision));
    SetDictValue(Keys::AppAdNetworkName, UnlessEmpty(data.networkName));
    SetDictValue(Keys::AppAdNetworkPlacementID, UnlessEmpty(data.networkPlacementID));
    // The impression's JSON form is kept beside the single fields taken from the same data.
    SetDictValue(Keys::AppAdMopubJson, UnlessEmpty(data.jsonRepresentation));
    SetDictValue(Keys::AppAdUniqueId, adUniqueId.UnlessEmpty());
    // The load time is optional, so a caller that did not measure it passes nullopt, not 0.
    SetDictValue(Keys::AppAdLoadTime, IfPresent(loadTime));
}

AdTouchesSchema::AdTouchesSchema(RecordText appAdId, RecordText adUniqueId, RecordText appAdData, int appAdStageIndex,
                                 int appAdPartitionIndex)
    : ClosedSchema("ad_touches") {
    SetDictValue(Keys::AppAdID, appAdId.UnlessEmpty());
    SetDictValue(Keys::AppAdUniqueId, adUniqueId.UnlessEmpty());
    SetDictValue(Keys::AppAdData, appAdData.UnlessEmpty());
    // Both indices are written unconditionally, as 0 is a value like any other here.
    SetDictValue(Keys::AppAdStageIndex, appAdStageIndex);
    SetDictValue(Keys::AppAdPartitionIndex, appAdPartitionIndex);
}

// The values come in one struct because many share a type and would be easy to swap as separate
// arguments.
XPromoAdSchema::XPromoAdSchema(const Values& values) : ClosedSchema("xpromo_impression") {
    SetDictValue(Keys::AppAdType, UnlessEmpty(values.adType));
    SetDictValue(Keys::AppAdUniqueId, UnlessEmpty(values.adUniqueId));
    SetDictValue(Keys::AppCreativeID, UnlessEmpty(values.creativeID));
    SetDictValue(Keys::AppCreativeTargetGameID, UnlessEmpty(values.creativeTargetGameID));
    SetDictValue(Keys::AppCampaignID, UnlessEmpty(values.campaignID));
    SetDictValue(Keys::AppCampaignType, UnlessEmpty(values.campaignType));
    SetDictValue(Keys::AppCampaignTenjinCampaignName, UnlessEmpty(values.campaignTenjinCampaignName));
    // From here on nothing is filtered: a count or bid of 0 and a flag of false are recorded as
    // such, so the caller must fill in every one of these fields.
    SetDictValue(Keys::AppCampaignImpressionIndex, values.campaignImpressionIndex);
    SetDictValue(Keys::AppAdImpressionsCount, values.impressionsCount);
    SetDictValue(Keys::AppCampaignProbability, values.campaignProbability);
    SetDictValue(Keys::AppCampaignLtv, values.campaignLtv);
    SetDictValue(Keys::AppCampaignBid, values.campaignBid);
    SetDictValue(Keys::AppUserLtv, values.userLtv);
    SetDictValue(Keys::AppAdNoFill, values.adNoFill);
    SetDictValue(Keys::AppAdSimulation, values.simulated);
}

}  // namespace VNAnalytics::Analytics
