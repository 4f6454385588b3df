/*
 * Takes a full-screen ad from the show request to its end and tells listeners the outcome. A
 * request passes the no-fill and readiness checks, then the ad is recorded as displayed, counted,
 * announced and handed to its driver. The driver answers through four callbacks that act on
 * m_displayedAd. Finishing and failing both go through EndDisplay, which selects the next ad and
 * brings banners back, while skips and clicks only send events.
 */
#include "ads/ads_access.h"
#include "ads/xpromo/ad_types.h"
#include "ads/xpromo/display/display_driver_manager.h"
#include "ads/xpromo/xpromo_ad.h"
#include "ads/xpromo/xpromo_events.h"
#include "ads/xpromo/xpromo_manager.h"
#include "analytics/analytics_access.h"
#include "analytics/records/ad_schemas.h"
#include "core/core_access.h"
#include "core/save_data/buckets.h"
#include "engine/base/saturate.h"
#include "platform/log.h"
#include "settings/sections.h"

// Showing an ad, and what follows from how it went.
namespace VNXPromo::XPromoAds {

using Events::XPromoEvents;
using VNCore::Arbor;
using VNCore::SaveData::BucketXPromo;
namespace Sections = VNGameSettings::Sections;

namespace {

// Only reward listeners receive these numbers. Zero is a real failure here, so it must not be read
// as success.
enum ErrorCode { DISPLAY_FAILED = 0, NOT_LOADED = 1, NO_FILL_NOT_ALLOWED = 2 };

// Picks one of the two senders and calls it; a type other than INTERSTITIAL counts as reward.
void SendByType(AdType adType, engine::Sender<> interstitial, engine::Sender<> reward) {
    (adType == AdType::INTERSTITIAL ? interstitial : reward)();
}

// The interstitial event has no room for a code, so for that type the message alone tells the
// reason.
void SendShowFailed(AdType adType, ErrorCode code, const std::string& message) {
    if (adType == AdType::INTERSTITIAL) {
        XPromoEvents::SendOnInterstitialAdShowFailedEvent(message);
    } else {
        XPromoEvents::SendOnRewardAdShowFailedEvent(code, message);
    }
}

void SetBannerAdsEnabled(bool enabled) {
    if (Arbor::Ads()) Arbor::Ads()->SetBannerAdsEnabled(enabled);
}

}  // namespace

// Without settings the answer is no. Each type has its own switch, so allowing no-fill
// interstitials leaves no-fill reward ads refused.
bool XPromoManager::IsNoFillAllowed(AdType adType) const {
    const auto settings = Sections::Find(&Sections::Document::xPromoSettings);
    if (!settings) return false;
    return (adType == AdType::INTERSTITIAL && settings->interstitialNoFillAllowed) ||
           (adType == AdType::REWARD && settings->rewardNoFillAllowed);
}

bool XPromoManager::SimulationMode() const {
    const auto settings = Sections::Find(&Sections::Document::xPromoSettings);
    return settings && settings->simulationMode;
}

int XPromoManager::GetImpressionsCount() const {
    return Arbor::Core()->GetInt(BucketXPromo::IMPRESSIONS_COUNT, 0);
}

std::optional<std::string> XPromoManager::GetDisplayingAdId(AdType adType) const {
    const auto id = m_displayingAdIDs.find(adType);
    return id == m_displayingAdIDs.end() ? std::nullopt : std::optional(id->second);
}

void XPromoManager::ShowInterstitialAd(const std::string& adUniqueId, bool providerNoFill,
                                       const engine::Action& adShowCalledCallback) {
    ShowFullScreenAd(AdType::INTERSTITIAL, adUniqueId, providerNoFill, adShowCalledCallback);
}

void XPromoManager::ShowRewardAd(const std::string& adUniqueId, bool providerNoFill,
                                 const engine::Action& adShowCalledCallback) {
    ShowFullScreenAd(AdType::REWARD, adUniqueId, providerNoFill, adShowCalledCallback);
}

void XPromoManager::ShowFullScreenAd(AdType adType, const std::string& adUniqueId, bool providerNoFill,
                                     const engine::Action& adShowCalledCallback) {
    // Refusals come before any state changes, so a refused request leaves the count, the banners
    // and the loaded ad alone.
    if (providerNoFill && !IsNoFillAllowed(adType)) {
        SendShowFailed(adType, NO_FILL_NOT_ALLOWED, NameOf(adType) + " no fill ads are not allowed.");
        return;
    }
    if (!IsAdReady(adType)) {
        SendShowFailed(adType, NOT_LOADED, "No " + NameOf(adType) + " ad is loaded. This shouldn't happen.");
        return;
    }

    // The ad and its driver are held in locals for the rest of the call. Extracting also takes the
    // driver out of m_adDisplayers, so it serves one show; mapped() needs an entry to exist, which
    // is why this stays behind the readiness check.
    const Ad ad = SelectedAd(adType);
    const auto driver = m_adDisplayers.extract(adType).mapped();
    m_displayedAd = ad;
    m_displayingAdIDs[adType] = adUniqueId;
    // Must come before SendXPromoEvent, which reads the saved count: the first ad ever shown
    // reports 1, not 0. At the top of the int range the count stays put instead of wrapping.
    Arbor::Core()->SetInt(BucketXPromo::IMPRESSIONS_COUNT, engine::SaturatingAdd(GetImpressionsCount(), 1));
    SendByType(adType, XPromoEvents::SendOnInterstitialAdStartedEvent, XPromoEvents::SendOnRewardAdStartedEvent);
    SendXPromoEvent(*ad, adUniqueId, providerNoFill);
    SetBannerAdsEnabled(false);

    // A simulated show is counted and reported like a real one, then finishes at once, so a reward
    // ad pays out without the driver being asked to display. adShowCalledCallback is not called.
    if (SimulationMode()) {
        AdDisplayFinished();
        return;
    }
    if (adShowCalledCallback) adShowCalledCallback();
    m_shownDisplayer = driver;
    driver->DisplayCrossPromo(adUniqueId, {.failed = Bind(&XPromoManager::AdDisplayFailed),
                                           .skipped = Bind(&XPromoManager::AdDisplaySkipped),
                                           .finished = Bind(&XPromoManager::AdDisplayFinished),
                                           .clicked = Bind(&XPromoManager::AdDisplayClicked)});
}

void XPromoManager::SendXPromoEvent(const XPromoAd& ad, const std::string& adUniqueId, bool providerNoFill) const {
    // Campaign() is dereferenced unchecked, so the ad passed in must have a campaign.
    const VNServer::Requests::XPromoCampaign& slot = *ad.Campaign();
    Arbor::Analytics()->AddEvent(VNAnalytics::Analytics::XPromoAdSchema({
        .adType = ad.Creative().adType,
        .adUniqueId = adUniqueId,
        .creativeID = slot.creativeID,
        .creativeTargetGameID = ad.Creative().targetGameID,
        .campaignID = slot.campaignID,
        .campaignType = slot.type,
        .campaignTenjinCampaignName = slot.tenjinCampaignName,
        .campaignImpressionIndex = slot.impressionIndex,
        .impressionsCount = GetImpressionsCount(),
        .campaignProbability = ad.GetProbability(),
        .campaignLtv = slot.minLtv,
        .campaignBid = slot.bid,
        .userLtv = TotalLtv(),
        .adNoFill = providerNoFill,
        .simulated = SimulationMode(),
    }));
}

void XPromoManager::AdDisplayFinished() {
    // With no ad on display there is no type to report, so no event goes out, but banners are
    // still switched on so that they cannot stay off.
    if (!m_displayedAd) {
        platform::Log::Error("XPromoDisplayClosed() called multiple times or there is no ad currently displaying.");
        SetBannerAdsEnabled(true);
        return;
    }
    // Read before the event goes out, because a listener may start another ad and so change
    // m_displayedAd.
    const AdType adType = m_displayedAd->AdType();
    SendByType(adType, XPromoEvents::SendOnInterstitialAdFinishedEvent, XPromoEvents::SendOnRewardAdRewardedEvent);
    EndDisplay(adType);
}

void XPromoManager::AdDisplayFailed() {
    // A failure with no ad on display is dropped without a log line, and banners are left as they
    // are.
    if (!m_displayedAd) return;
    const AdType adType = m_displayedAd->AdType();
    SendShowFailed(adType, DISPLAY_FAILED, "No message");
    EndDisplay(adType);
}

// The type comes from the caller and not from m_displayedAd, which may already belong to an ad
// that a listener started.
void XPromoManager::EndDisplay(AdType adType) {
    ClearPreviousAd(adType);
    SelectNextAd(adType);
    // Whoever heard of the outcome may have started an ad of the other type.
    if (!m_displayedAd) SetBannerAdsEnabled(true);
}

// A skip does not end the display: banners stay off until the finished or failed callback comes.
// Skipped interstitials send nothing.
void XPromoManager::AdDisplaySkipped() {
    if (m_displayedAd && m_displayedAd->AdType() == AdType::REWARD) XPromoEvents::SendOnRewardAdSkippedEvent();
}

void XPromoManager::AdDisplayClicked() {
    if (!m_displayedAd) return;
    SendByType(m_displayedAd->AdType(), XPromoEvents::SendOnInterstitialAdClickedEvent,
               XPromoEvents::SendOnRewardAdClickedEvent);
}

}  // namespace VNXPromo::XPromoAds
