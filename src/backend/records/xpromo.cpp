/*
 * Ties the promotional campaigns and creatives to their backend keys. Campaigns sit in the two
 * lists of XPromoStruct, timers in the stages of a creative, and each nested record adds its own
 * mappings.
 */
#include "backend/records/xpromo.h"

namespace VNServer::Requests {

void XPromoCampaign::AddMappings() const {
    ServerObjectDocument::AddMappings();
    AddMapping("xpromo_creative_id", creativeID);
    AddMapping("xpromo_campaign_id", campaignID);
    AddMapping("campaign_type", type);
    AddMapping("click_url", clickUrl);
    AddMapping("tenjin_campaign_name", tenjinCampaignName);
    AddMapping("xpromo_campaign_impression_index", impressionIndex);
    AddMapping("probability", probability);
    AddMapping("min_ltv", minLtv);
    // The key calls this a maximum, which the field name does not show.
    AddMapping("max_bid", bid);
}

void XPromoStruct::AddMappings() const {
    ServerObjectDocument::AddMappings();
    AddMapping("current_ltv", currentLtv);
    AddMapping("max_impressions_per_session", maxImpressionsPerSession);
    AddMapping("impression_cooldown_count", cooldownCount);
    // In milliseconds, while the cooldown mapped just above is a count.
    AddMapping("impression_cooldown_ms", cooldownMs);
    AddMapping("ordered_campaigns", orderedCampaigns);
    AddMapping("weighted_campaigns", weightedCampaigns);
}

void XPromoCreative::AddMappings() const {
    ServerObjectDocument::AddMappings();
    AddMapping("name", name);
    AddMapping("ad_type", adType);
    AddMapping("target_game_id", targetGameID);
    AddMapping("orientation", orientation);
    AddMapping("stages", stages);
}

void XPromoCreative::Stage::AddMappings() const {
    // Stage and Timer are full documents, unlike the nested parts of a product, so they need the
    // document mappings first.
    ServerObjectDocument::AddMappings();
    AddMapping("url", url);
    AddMapping("asset_type", assetType);
    AddMapping("timers", timers);
}

void XPromoCreative::Timer::AddMappings() const {
    ServerObjectDocument::AddMappings();
    AddMapping("key", key);
    AddMapping("value", value);
}

}  // namespace VNServer::Requests
