/*
 * Walks one campaign through its impression slots, held in order of impression index. A testing or
 * boost campaign wraps round to its first slot, and its place and the time of each showing go into
 * the save data under the campaign ID. Any other campaign steps past its last slot, after which
 * there is no current slot and its weight is 0. Position, timestamps and weight all refer to
 * places in the sorted list, so sorting comes first.
 */
#include "ads/xpromo/xpromo_ad.h"

#include <algorithm>
#include <cmath>

#include "core/core_access.h"
#include "core/save_data/buckets.h"
#include "core/utils/time_utils.h"
#include "engine/base/saturate.h"

namespace VNXPromo::XPromoAds {

using VNCore::Arbor;
using VNCore::Table;
using VNCore::SaveData::BucketXPromo;
using VNCore::Utils::TimeUtils;
using VNServer::Requests::XPromoCampaignExtensions;
using VNServer::Requests::XPromoCreativeExtensions;

// Ranks compare as pairs, kind first and bid second. A NaN bid is replaced by 0 within its own
// kind, because NaN equals nothing, itself included, and would leave a sort without a consistent
// order. A real bid of -1 still ranks above it.
int XPromoAd::BidComparer::Compare(const XPromoAd* x, const XPromoAd* y) {
    const auto rank = [](const XPromoAd* ad) {
        const XPromoCampaign* slot = ad ? ad->Campaign() : nullptr;
        if (!slot) return std::pair(0, 0.0f);
        return std::isnan(slot->bid) ? std::pair(1, 0.0f) : std::pair(2, slot->bid);
    };
    if (rank(x) == rank(y)) return 0;
    return rank(x) < rank(y) ? -1 : 1;
}

// The ad type is read through m_creative, since the parameter has been moved from by then; this
// relies on m_creative being declared before m_adType.
XPromoAd::XPromoAd(std::shared_ptr<const XPromoCreative> creative, std::vector<XPromoCampaign> campaigns)
    : m_campaigns(std::move(campaigns)),
      m_creative(std::move(creative)),
      m_adType(XPromoCreativeExtensions::GetAdType(*m_creative)) {
    std::ranges::stable_sort(m_campaigns, {}, &XPromoCampaign::impressionIndex);
    // An empty list throws here, before front() is reached.
    m_campaignID = m_campaigns.at(0).campaignID;
    m_campaignType = XPromoCampaignExtensions::GetCampaignType(m_campaigns.front());
    if (IsTestingAd()) m_campaignIndex = ReadCampaignIndex();
    for (int index = 0; index < std::ssize(m_campaigns); ++index) {
        m_campaignIndexTimestamps.push_back(IsTestingAd() ? GetCampaignIndexTimestamp(index) : 0);
    }
}

const XPromoAd::XPromoCampaign* XPromoAd::Campaign() const {
    return m_campaignIndex < std::ssize(m_campaigns) ? &m_campaigns[m_campaignIndex] : nullptr;
}

bool XPromoAd::IsTestingAd() const {
    return m_campaignType == CampaignKind::TESTING || m_campaignType == CampaignKind::BOOST;
}

float XPromoAd::GetProbability() const {
    if (!Campaign()) return 0;
    // A slot never shown has timestamp 0 and so counts as long rested. With a reset time of 3600,
    // a slot shown at 1000 weighs 0 at 4000 and has its full probability again from 4600.
    const std::int64_t sinceShown =
        engine::SaturatingSubtract(TimeUtils::GetEpochTimeSeconds(), m_campaignIndexTimestamps[m_campaignIndex]);
    return sinceShown >= s_campaignIndexResetTime ? Campaign()->probability : 0;
}

void XPromoAd::CampaignDisplayed() {
    if (!Campaign()) return;
    if (!IsTestingAd()) {
        ++m_campaignIndex;
        return;
    }
    // The time belongs to the slot just shown, so it is stored before the index moves. With three
    // slots, index 2 is stamped and the index returns to 0.
    SetCampaignIndexTimestamp(m_campaignIndex, TimeUtils::GetEpochTimeSeconds());
    m_campaignIndex = (m_campaignIndex + 1) % static_cast<int>(m_campaigns.size());
    SaveCampaignIndex();
}

// The campaign may have had more slots when the index was saved.
int XPromoAd::ReadCampaignIndex() const {
    const int saved = Arbor::Core()->GetInt(BucketXPromo::CAMPAIGN_INDEX, 0, m_campaignID);
    return saved >= 0 && saved < std::ssize(m_campaigns) ? saved : 0;
}

void XPromoAd::SaveCampaignIndex() const {
    Arbor::Core()->SetInt(BucketXPromo::CAMPAIGN_INDEX, m_campaignIndex, m_campaignID);
}

std::string XPromoAd::TimestampKey(int index) const {
    return m_campaignID + "_" + std::to_string(index);
}

std::int64_t XPromoAd::GetCampaignIndexTimestamp(int index) const {
    return Arbor::Core()->GetLong(BucketXPromo::CAMPAIGN_INDEX_TIMESTAMP, 0, TimestampKey(index));
}

void XPromoAd::SetCampaignIndexTimestamp(int index, std::int64_t timestamp) {
    m_campaignIndexTimestamps[index] = timestamp;
    Arbor::Core()->SetLong(BucketXPromo::CAMPAIGN_INDEX_TIMESTAMP, timestamp, TimestampKey(index));
}

Table XPromoAd::GenerateHashTable() const {
    Table slots;
    Table timestamps;
    for (std::size_t index = 0; index < m_campaigns.size(); ++index) {
        const XPromoCampaign& slot = m_campaigns[index];
        // Slots are labelled by impression index but timestamps by place in the list: with
        // impression indices 5 and 9, "index 9" belongs to "timestamp 1".
        slots.Set("index " + std::to_string(slot.impressionIndex), XPromoCampaignExtensions::GetHashtable(slot));
        timestamps.Set("timestamp " + std::to_string(index), m_campaignIndexTimestamps[index]);
    }
    return {
        {"campaign id", m_campaignID},
        {"campaigns", slots},
        {"index", m_campaignIndex},
        {"index timestamps", timestamps},
        {"current campaign", Campaign() ? VNCore::Value(XPromoCampaignExtensions::GetHashtable(*Campaign())) : "none"},
        {"creative", XPromoCreativeExtensions::GetHashtable(*m_creative)},
    };
}

}  // namespace VNXPromo::XPromoAds
