#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/records/xpromo_extensions.h"
#include "backend/requests/ad_requests.h"
#include "core/web/web_resources_manager.h"

namespace platform {
struct ImpressionData;
}
namespace VNAds::Ads {
class AdsProviderBase;
class MopubImpressionDataWrapper;
}  // namespace VNAds::Ads
namespace VNServer::Requests {
struct Player;
}
namespace VNServer::Server {
class Server;
}
namespace VNXPromo::UI {
class DisplayDriverManager;
}

namespace VNXPromo::XPromoAds {

class XPromoAd;

/// Runs the ads for our own other games: fetches the player's campaigns, keeps one ad of each type selected and cached,
/// and shows it when it outbids the mediated ad. Outcomes arrive as XPromoEvents.
class XPromoManager final : public VNCore::WebResources::CacheDelegate,
                            public VNServer::Requests::XPromoServer::IDelegate {
public:
    using AdType = VNServer::Requests::XPromoCreativeExtensions::AdType;
    /// A creative with more stages is passed over: every stage is fetched as soon as its ad is selected.
    static constexpr std::size_t MOST_STAGES = 10;

    explicit XPromoManager(VNServer::Server::Server& server);
    ~XPromoManager() override;

    void RequestXPromoFromServer();

    bool IsInterstitialAdAvailable() const { return IsAdReady(AdType::INTERSTITIAL); }
    bool IsRewardAdAvailable() const { return IsAdReady(AdType::REWARD); }
    bool IsAdReady(AdType adType) const;

    /// Whether an ad may stand in when the provider has none, whatever its bid.
    bool IsInterstitialNoFillAllowed() const { return IsNoFillAllowed(AdType::INTERSTITIAL); }
    bool IsRewardNoFillAllowed() const { return IsNoFillAllowed(AdType::REWARD); }

    /// Whether the selected ad beats the provider's pending one; true without a provider.
    bool CanDisplayInterstitialAd(const VNAds::Ads::AdsProviderBase* provider) const;
    bool CanDisplayRewardAd(const VNAds::Ads::AdsProviderBase* provider) const;
    bool CanDisplayAd(AdType adType, float providerBid) const;

    void ShowInterstitialAd(const std::string& adUniqueId, bool providerNoFill,
                            const engine::Action& adShowCalledCallback);
    void ShowRewardAd(const std::string& adUniqueId, bool providerNoFill, const engine::Action& adShowCalledCallback);

    std::optional<std::string> GetDisplayingInterstitialAdId() const { return GetDisplayingAdId(AdType::INTERSTITIAL); }
    std::optional<std::string> GetDisplayingRewardAdId() const { return GetDisplayingAdId(AdType::REWARD); }

    /// Ads are then counted and reported, but nothing is shown.
    bool SimulationMode() const;
    int GetImpressionsCount() const;

    /// For a debug page.
    void ForceAdSelection(const std::string& campaignID);
    VNCore::Table GenerateHashTable() const;

    void GetWebResourceCacheFinished(const std::string& resourceId, bool succeeded) override;
    void GetXPromoFromServerSuccess(const VNServer::Server::Response& objHandler) override;
    void GetXPromoCacheFromServer(const VNServer::Server::Response& /*objHandler*/) override {}
    void GetXPromoFromServerFail() override {}

private:
    using Ad = std::shared_ptr<XPromoAd>;
    using Creatives = std::vector<std::shared_ptr<VNServer::Requests::XPromoCreative>>;

    void HandleNewPlayer(const VNServer::Requests::Player& player);
    void UpdateAdSettings();
    void CheckDeviceRequirements();
    void EarlyTolvaImpressionEvent(const VNAds::Ads::MopubImpressionDataWrapper& pendingImpressionData);
    void ImpressionTrackedEvent(const std::string& adUnitId, const platform::ImpressionData& impressionData);
    float TotalLtv() const { return m_lifetimeLtv + m_ltvSinceBoot; }

    void InitializeXPromoAds(const VNServer::Requests::XPromoStruct* xPromoStruct, const Creatives& creatives);
    void SelectNextAds();
    void SelectNextAd(AdType adType);
    Ad SelectedAd(AdType adType) const;
    float GetRandomProbability(AdType adType) const;
    float TestingProbabilitySum(AdType adType) const;
    bool AvailableOrderedAdExists(AdType adType) const;
    void Select(Ad ad);
    void CacheAd(const Ad& ad);
    bool IsAdCached(AdType adType) const;
    void AdLoadFailed(const Ad& ad);
    void ClearPreviousAd(AdType adType);

    bool IsNoFillAllowed(AdType adType) const;
    std::optional<std::string> GetDisplayingAdId(AdType adType) const;
    void ShowFullScreenAd(AdType adType, const std::string& adUniqueId, bool providerNoFill,
                          const engine::Action& adShowCalledCallback);
    void SendXPromoEvent(const XPromoAd& ad, const std::string& adUniqueId, bool providerNoFill) const;
    void AdDisplayFinished();
    void AdDisplayFailed();
    void EndDisplay(AdType adType);
    void AdDisplaySkipped();
    void AdDisplayClicked();

    std::map<AdType, std::vector<Ad>> m_ads;
    std::map<AdType, Ad> m_selectedAds;
    /// Of the selected ads whose files are all cached.
    std::map<AdType, std::shared_ptr<UI::DisplayDriverManager>> m_adDisplayers;
    std::map<AdType, std::string> m_displayingAdIDs;
    Ad m_displayedAd;
    /// Of the ad on screen, or the last one.
    std::shared_ptr<UI::DisplayDriverManager> m_shownDisplayer;
    bool m_isDeviceSupported = true;
    float m_lifetimeLtv = 0;
    float m_ltvSinceBoot = 0;
    VNServer::Requests::XPromoServer m_server{*this};
};

}  // namespace VNXPromo::XPromoAds
