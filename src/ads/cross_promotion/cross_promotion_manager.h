#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "ads/cross_promotion/cross_promotion_cache.h"
#include "ads/cross_promotion/cross_promotion_location.h"
#include "backend/requests/ad_requests.h"

namespace VNServer::Requests {
struct Player;
}

namespace VNCrossPromotion::CrossPromotion {

/// Fetches the ads for our other games, at start-up and for a new player, and sorts them into their locations.
class CrossPromotionManager final : public engine::Tracked, public VNServer::Requests::CrossPromotionServer::IDelegate {
public:
    /// The wait when the settings have no section for cross-promotion.
    static constexpr std::int64_t DEFAULT_MAX_WAIT_TIME = 5;

    void Initialise();

    /// The longest wait for a video to open or a picture to arrive, in seconds. It is read once, at start-up.
    static std::int64_t MaxWaitTime() { return s_maxWaitTime; }

    bool CanShowCrossPromotionAtLocation(std::string_view location) const;
    /// Null until an answer has named it. From then on it stays, even without ads.
    CrossPromotionLocation* GetLocationSettings(std::string_view location) const;

    void GetCrossPromotionSuccess(const VNServer::Requests::Response& response) override;
    void GetCrossPromotionCache(const VNServer::Requests::Response& response) override;
    void GetCrossPromotionFailed() override {}

private:
    void HandleNewPlayer(const VNServer::Requests::Player& player);
    void HandleCrossPromotionResponse(const VNServer::Requests::Response& response);
    void ClearLocationAds();
    CrossPromotionLocation& AddLocation(const std::string& name, CrossPromotionLocation::Info info,
                                        CrossPromotionLocation::Ad ad);

    static inline std::int64_t s_maxWaitTime = 0;

    std::map<std::string, std::unique_ptr<CrossPromotionLocation>, std::less<>> m_locationInfo;
    CrossPromotionCache m_cache;
    VNServer::Requests::CrossPromotionServer m_server{*this};
};

}  // namespace VNCrossPromotion::CrossPromotion
