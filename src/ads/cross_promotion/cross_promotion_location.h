#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/handle.h"

namespace VNServer::Requests {
struct CrossPromotionAd;
struct CrossPromotionLocationInfo;
}  // namespace VNServer::Requests

namespace VNCrossPromotion::CrossPromotion {

class CrossPromotionCache;

/// One place in the game where our other games are advertised: its ads in order, how far through them the player is,
/// and the backend's rules for when it may show. Its index and counters are saved under its name.
class CrossPromotionLocation final : public engine::Tracked {
public:
    using Ad = std::shared_ptr<const VNServer::Requests::CrossPromotionAd>;
    using Info = std::shared_ptr<const VNServer::Requests::CrossPromotionLocationInfo>;

    /// The keys of a location's custom settings. Times are milliseconds.
    static constexpr const char* EXTRAPARAM_BOOTSBETWEEN = "bootsBetween";
    static constexpr const char* EXTRAPARAM_BOOTSBEFOREFIRST = "bootsBeforeFirst";
    static constexpr const char* EXTRAPARAM_ADSBETWEEN = "adsBetween";
    static constexpr const char* EXTRAPARAM_ADSBEFOREFIRST = "adsBeforeFirst";
    static constexpr const char* EXTRAPARAM_TIMEBEFORE = "timeBefore";
    static constexpr const char* EXTRAPARAM_COOLDOWN = "coolDown";
    static constexpr const char* EXTRAPARAM_MINIMUNADSBEFOREPERSESSION = "minimumAdsBeforePerSession";
    static constexpr const char* EXTRAPARAM_DELAYBEFORECLOSE = "delayBeforeClose";
    static constexpr const char* EXTRAPARAM_LOOPLIST = "loopList";

    CrossPromotionLocation(std::string name, Info info, std::vector<Ad> ads, CrossPromotionCache& cache);

    /// Takes up the saved index and fetches the current ad's video. Runs after every answer of the backend.
    void Init();
    /// Saves 0 as the index when the ads have changed or a daily reset is due. That counts from the next Init.
    void CheckExpiracy();
    /// Also notes today as seen. The first day ever seen is not new.
    bool IsNewDay();

    const std::string& Name() const { return m_name; }
    int AdsCount() const { return static_cast<int>(m_ads.size()); }
    int Index() const { return m_index; }
    bool ShowAds() const;
    bool Muted() const;
    int GetIntParam(std::string_view param) const;
    bool GetBoolParam(std::string_view param) const;
    /// In seconds.
    float GetDelayBeforeClose() const;

    bool CanShow() const { return ShowAds() && IsIndexInLimits(); }
    /// The first call of a run counts the boot; later ones repeat its answer.
    bool CanShow_BootsBetween();
    /// A yes counts as a showing, and starts the count of other ads again.
    bool CanShow_AdsBetween();
    bool CanShow_TimeBefore() const;
    void IncreaseAdsBetweenCounter();
    void IncreaseAdsThisSession();
    int GetAdsThisSession() const { return m_adsThisSession; }

    void AddAd(Ad ad) { m_ads.push_back(std::move(ad)); }
    void ClearAds() { m_ads.clear(); }
    bool IsIndexInLimits() const { return m_index < AdsCount(); }
    void TryWrapIndexInLimits() { m_index = Wrapped(m_index); }
    /// Moves the index on. The current ad stays until UpdateAd.
    int BumpIndex();
    void UpdateAd();
    /// Fetches the video of the ad after the index.
    void CacheNext();

    /// The current ad; null until there has been one, and then the questions below get blank answers.
    const Ad& GetAd() const { return m_currentAd; }
    /// Whether the ad is only a pause in the rotation.
    bool IsEmptyAd() const;
    int GetLoopCount() const;
    /// In milliseconds.
    std::int64_t GetTimer() const;
    std::optional<std::string> GetActionUrl() const;
    /// The video's file, once it is downloaded.
    std::optional<std::string> GetVideoPath() const;
    /// The URL of the picture that stands in for the video.
    std::optional<std::string> GetImage() const;

private:
    int Wrapped(int index) const;
    std::string HashOfAds() const;

    std::vector<Ad> m_ads;
    Ad m_currentAd;
    Info m_locationInfo;
    /// Never negative.
    int m_index = 0;
    std::string m_name;
    engine::Handle<CrossPromotionCache> m_cache;
    /// Empty until this run's boot has been counted.
    std::optional<bool> m_canShowCrossPromotionBootsBetween;
    int m_adsThisSession = 0;
};

}  // namespace VNCrossPromotion::CrossPromotion
