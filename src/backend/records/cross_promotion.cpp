/*
 * Ties the fields of the cross-promotion records to their backend keys.
 */
#include "backend/records/cross_promotion.h"

namespace VNServer::Requests {

void CrossPromotionAd::AddMappings() const {
    ServerObjectDocument::AddMappings();
    AddMapping("location_id", locationId);
    AddMapping("name", name);
    AddMapping("ad_index", adIndex);
    AddMapping("video_url", videoUrl);
    AddMapping("loop_count", loopCount);
    AddMapping("status", status);
    // The key says "actioned" where the field says "action"; the key has to stay as the backend
    // spells it.
    AddMapping("actioned_url", actionUrl);
    AddMapping("backup_image_url", backupImageUrl);
    // The key carries the unit that the field name lacks: milliseconds.
    AddMapping("timer_ms", timer);
}

void CrossPromotionLocationInfo::AddMappings() const {
    ServerObjectDocument::AddMappings();
    AddMapping("name", name);
    AddMapping("mute", mute);
    AddMapping("show_ads", showAds);
    AddMapping("daily_reset", dailyReset);
    AddMapping("custom_settings", customSettings);
}

}  // namespace VNServer::Requests
