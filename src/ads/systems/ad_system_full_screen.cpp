/*
 * Chooses and shows one full-screen ad for m_currentAdLocation, which the subclass must set first.
 * The two formats run the same code. They differ in the Format table that m_format refers to,
 * whose member pointers name the provider and promotional methods to call. TryShowAnyAd tries the
 * sources in turn, and each ad gets an action that records it as shown.
 */
#include "ads/systems/ad_system_full_screen.h"

#include "ads/mediation/mopub_impression_data_wrapper.h"
#include "ads/xpromo/xpromo_manager.h"
#include "analytics/analytics_access.h"
#include "analytics/records/ad_schemas.h"

namespace VNAds::Ads {

/// What each format is called in records and ids, and by the provider and the promotional ads.
struct AdSystemFullScreen::Format {
    // Goes into the no-fill record.
    const char* adUnitType;
    const char* xPromoIdPrefix;
    const char* xPromoNoFillIdPrefix;

    // The types are taken from the reward methods, so the interstitial methods must have the same
    // signatures to fit in the same fields.
    decltype(&AdsProviderBase::PendingRVData) providerPendingData;
    decltype(&AdsProviderBase::ShowRewardedVideo) providerShow;

    decltype(&XPromoManager::IsRewardAdAvailable) xPromoIsAvailable;
    decltype(&XPromoManager::IsRewardNoFillAllowed) xPromoIsNoFillAllowed;
    decltype(&XPromoManager::CanDisplayRewardAd) xPromoOutbids;
    decltype(&XPromoManager::ShowRewardAd) xPromoShow;
    decltype(&XPromoManager::GetDisplayingRewardAdId) xPromoDisplayingId;
};

// Designated initialisers must keep the order of the fields in Format.
const AdSystemFullScreen::Format AdSystemFullScreen::INTERSTITIAL{
    .adUnitType = AD_UNIT_TYPE_INTERSTITIAL,
    .xPromoIdPrefix = "XPromoInt",
    .xPromoNoFillIdPrefix = "XPromoIntNoFill",
    .providerPendingData = &AdsProviderBase::PendingIntData,
    .providerShow = &AdsProviderBase::ShowInterstitial,
    .xPromoIsAvailable = &XPromoManager::IsInterstitialAdAvailable,
    .xPromoIsNoFillAllowed = &XPromoManager::IsInterstitialNoFillAllowed,
    .xPromoOutbids = &XPromoManager::CanDisplayInterstitialAd,
    .xPromoShow = &XPromoManager::ShowInterstitialAd,
    .xPromoDisplayingId = &XPromoManager::GetDisplayingInterstitialAdId,
};

// Must mirror INTERSTITIAL field by field. The pointer types are the same in both, so a method of
// the wrong format would compile here unnoticed.
const AdSystemFullScreen::Format AdSystemFullScreen::REWARD{
    .adUnitType = AD_UNIT_TYPE_REWARD,
    .xPromoIdPrefix = "XPromoRV",
    .xPromoNoFillIdPrefix = "XPromoRVNoFill",
    .providerPendingData = &AdsProviderBase::PendingRVData,
    .providerShow = &AdsProviderBase::ShowRewardedVideo,
    .xPromoIsAvailable = &XPromoManager::IsRewardAdAvailable,
    .xPromoIsNoFillAllowed = &XPromoManager::IsRewardNoFillAllowed,
    .xPromoOutbids = &XPromoManager::CanDisplayRewardAd,
    .xPromoShow = &XPromoManager::ShowRewardAd,
    .xPromoDisplayingId = &XPromoManager::GetDisplayingRewardAdId,
};

bool AdSystemFullScreen::TryShowAnyAd() {
    // Stops at the first source that returns true. In simulation mode the promotional steps return
    // false even after their call, so the provider still gets its turn. If it has no ad, the
    // gap-filling promotional ad is tried too, and the no-fill record follows.
    if (TryShowXPromoAd(false) || TryShowProviderAd() || TryShowXPromoAd(true)) return true;
    VNCore::Arbor::Analytics()->AddEvent(VNAnalytics::Analytics::AdNoFillSchema(m_format.adUnitType));
    return false;
}

bool AdSystemFullScreen::IsXPromoAdAvailable() const {
    return m_xPromoManager && std::invoke(m_format.xPromoIsAvailable, *m_xPromoManager);
}

bool AdSystemFullScreen::TryShowXPromoAd(bool noFill) {
    if (!IsXPromoAdAvailable()) return false;
    XPromoManager& xPromo = *m_xPromoManager;

    std::string adUniqueId;
    if (noFill) {
        if (!std::invoke(m_format.xPromoIsNoFillAllowed, xPromo)) return false;
        adUniqueId = GenerateUniqueAdId(m_format.xPromoNoFillIdPrefix);
    } else {
        // The provider pointer handed over here may be null.
        if (!std::invoke(m_format.xPromoOutbids, xPromo, m_adsProvider.Get())) return false;
        // It takes over the id of the ad that it outbid, so that reports can compare the two.
        adUniqueId = IsProviderAdAvailable() ? PendingAdUniqueId() : GenerateUniqueAdId(m_format.xPromoIdPrefix);
    }
    // The id is settled before this call, and `noFill` tells the manager which of the two cases it
    // is.
    std::invoke(m_format.xPromoShow, xPromo, adUniqueId, noFill, RecordShown(AdSource::XPROMO));
    return !IsXPromoSimulationMode();
}

bool AdSystemFullScreen::TryShowProviderAd() {
    if (!IsProviderAdAvailable()) return false;
    std::invoke(m_format.providerShow, *m_adsProvider, m_currentAdLocation, RecordShown(AdSource::PROVIDER));
    return true;
}

engine::Action AdSystemFullScreen::RecordShown(AdSource source) const {
    // The record is built when the action runs, not here, so it carries the location and ad id of
    // that moment.
    return Guard([this, source] { SendCalyxAdEvent(AdInteraction::SHOWN, source); });
}

std::string AdSystemFullScreen::PendingAdUniqueId() const {
    const auto* pending = m_adsProvider ? std::invoke(m_format.providerPendingData, *m_adsProvider) : nullptr;
    // Empty in three cases: no provider, no pending data, or pending data without an id.
    return pending ? pending->GetAdUniqueID().value_or("") : "";
}

void AdSystemFullScreen::SetAdUniqueIDToSchema(AdSource source, AdSchema& adSchema) const {
    // A provider's record always gets an id, though it may be empty. A promotional one gets none
    // when there is no manager.
    if (source == AdSource::PROVIDER) {
        adSchema.SetAdUniqueID(PendingAdUniqueId());
    } else if (m_xPromoManager) {
        adSchema.SetAdUniqueID(std::invoke(m_format.xPromoDisplayingId, *m_xPromoManager));
    }
}

}  // namespace VNAds::Ads
