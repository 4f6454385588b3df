#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "backend/records/xpromo_extensions.h"

namespace VNXPromo::XPromoAds {

/// One campaign: a creative, and the impression slots that its showings walk through. A testing campaign goes round
/// its slots and keeps its place across starts; any other runs out.
class XPromoAd {
public:
    using XPromoCampaign = VNServer::Requests::XPromoCampaign;
    using XPromoCreative = VNServer::Requests::XPromoCreative;
    using CampaignKind = VNServer::Requests::XPromoCampaignExtensions::CampaignType;
    using AdKind = VNServer::Requests::XPromoCreativeExtensions::AdType;

    struct BidComparer {
        /// -1, 0 or 1. An ad that is missing or has no current slot is lowest, then a bid that is no number.
        static int Compare(const XPromoAd* x, const XPromoAd* y);
    };

    /// For how many seconds a shown slot of a testing campaign stays out of the draw.
    static inline int s_campaignIndexResetTime = 0;

    /// `campaigns` has at least one slot.
    XPromoAd(std::shared_ptr<const XPromoCreative> creative, std::vector<XPromoCampaign> campaigns);

    /// The current slot; null once the campaign has run out.
    const XPromoCampaign* Campaign() const;
    const XPromoCreative& Creative() const { return *m_creative; }
    CampaignKind CampaignType() const { return m_campaignType; }
    AdKind AdType() const { return m_adType; }
    bool IsTestingAd() const;

    /// The current slot's weight in the draw.
    float GetProbability() const;
    /// Moves on to the next slot.
    void CampaignDisplayed();

    VNCore::Table GenerateHashTable() const;

private:
    int ReadCampaignIndex() const;
    void SaveCampaignIndex() const;
    std::string TimestampKey(int index) const;
    std::int64_t GetCampaignIndexTimestamp(int index) const;
    void SetCampaignIndexTimestamp(int index, std::int64_t timestamp);

    std::string m_campaignID;
    std::vector<XPromoCampaign> m_campaigns;
    int m_campaignIndex = 0;
    /// When each slot was last shown, in epoch seconds.
    std::vector<std::int64_t> m_campaignIndexTimestamps;
    std::shared_ptr<const XPromoCreative> m_creative;
    CampaignKind m_campaignType = CampaignKind::DISABLED;
    AdKind m_adType;
};

}  // namespace VNXPromo::XPromoAds
