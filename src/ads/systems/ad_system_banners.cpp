/*
 * Drives the provider's banner from two switches, m_adsEnabled and m_bannerAdsEnabled. Changes of
 * state and a dismissed banner lead to LoadBanner, which weighs the switches against
 * m_bannerLoadingOrShowing and then loads, destroys or does nothing. Until the first wait is over,
 * LoadBanner only starts WaitLoadBanner, which calls it again at the end. A failed load goes
 * through the same wait before the next attempt.
 */
#include "ads/systems/ad_system_banners.h"

#include "analytics/analytics_access.h"
#include "analytics/events/event_names.h"
#include "analytics/records/ad_schemas.h"
#include "core/utils/coroutine_helper.h"
#include "settings/document/ad_sections.h"

namespace VNAds::Ads {

using namespace engine;

void AdSystemBanners::Initialise(AdsProviderBase* adsProvider, XPromoManager* xPromoManager) {
    AdSystemBase::Initialise(adsProvider, xPromoManager);
    AdsProviderBase::OnBannerAdLoadedEvent.Subscribe(this, &AdSystemBanners::ProviderAdLoadedEvent);
    AdsProviderBase::OnBannerAdLoadFailedEvent.Subscribe(this, &AdSystemBanners::ProviderAdLoadFailedEvent);
    AdsProviderBase::OnBannerAdClickedEvent.Subscribe(this, &AdSystemBanners::ProviderAdClickedEvent);
    AdsProviderBase::OnBannerAdScreenPresentedEvent.Subscribe(this, &AdSystemBanners::ProviderAdScreenPresentedEvent);
    AdsProviderBase::OnBannerAdScreenDismissedEvent.Subscribe(this, &AdSystemBanners::ProviderAdScreenDismissedEvent);
}

std::vector<std::string> AdSystemBanners::GetWaterfallFromAdsPlacementProvider(const Waterfalls& waterfalls) const {
    return waterfalls.banner;
}

std::unique_ptr<AdSystemBase::AdSchema> AdSystemBanners::GetNewAdSchema(AdSource source) const {
    return std::make_unique<VNAnalytics::Analytics::AdBannerSchema>(GetMediatorName(source));
}

void AdSystemBanners::SetAdsEnabled(bool enabled) {
    AdSystemBase::SetAdsEnabled(enabled);
    // Turning ads on only sets the flag. The banner then comes with the next call of LoadBanner.
    if (!enabled) DestroyBanner();
}

void AdSystemBanners::EnableBannerAds(bool enabled) {
    // Repeating the current value does nothing, so it neither restarts a wait nor asks the
    // provider again.
    if (std::exchange(m_bannerAdsEnabled, enabled) != enabled) LoadBanner();
}

void AdSystemBanners::LoadBanner() {
    if (!m_adsProvider) return;
    if (m_firstTimeBannerInit) {
        StartReloadWait();
    } else if (!IsBannerWanted()) {
        DestroyBanner();
    } else if (!m_bannerLoadingOrShowing) {
        // Set before the call, so that a failure reported during it can clear the flag again.
        m_bannerLoadingOrShowing = true;
        m_adsProvider->LoadBanner();
    }
}

void AdSystemBanners::DestroyBanner() {
    if (m_adsProvider) m_adsProvider->DestroyBanner();
    // Cleared even without a provider, or a later LoadBanner would take the banner as still there.
    m_bannerLoadingOrShowing = false;
}

void AdSystemBanners::SetBannerSize(BannerSize size) {
    if (m_adsProvider) m_adsProvider->SetBannerSize(size);
}

void AdSystemBanners::SetBannerPosition(BannerPosition pos) {
    if (m_adsProvider) m_adsProvider->SetBannerPosition(pos);
}

void AdSystemBanners::StartReloadWait() {
    m_reloadWait = VNCore::Utils::CoroutineHelper::Run(WaitLoadBanner(this));
}

Routine AdSystemBanners::WaitLoadBanner(Handle<AdSystemBanners> self) {
    co_await Seconds(self->m_adReloadTime);
    while (IsAdShowing()) co_await NextFrame();
    if (!self) co_return;

    self->m_firstTimeBannerInit = false;
    // Doubled before the load, so the next failure waits longer. The first load comes after 5
    // seconds, and failures in a row then wait 10, 20 and 40.
    self->m_adReloadTime *= 2;
    self->LoadBanner();
}

void AdSystemBanners::ProviderAdLoadedEvent() {
    m_adReloadTime = AD_RELOAD_WAIT_TIME;
    // Banners may have been turned off while this one was loading.
    if (!IsBannerWanted()) DestroyBanner();
}

void AdSystemBanners::ProviderAdLoadFailedEvent(const std::string& /*error*/) {
    m_bannerLoadingOrShowing = false;
    m_reloadWait.Stop();
    StartReloadWait();
}

void AdSystemBanners::ProviderAdClickedEvent() {
    SendCalyxAdEvent(AdInteraction::CLICKED, AdSource::PROVIDER);
    VNCore::Arbor::Analytics()->SendEvent(VNAnalytics::Analytics::Events::AD_BANNER_CLICKED);
}

void AdSystemBanners::ProviderAdScreenPresentedEvent() {
    SendCalyxAdEvent(AdInteraction::SHOWN, AdSource::PROVIDER);
}

void AdSystemBanners::ProviderAdScreenDismissedEvent() {
    SendCalyxAdEvent(AdInteraction::CLOSED, AdSource::PROVIDER);
    // LoadBanner does nothing while this flag is set, so it has to be cleared first.
    m_bannerLoadingOrShowing = false;
    LoadBanner();
}

}  // namespace VNAds::Ads
