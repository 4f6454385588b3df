/*
 * Takes a request through TryToShowInterstitial and sees that its callback is run, whether an ad
 * ends, fails or never comes. Events from the provider and from the promotional ads meet in shared
 * handlers that take the source as a parameter. m_awaitingAd is true from the started event until
 * an ad starts, fails or finishes, or the request ends. Most endings go through
 * CallInterstitialCallback, which also removes the placeholder and reports a failed show if
 * m_awaitingAd is still set.
 */
#include "ads/systems/ad_system_interstitials.h"

#include "ads/ad_events.h"
#include "ads/providers/firebase_ads_tracker.h"
#include "ads/ui/clear_interstitial_pop_up.h"
#include "ads/xpromo/xpromo_events.h"
#include "analytics/analytics_access.h"
#include "analytics/events/event_names.h"
#include "analytics/events/param_names.h"
#include "analytics/records/ad_schemas.h"
#include "core/save_data/buckets.h"
#include "core/utils/coroutine_helper.h"
#include "core/vornel.h"
#include "settings/document/ad_sections.h"

namespace VNAds::Ads {

using namespace engine;
using UI::ClearInterstitialPopUp;
using VNCore::Arbor;
using VNXPromo::Events::XPromoEvents;
using enum AdSystemBase::AdSource;
namespace Events = VNAnalytics::Analytics::Events;
namespace Params = VNAnalytics::Analytics::Params;

namespace {

constexpr const char* ADS_PROVIDER_ERROR = "ads_provider_error";

}  // namespace

void AdSystemInterstitials::Initialise(AdsProviderBase* adsProvider, XPromoManager* xPromoManager,
                                       const IDelegate* del) {
    // Reaches the inherited overload, which stores both and tells the provider its format before
    // any event is subscribed to.
    Initialise(adsProvider, xPromoManager);
    // Without a delegate the prefab stays unset, and TryToShowInterstitial then works without a
    // placeholder.
    if (del) m_prefabInterstitialClear = del->GetInterstitialClearPrefab();
    ListenToProvider();
    ListenToXPromo();
}

void AdSystemInterstitials::ListenToProvider() {
    using Self = AdSystemInterstitials;
    // The events belong to the class and not to an instance, so subscribing works with a null
    // provider too.
    AdsProviderBase::OnInterstitialAdReadyEvent.Subscribe(this, &Self::ProviderAdReadyEvent);
    AdsProviderBase::OnInterstitialAdLoadFailedEvent.Subscribe(this, &Self::ProviderAdLoadFailedEvent);
    AdsProviderBase::OnInterstitialAdShowSucceededEvent.Subscribe(this, &Self::ProviderAdShowSuccessEvent);
    AdsProviderBase::OnInterstitialAdShowFailedEvent.Subscribe(this, &Self::ProviderAdShowFailEvent);
    AdsProviderBase::OnInterstitialAdClickedEvent.Subscribe(this, &Self::ProviderAdClickedEvent);
    AdsProviderBase::OnInterstitialAdStartedEvent.Subscribe(this, &Self::ProviderAdStartedEvent);
    AdsProviderBase::OnInterstitialAdFinishedEvent.Subscribe(this, &Self::ProviderAdFinishedEvent);
}

void AdSystemInterstitials::ListenToXPromo() {
    using Self = AdSystemInterstitials;
    XPromoEvents::OnInterstitialAdStartedEvent.Subscribe(this, &Self::XPromoAdStartedEvent);
    XPromoEvents::OnInterstitialAdFinishedEvent.Subscribe(this, &Self::XPromoAdFinishedEvent);
    XPromoEvents::OnInterstitialAdShowFailedEvent.Subscribe(this, &Self::XPromoAdShowFailEvent);
    XPromoEvents::OnInterstitialAdClickedEvent.Subscribe(this, &Self::XPromoAdClickedEvent);
}

std::vector<std::string> AdSystemInterstitials::GetWaterfallFromAdsPlacementProvider(
    const Waterfalls& waterfalls) const {
    return waterfalls.interstitial;
}

std::unique_ptr<AdSystemBase::AdSchema> AdSystemInterstitials::GetNewAdSchema(AdSource source) const {
    // Takes the location of the current request, so a record must be sent before the callback can
    // start another request.
    return std::make_unique<VNAnalytics::Analytics::AdInterstitialSchema>(GetMediatorName(source), m_currentAdLocation);
}

bool AdSystemInterstitials::CanProviderShowAt(const std::string& location) const {
    return m_adsProvider && m_adsProvider->IsInterstitialReady() &&
           !m_adsProvider->IsInterstitialPlacementCapped(location);
}

bool AdSystemInterstitials::CanShowIntersitial(const std::string& location) const {
    // Asks about any location without touching m_currentAdLocation.
    return m_adsEnabled && m_adsCheckCanShow.CanShowInterstitialAtLocation(location) && CanProviderShowAt(location);
}

void AdSystemInterstitials::TryToShowInterstitial(const std::string& location, Action onFinish) {
    // Stored before the checks, because the early exits run it through CallInterstitialCallback.
    m_adCallback = std::move(onFinish);
    // A request refused here sends no started event and leaves m_currentAdLocation as it was.
    if (!m_adsEnabled || !m_adsCheckCanShow.CanShowInterstitialAtLocation(location)) {
        CallInterstitialCallback();
        return;
    }
    m_currentAdLocation = location;

    const bool capped = !location.empty() && m_adsProvider && m_adsProvider->IsInterstitialPlacementCapped(location);
    // Only a placement that is capped while no ad is ready can end here, and only without a
    // promotional ad. If it is capped but an ad is ready, the request goes on: CanProviderShowAt
    // turns the provider down, and a promotional ad may still show.
    if (capped && !m_adsProvider->IsInterstitialReady()) {
        SendLocationEvent(Events::AD_INTERSTITIAL_NOT_LOADED);
        if (!IsXPromoAdAvailable()) {
            CallInterstitialCallback();
            return;
        }
    }

    // Set before an ad is tried, since the ad may start during the call. Set afterwards, it would
    // stay true and a later ending would report a failed show.
    m_awaitingAd = true;
    AdEvents::SendAdStartedShowEvent();

    // The placeholder exists to run the callback, so without one there is nothing for it to do.
    const bool hasPlaceholder = m_adCallback && m_prefabInterstitialClear;
    // Started ahead of the ad, so that an ad which starts at once can stop it. A wait or
    // placeholder left from an earlier request is kept, not doubled.
    if (hasPlaceholder && !m_interstitialClearPopUpCoroutine.IsRunning() && !m_clearInterstitialPopUp) {
        m_interstitialClearPopUpCoroutine = VNCore::Utils::CoroutineHelper::Run(ShowInterstitialClearPopUp(this));
    }
    // With neither an ad nor a placeholder, nothing else would end the request.
    if (!TryShowAnyAd() && !hasPlaceholder) CallInterstitialCallback();
}

void AdSystemInterstitials::ProviderAdShowSuccessEvent() {
    SendLocationEvent(Events::AD_INTERSTITIAL_DISPLAYED);
}

void AdSystemInterstitials::AdStartedEvent(AdSource source) {
    if (IsSimulated(source)) return;
    // Cleared first, because closing the placeholder leads to CallInterstitialCallback, which
    // would otherwise report a failed show for an ad that has just started.
    m_awaitingAd = false;
    OnAdStarted();
    ClearInterstitialClearPopUp();
}

void AdSystemInterstitials::AdFinishedEvent(AdSource source) {
    // Both go out before the check, so a simulated ad leaves them too.
    SendCalyxAdEvent(AdInteraction::CLOSED, source);
    SendLocationEvent(Events::AD_INTERSTITIAL_CLOSED);
    if (IsSimulated(source)) return;

    if (source == PROVIDER) FirebaseAdsTracker::FirebaseAdWatchedEvent();
    Vornel::IncrementAndSetInt(VNCore::SaveData::BucketUseStats::INTERSTITIALS_WATCHED);

    // The callback may ask for another ad, at another location.
    const std::string location = m_currentAdLocation;
    // The ad was shown, so the callback below must not report a failure.
    m_awaitingAd = false;
    CallInterstitialCallback();
    OnAdFinished();
    AdEvents::SendInterstitialAdShownEvent(location);
    AdEvents::SendAdShownEvent(location);
}

void AdSystemInterstitials::AdShowFailEvent(const std::string& error, AdSource source) {
    if (IsSimulated(source)) return;
    if (source == PROVIDER) {
        Arbor::Analytics()->SendEvent(Events::AD_INTERSTITIAL_SHOW_FAILED,
                                      {{Params::LOCATION, m_currentAdLocation}, {ADS_PROVIDER_ERROR, error}});
    }
    // Cleared so that CallInterstitialCallback does not send the failed event, which is sent
    // below.
    m_awaitingAd = false;
    CallInterstitialCallback();
    OnAdFinished();
    AdEvents::SendAdFailedShowEvent();
}

void AdSystemInterstitials::AdClickedEvent(AdSource source) {
    SendCalyxAdEvent(AdInteraction::CLICKED, source);
    if (source == PROVIDER) SendLocationEvent(Events::AD_INTERSTITIAL_CLICKED);
}

void AdSystemInterstitials::SendLocationEvent(const char* eventName) const {
    Arbor::Analytics()->SendEvent(eventName, Params::LOCATION, m_currentAdLocation);
}

Routine AdSystemInterstitials::ShowInterstitialClearPopUp(Handle<AdSystemInterstitials> self) {
    co_await Seconds(INTERSTITIAL_CLEAR_POP_UP_WAIT_TIME);
    // The system may have gone during the wait, so the handle is tested before its first use.
    if (!self) co_return;
    self->m_clearInterstitialPopUp = ClearInterstitialPopUp::ShowPopup<ClearInterstitialPopUp>(
        self->m_prefabInterstitialClear, self->Bind(&AdSystemInterstitials::CallInterstitialCallback));
    // No pop-up means nobody to run the callback later, so the request ends here.
    if (!self->m_clearInterstitialPopUp) self->CallInterstitialCallback();
}

void AdSystemInterstitials::ClearInterstitialClearPopUp() {
    m_interstitialClearPopUpCoroutine.Stop();
    // The handle is emptied before the close. Closing calls CallInterstitialCallback, which calls
    // this method again and then finds nothing left to close.
    if (std::exchange(m_clearInterstitialPopUp, nullptr)) ClearInterstitialPopUp::ClosePopUp();
}

void AdSystemInterstitials::CallInterstitialCallback() {
    // Taken first, because closing the placeholder comes back here.
    const Action callback = std::exchange(m_adCallback, nullptr);
    // True when the request ends with no ad started, for example when the placeholder finishes
    // first.
    const bool nothingShown = std::exchange(m_awaitingAd, false);

    ClearInterstitialClearPopUp();
    // Sent ahead of the callback, so that a request made inside it sends its started event after
    // this one.
    if (nothingShown) AdEvents::SendAdFailedShowEvent();
    if (callback) Contain("an interstitial's callback", callback);
}

}  // namespace VNAds::Ads
