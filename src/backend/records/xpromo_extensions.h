#pragma once

#include "backend/records/xpromo.h"

// Turns the text codes of promotional records into enumerations. Every comparison is exact.
namespace VNServer::Requests {

struct XPromoCampaignExtensions {
    enum class CampaignType { ORDERED, TESTING, BOOST, DISABLED };

    static CampaignType GetCampaignType(const XPromoCampaign& campaign);
    /// The fields under their names in the client, for debug tables.
    static VNCore::Table GetHashtable(const XPromoCampaign& campaign);
};

struct XPromoCreativeExtensions {
    enum class AdType { INTERSTITIAL, REWARD, BANNER, BIG_BANNER };
    enum class Orientation { PORTRAIT, LANDSCAPE };
    enum class AssetType { HTML5, GIF, JPG, MP4, PNG };
    enum class TimerType { CLOSE, SKIP, DURATION };

    static AdType GetAdType(const XPromoCreative& creative);
    static Orientation GetOrientation(const XPromoCreative& creative);
    static AssetType GetAssetType(const XPromoCreative::Stage& stage);
    /// Milliseconds; -1 when the stage has no such timer. None runs longer than LONGEST_TIMER, so that no creative
    /// keeps the player from the way out.
    static std::int32_t GetTimerValue(const XPromoCreative::Stage& stage, TimerType type);
    static constexpr std::int32_t LONGEST_TIMER = 30'000;
    /// The fields under their names in the client, for debug tables.
    static VNCore::Table GetHashtable(const XPromoCreative& creative);
};

}  // namespace VNServer::Requests
