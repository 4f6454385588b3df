/*
 * Drives interstitials, rewarded videos and banners through the mediation SDK and turns its
 * notices into the callbacks of AdsProviderBase. Init starts the SDK, and the STARTED notice sets
 * m_initialised, without which nothing is loaded or shown. The Deal methods subscribe to the
 * notices of their format. For full-screen ads, the ready flags, the retry timers and the pending
 * impression data together carry the state from one load to the next.
 */
#include "ads/mediation/ads_provider_mopub.h"

#include "ads/mediation/mopub_events.h"
#include "ads/mediation/mopub_manager.h"
#include "ads/mediation/vornel_mopub.h"
#include "analytics/analytics_access.h"
#include "analytics/records/ad_schemas.h"
#include "engine/base/saturate.h"
#include "platform/app_config.h"
#include "platform/service.h"

namespace VNAds::Ads {

using namespace VNAnalytics::Analytics;
using platform::ImpressionData;
using platform::MediationSdk;
using platform::Service;
using VNCore::Arbor;
using enum MediationSdk::Notice::Kind;

namespace {

constexpr MediationSdk::BannerSize BANNER_SIZE{320, 50};

// Passes the impression data first and the details after it, so the order of the details at a call
// must match the constructor of the schema. The standard schema takes no details, the early and
// error ones take the unique id, and the loaded one takes the id and the load duration.
template <class Schema, class... Details>
void SendCustomImpressionData(const ImpressionData& impressionData, const Details&... details) {
    Arbor::Analytics()->AddEvent(Schema(impressionData, details...));
}

// Only the first report after StartLoad counts; later ones are dropped until the next StartLoad
// clears the loaded flag. AdLoaded has to run before the event is built, because it creates the
// unique id that the event carries.
void KeepLoadedImpression(MopubImpressionDataWrapper& pending, const ImpressionData& impressionData) {
    if (pending.IsLoaded()) return;
    pending.AdLoaded(impressionData);
    SendCustomImpressionData<AdImpressionLoadedSchema>(pending.GetMopubData(), pending.GetAdUniqueID(),
                                                       pending.GetLoadDuration());
}

}  // namespace

// The order matters: InitMoPub needs the ad unit ids, and the listeners must be in place before
// the SDK starts, or an early STARTED notice would be missed and m_initialised would stay false.
void AdsProviderMoPub::Init(engine::SceneObject& /*parentObject*/) {
    SetAdUnitIds();
    Listen(STARTED, &AdsProviderMoPub::OnSDKInitialised);
    Listen(IMPRESSION_TRACKED, &AdsProviderMoPub::OnImpressionTrackedEvent);
    InitMoPub();
}

void AdsProviderMoPub::SetAdUnitIds() {
    const auto& config = Service<platform::AppConfig>();
    m_interstitialAdUnit = config.Text("ads.adUnits.interstitial");
    m_bannerAdUnit = config.Text("ads.adUnits.banner");
    m_rewardedVideoAdUnit = config.Text("ads.adUnits.rewardedVideo");
}

void AdsProviderMoPub::InitMoPub() {
    // The SDK is started with the interstitial unit. The other two units are first named to it
    // when their adapters or ads are loaded.
    const Sdk::Configuration configuration{.adUnitId = m_interstitialAdUnit,
                                           .logging = false,
                                           .mediatedNetworks = VornelMoPub::GetMediatedNetworks(),
                                           .allowLegitimateInterest = false};
    Service<Sdk>().Start(configuration, &MoPubManager::Receive);
    Service<Sdk>().EnableLocationSupport(false);
}

void AdsProviderMoPub::OnSDKInitialised() {
    // Set before the rest, because LoadAdapters and the load methods below do nothing while it is
    // false.
    m_initialised = true;
    if (ProvidingBanner()) {
        LoadAdapters(Sdk::Format::BANNER, m_bannerAdUnit);
        // A banner is loaded here only if LoadBanner was called before the start. The full-screen
        // formats are loaded ahead without being asked for.
        if (m_pendingBannerLoadRequest) LoadBanner();
    }
    if (ProvidingInterstitial()) {
        LoadAdapters(Sdk::Format::INTERSTITIAL, m_interstitialAdUnit);
        RequestInterstitial();
    }
    if (ProvidingRewardVideo()) {
        LoadAdapters(Sdk::Format::REWARDED_VIDEO, m_rewardedVideoAdUnit);
        LoadRewardedVideo();
    }
}

// Called both from the Deal methods and from OnSDKInitialised. Before the start the first call has
// no effect and the second makes up for it; after the start the Deal call does the work itself.
void AdsProviderMoPub::LoadAdapters(Sdk::Format format, const std::string& adUnit) const {
    if (m_initialised && !adUnit.empty()) Service<Sdk>().LoadAdapters(format, {adUnit});
}

void AdsProviderMoPub::Listen(Notice::Kind kind, void (AdsProviderMoPub::*handler)(const Notice&)) {
    MoPubManager::On(kind).Subscribe(this, handler);
}

// Wraps a handler that has no use for the notice in a lambda that drops it, so both kinds of
// handler can subscribe to the same event.
void AdsProviderMoPub::Listen(Notice::Kind kind, void (AdsProviderMoPub::*handler)()) {
    MoPubManager::On(kind).Subscribe(this, [this, handler](const Notice&) { (this->*handler)(); });
}

// Both wrappers are told, so that time spent in the background is not counted as load time.
void AdsProviderMoPub::OnApplicationPause(bool isPaused) {
    m_pendingImpressionDataInt.OnApplicationPause(isPaused);
    m_pendingImpressionDataRV.OnApplicationPause(isPaused);
}

// Advances the retry timers, whose actions are LoadRewardedVideo and RequestInterstitial. Without
// this call a failed load would not be tried again by its timer.
void AdsProviderMoPub::Update(float time) {
    m_exponentialRetryRV.Update(time);
    m_exponentialRetryInt.Update(time);
}

void AdsProviderMoPub::SetConsent(bool consented) {
    if (consented) {
        Service<Sdk>().GrantConsent();
    } else {
        Service<Sdk>().RevokeConsent();
    }
}

void AdsProviderMoPub::DealInterstial() {
    AdsProviderBase::DealInterstial();
    LoadAdapters(Sdk::Format::INTERSTITIAL, m_interstitialAdUnit);
    Listen(INTERSTITIAL_LOADED, &AdsProviderMoPub::InterstitialReadyEvent);
    Listen(INTERSTITIAL_FAILED, &AdsProviderMoPub::InterstitialLoadFailedEvent);
    Listen(INTERSTITIAL_SHOWN, &AdsProviderMoPub::InterstitialAdOpenedEvent);
    Listen(INTERSTITIAL_CLICKED, &AdsProviderMoPub::InterstitialAdClickedEvent);
    Listen(INTERSTITIAL_DISMISSED, &AdsProviderMoPub::InterstitialAdClosedEvent);
    Listen(INTERSTITIAL_EXPIRED, &AdsProviderMoPub::InterstitialExpiredEvent);
    // This event comes from MoPubManager beside the SDK notices and brings the impression data of
    // the loaded ad, which the early report in ShowInterstitial later sends.
    MoPubManager::OnVornelIntLoaded.Subscribe(this, &AdsProviderMoPub::RewardedVornelIntLoaded);
}

// The start, a close, an expiry and the retry timer all lead here, and the guards turn the call
// into nothing when an ad is already waiting. StartLoad precedes the request so that the clock is
// running and the old loaded flag is cleared before an answer can come.
void AdsProviderMoPub::RequestInterstitial() {
    if (!m_initialised || m_isInterstitialReady || m_interstitialAdUnit.empty()) return;
    m_pendingImpressionDataInt.StartLoad();
    Service<Sdk>().RequestInterstitial(m_interstitialAdUnit);
}

void AdsProviderMoPub::ShowInterstitial(const std::string& /*location*/, const engine::Action& adShowCalledCallback) {
    if (!IsInterstitialReady()) return;
    // Must be cleared by the time the ad closes, because the closing handler calls
    // RequestInterstitial, which returns at once while the flag is set.
    m_isInterstitialReady = false;
    SendEarlyImpression(m_pendingImpressionDataInt);
    if (adShowCalledCallback) adShowCalledCallback();
    Service<Sdk>().ShowInterstitial(m_interstitialAdUnit);
}

void AdsProviderMoPub::InterstitialReadyEvent() {
    m_isInterstitialReady = true;
    m_exponentialRetryInt.ResetPow();
    OnInterstitialAdReady();
}

// The retry timer ends in RequestInterstitial, so the ready flag has to be false by then.
void AdsProviderMoPub::InterstitialLoadFailedEvent(const Notice& failure) {
    m_isInterstitialReady = false;
    OnInterstitialAdLoadFailed(failure.text);
    m_exponentialRetryInt.StartRetryTimer();
}

// The SDK gives one notice for a shown ad where the base class has two callbacks, so both are
// raised from it, the start first.
void AdsProviderMoPub::InterstitialAdOpenedEvent() {
    OnInterstitialAdStarted();
    OnInterstitialAdShowSucceeded();
}

void AdsProviderMoPub::InterstitialAdClosedEvent(const Notice& notice) {
    // The next ad is requested before the close is passed on, so loading is already under way when
    // the listeners react.
    RequestInterstitial();
    OnInterstitialAdFinished(notice.adUnitId);
}

void AdsProviderMoPub::InterstitialExpiredEvent() {
    // An expired ad no longer counts as ready. With the flag still set, the request below would be
    // refused.
    m_isInterstitialReady = false;
    RequestInterstitial();
}

void AdsProviderMoPub::DealRewards() {
    AdsProviderBase::DealRewards();
    LoadAdapters(Sdk::Format::REWARDED_VIDEO, m_rewardedVideoAdUnit);
    Listen(VIDEO_LOADED, &AdsProviderMoPub::RewardedVideoAdLoadedEvent);
    Listen(VIDEO_FAILED_TO_LOAD, &AdsProviderMoPub::RewardedVideoLoadFailedEvent);
    Listen(VIDEO_SHOWN, &AdsProviderMoPub::RewardedVideoStartEvent);
    Listen(VIDEO_CLICKED, &AdsProviderMoPub::RewardedVideoClickedEvent);
    Listen(VIDEO_FAILED_TO_PLAY, &AdsProviderMoPub::RewardedVideoAdShowFailedEvent);
    Listen(VIDEO_REWARDED, &AdsProviderMoPub::RewardedVideoAdRewardedEvent);
    Listen(VIDEO_CLOSED, &AdsProviderMoPub::RewardedVideoAdClosedEvent);
    MoPubManager::OnVornelRVLoaded.Subscribe(this, &AdsProviderMoPub::RewardedVornelRVLoaded);
}

// The loading flag prevents a second request while one is under way. It is set here and cleared by
// the loaded and load-failed notices, so both of those handlers must keep clearing it or no
// further video would load.
void AdsProviderMoPub::LoadRewardedVideo() {
    if (!m_initialised || m_rewardedVideoLoading || m_isRewardedReady || m_rewardedVideoAdUnit.empty()) return;
    m_rewardedVideoLoading = true;
    m_pendingImpressionDataRV.StartLoad();
    Service<Sdk>().RequestRewardedVideo(m_rewardedVideoAdUnit);
}

// Gives up the current video and asks for another. The flag must go first, because
// LoadRewardedVideo refuses while a video is ready. If a load is already running, no second one is
// started.
void AdsProviderMoPub::ReplaceRewardedVideo() {
    m_isRewardedReady = false;
    LoadRewardedVideo();
}

// Unlike ShowInterstitial, this leaves the ready flag set. ReplaceRewardedVideo clears it once the
// video has granted its reward, closed without one or failed to play.
void AdsProviderMoPub::ShowRewardedVideo(const std::string& location, const engine::Action& adShowCalledCallback) {
    if (!IsRewardedVideoAvailable(location)) return;
    SendEarlyImpression(m_pendingImpressionDataRV);
    if (adShowCalledCallback) adShowCalledCallback();
    Service<Sdk>().ShowRewardedVideo(m_rewardedVideoAdUnit);
}

void AdsProviderMoPub::RewardedVideoAdLoadedEvent() {
    m_isRewardedReady = true;
    m_rewardedVideoLoading = false;
    m_exponentialRetryRV.ResetPow();
    OnRewardedVideoAdLoaded();
}

void AdsProviderMoPub::RewardedVideoLoadFailedEvent() {
    m_rewardedVideoLoading = false;
    m_exponentialRetryRV.StartRetryTimer();
}

void AdsProviderMoPub::RewardedVideoAdShowFailedEvent(const Notice& failure) {
    const MopubImpressionDataWrapper& failed = m_pendingImpressionDataRV;
    // The error is reported before the replacement is requested, since the data of the next loaded
    // ad will overwrite what is read here.
    SendCustomImpressionData<AdImpressionErrorSchema>(failed.GetMopubData(), failed.GetAdUniqueID());
    ReplaceRewardedVideo();
    OnRewardedVideoAdShowFailed(ERROR_CODE_FAILED_TO_PLAY, failure.text);
}

// Only remembers the reward; the player's side hears of it when the video closes. The replacement
// is requested now, which gives it the rest of the video's screen time to load.
void AdsProviderMoPub::RewardedVideoAdRewardedEvent(const Notice& reward) {
    m_rewardAdPlacement = {reward.adUnitId, reward.text, engine::SaturatingCast<int>(reward.number)};
    ReplaceRewardedVideo();
}

// The exchange takes the stored reward and clears it for the next video. If a reward notice
// brought the text "coins" and the number 5, closing passes on exactly that; if the next video is
// closed with no reward notice, it counts as skipped.
void AdsProviderMoPub::RewardedVideoAdClosedEvent() {
    if (const auto placement = std::exchange(m_rewardAdPlacement, std::nullopt)) {
        OnRewardedVideoAdRewarded(*placement);
    } else {
        // Needed only on this path. After a reward the replacement has already been requested, and
        // a second call could discard one that has loaded since.
        ReplaceRewardedVideo();
        OnRewardedVideoAdSkipped();
    }
}

void AdsProviderMoPub::DealBanners() {
    AdsProviderBase::DealBanners();
    LoadAdapters(Sdk::Format::BANNER, m_bannerAdUnit);
    Listen(BANNER_LOADED, &AdsProviderMoPub::BannerAdLoadedEvent);
    Listen(BANNER_FAILED, &AdsProviderMoPub::BannerAdLoadFailedEvent);
    Listen(BANNER_CLICKED, &AdsProviderMoPub::BannerAdClickedEvent);
    Listen(BANNER_EXPANDED, &AdsProviderMoPub::BannerAdScreenPresentedEvent);
    Listen(BANNER_COLLAPSED, &AdsProviderMoPub::BannerAdScreenDismissedEvent);
}

// Before the start the request is only remembered, and OnSDKInitialised repeats it. After the
// start the flag turns false and the banner is requested directly.
void AdsProviderMoPub::LoadBanner() {
    m_pendingBannerLoadRequest = !m_initialised;
    if (m_initialised && !m_bannerAdUnit.empty()) {
        Service<Sdk>().RequestBanner(m_bannerAdUnit, m_bannerPosition, BANNER_SIZE);
    }
}

// Only stores the position, which takes effect at the next LoadBanner. Values other than TOP mean
// the bottom.
void AdsProviderMoPub::SetBannerPosition(BannerPosition pos) {
    using enum Sdk::BannerPosition;
    m_bannerPosition = pos == BannerPosition::TOP ? TOP_CENTRE : BOTTOM_CENTRE;
}

void AdsProviderMoPub::DestroyBanner() {
    // Also withdraws a request made before the start, so OnSDKInitialised does not load a banner
    // that is no longer wanted.
    m_pendingBannerLoadRequest = false;
    if (m_initialised && !m_bannerAdUnit.empty()) Service<Sdk>().DestroyBanner(m_bannerAdUnit);
}

void AdsProviderMoPub::OnImpressionTrackedEvent(const Notice& notice) {
    const auto impression = Service<Sdk>().ParseImpression(notice.text);
    // A notice whose text yields no impression is dropped, so neither analytics nor the
    // subscribers of MopubEvents hear of it.
    if (!impression) return;
    SendCustomImpressionData<AdImpressionStandardSchema>(*impression);
    MopubEvents::SendImpressionTrackedEvent(notice.adUnitId, *impression);
}

void AdsProviderMoPub::RewardedVornelIntLoaded(const ImpressionData& impressionData) {
    KeepLoadedImpression(m_pendingImpressionDataInt, impressionData);
}

void AdsProviderMoPub::RewardedVornelRVLoaded(const ImpressionData& impressionData) {
    KeepLoadedImpression(m_pendingImpressionDataRV, impressionData);
}

// Tells analytics, the ads server and the subscribers of MopubEvents, in that order. The first two
// get the same unique id, by which their records can be matched.
void AdsProviderMoPub::SendEarlyImpression(const MopubImpressionDataWrapper& pending) {
    SendCustomImpressionData<AdImpressionEarlySchema>(pending.GetMopubData(), pending.GetAdUniqueID());
    SendEarlyTolvaImpressionEvent(pending);
    MopubEvents::SendEarlyImpressionEvent(pending);
}

void AdsProviderMoPub::SendEarlyTolvaImpressionEvent(const MopubImpressionDataWrapper& pendingImpressionData) {
    m_adsServer.SendMopubILRD(pendingImpressionData.GetJsonRepresenation(), pendingImpressionData.GetAdUniqueID());
}

}  // namespace VNAds::Ads
