/*
 * Starts the ad systems with a provider each, then keeps them in step with consent, purchases and
 * the engine's calls. Providers are made on demand and owned by one list, while the systems are
 * handed plain pointers into it. Until Initialise has run that list is empty, so the loops over it
 * do nothing.
 */
#include "ads/ads_manager.h"

#include "ads/mediation/ads_provider_mopub.h"
#include "ads/providers/ads_provider_checker.h"
#include "analytics/consent/gdpr_events.h"
#include "core/vornel.h"
#include "economy/market_events.h"
#include "engine/base/time.h"

namespace VNAds::Ads {

using VNMarket::Events::MarketEvents;

void AdsManager::Initialise(AdSystemRewardVideos::IDelegate* rvDel, AdSystemInterstitials::IDelegate* intDel,
                            XPromoManager* xPromoManager) {
    // The systems come first because this step creates the providers, and SetConsent reaches only
    // those already in the list.
    InitialiseAdSystems(rvDel, intDel, xPromoManager);
    VNGDPR::GDPR::GDPREvents::GDPRCanTrackEvent.Subscribe(this, &AdsManager::SetConsent);
    MarketEvents::ProductsFetched.Subscribe(this, &AdsManager::HandleProductsStateUpdated);
    MarketEvents::InventoryFetched.Subscribe(this, &AdsManager::HandleProductsStateUpdated);
    MarketEvents::ProductPurchased.Subscribe(this, &AdsManager::HandleProductsStateUpdated);
}

void AdsManager::InitialiseAdSystems(AdSystemRewardVideos::IDelegate* rvDel, AdSystemInterstitials::IDelegate* intDel,
                                     XPromoManager* xPromoManager) {
    m_intsSystem.Initialise(GetAdSystemProvider(m_intsSystem), xPromoManager, intDel);
    m_rvsSystem.Initialise(GetAdSystemProvider(m_rvsSystem), xPromoManager, rvDel);
    m_bannersSystem.Initialise(GetAdSystemProvider(m_bannersSystem), xPromoManager);
}

AdsProviderBase* AdsManager::GetAdSystemProvider(const AdSystemBase& system) {
    const auto name = AdsProviderChecker::GetAvailableProvider(system.GetProvidersWaterfall());
    // When no provider is available the system is still initialised, with a null provider.
    return name ? ClassifyProvider(*name) : nullptr;
}

AdsProviderBase* AdsManager::ClassifyProvider(const std::string& name) {
    // Looks for a provider made earlier, so that two systems naming the same one do not initialise
    // it twice.
    for (const auto& provider : m_providers) {
        if (provider->GetProviderName() == name) return provider.get();
    }
    if (name == AdsProviderMoPub::PROVIDER_NAME) return InitializeProvider(std::make_unique<AdsProviderMoPub>());
    return nullptr;
}

AdsProviderBase* AdsManager::InitializeProvider(std::unique_ptr<AdsProviderBase> provider) {
    // The returned pointer stays valid when the vector grows, since only the unique_ptr moves and
    // not the provider.
    AdsProviderBase* registered = m_providers.emplace_back(std::move(provider)).get();
    registered->Init(Object());
    return registered;
}

void AdsManager::CoreInitialisationCompleted() {
    for (AdSystemBase* system : m_adSystems) system->CoreInitialisationCompleted();
}

void AdsManager::DoOnApplicationPause(bool isPaused) {
    for (const auto& provider : m_providers) provider->OnApplicationPause(isPaused);
}

void AdsManager::OnEnable() {
    for (const auto& provider : m_providers) provider->OnEnable();
}

void AdsManager::OnUpdate() {
    // Unscaled time keeps the providers' clocks running while the game is slowed or paused through
    // its time scale.
    for (const auto& provider : m_providers) provider->Update(engine::Time::UnscaledDelta());
}

void AdsManager::OnDisable() {
    for (const auto& provider : m_providers) provider->OnDisable();
}

void AdsManager::ConfigureAdsEnabled() {
    SetAdsEnabled(!Vornel::HasPurchasedNoAds());
}

void AdsManager::SetAdsEnabled(bool enabled) {
    for (AdSystemBase* system : m_adSystems) system->SetAdsEnabled(enabled);
}

void AdsManager::SetConsent(bool canTrack) {
    for (const auto& provider : m_providers) {
        // Each provider gets its own guard, so a failure in one does not keep the choice from the
        // rest.
        engine::Contain("an ad provider's consent", [&] { provider->SetConsent(canTrack); });
    }
}

void AdsManager::HandleProductsStateUpdated() {
    // The switch is set before the systems hear of the change, so they react with the new state.
    ConfigureAdsEnabled();
    for (AdSystemBase* system : m_adSystems) system->ProductsStateUpdated();
}

}  // namespace VNAds::Ads
