/*
 * Ties the fields of the player record, and of each acquisition entry in it, to their backend
 * keys.
 */
#include "backend/records/player.h"

namespace VNServer::Requests {

void Player::AddMappings() const {
    ServerObjectDocument::AddMappings();
    AddMapping("country", country);
    AddMapping("push_notification_token", pushNotificationToken);
    AddMapping("status", status);
    AddMapping("last_active", lastActive);
    AddMapping("player_type", playerType);
    AddMapping("acquisition", acquisition);
    AddMapping("record_analytics", recordAnalytics);
    // PlayerHandler compares this with the hash it computes, so it holds a hash and not the plain
    // id.
    AddMapping("advertising_id", advertisingID);
    AddMapping("vendor_id", vendorID);
    AddMapping("pristine_player", pristinePlayer);
    AddMapping("facebook_business_token", facebookBusinessToken);
    AddMapping("adjust_id", adjustID);
}

// Derives from ServerObjectBase and not from ServerObjectDocument, so there are no document
// mappings to add first.
void Player::Acquisition::AddMappings() const {
    AddMapping("status", status);
    AddMapping("source", source);
    AddMapping("source_hash", sourceHash);
    AddMapping("campaign", campaign);
    AddMapping("campaign_hash", campaignHash);
}

}  // namespace VNServer::Requests
