/*
 * Carries a rewarded video from ShowRewardAd to one VideoResult for the caller: finished, skipped
 * or failed. A waiting pop-up, when the settings enable it, covers the time until a video starts
 * and can keep the request open after a failure. Provider and promotional events share handlers
 * that take the source. Simulated ads leave their interaction records there and then drop out,
 * before the pop-up or the callback is touched. m_currentAdLocation and m_adCallback belong to the
 * latest request.
 */
#include "ads/systems/ad_system_reward_videos.h"

#include "ads/ad_events.h"
#include "ads/providers/firebase_ads_tracker.h"
#include "ads/xpromo/xpromo_events.h"
#include "analytics/analytics_access.h"
#include "analytics/events/event_names.h"
#include "analytics/events/param_names.h"
#include "analytics/records/ad_schemas.h"
#include "settings/sections.h"

namespace VNAds::Ads {

using UI::RewardAdBlocker;
using VNCore::Arbor;
using VNXPromo::Events::XPromoEvents;
using enum AdSystemBase::AdSource;
namespace Events = VNAnalytics::Analytics::Events;
namespace Params = VNAnalytics::Analytics::Params;
namespace Sections = VNGameSettings::Sections;

namespace {

// The event for rewarded videos goes first, then the one common to full-screen ads.
void SendVideoShownEvents(const std::string& location) {
    AdEvents::SendRewardAdShownEvent(location);
    AdEvents::SendAdShownEvent(location);
}

}  // namespace

void AdSystemRewardVideos::Initialise(AdsProviderBase* adsProvider, XPromoManager* xPromoManager,
                                      const IDelegate* del) {
    // The inherited overload stores both and tells the provider its format, ahead of the
    // subscriptions.
    Initialise(adsProvider, xPromoManager);
    if (del) m_prefabRewardAdBlocker = del->GetRewardAdBlocker();
    ListenToProvider();
    ListenToXPromo();
}

void AdSystemRewardVideos::ListenToProvider() {
    using Self = AdSystemRewardVideos;
    // The end of a video is heard as a reward, a skip or a failed show. There is no separate
    // finished event, as there is for interstitials.
    AdsProviderBase::OnRewardedVideoAdLoadedEvent.Subscribe(this, &Self::AdLoadedEvent);
    AdsProviderBase::OnRewardedVideoAdStartedEvent.Subscribe(this, &Self::ProviderAdStartedEvent);
    AdsProviderBase::OnRewardedVideoAdShowFailedEvent.Subscribe(this, &Self::ProviderAdShowFailedEvent);
    AdsProviderBase::OnRewardedVideoAdClickedEvent.Subscribe(this, &Self::ProviderAdClickedEvent);
    AdsProviderBase::OnRewardedVideoAdRewardedEvent.Subscribe(this, &Self::ProviderAdRewardedEvent);
    AdsProviderBase::OnRewardedVideoAdSkippedEvent.Subscribe(this, &Self::ProviderAdSkippedEvent);
}

void AdSystemRewardVideos::ListenToXPromo() {
    using Self = AdSystemRewardVideos;
    XPromoEvents::OnRewardAdStartedEvent.Subscribe(this, &Self::XPromoAdStartedEvent);
    XPromoEvents::OnRewardAdShowFailedEvent.Subscribe(this, &Self::XPromoAdShowFailedEvent);
    XPromoEvents::OnRewardAdClickedEvent.Subscribe(this, &Self::XPromoAdClickedEvent);
    XPromoEvents::OnRewardAdRewardedEvent.Subscribe(this, &Self::XPromoAdRewardedEvent);
    XPromoEvents::OnRewardAdSkippedEvent.Subscribe(this, &Self::XPromoAdSkippedEvent);
}

std::vector<std::string> AdSystemRewardVideos::GetWaterfallFromAdsPlacementProvider(
    const Waterfalls& waterfalls) const {
    return waterfalls.reward;
}

std::unique_ptr<AdSystemBase::AdSchema> AdSystemRewardVideos::GetNewAdSchema(AdSource source) const {
    // Reads the location of the latest request, so the handlers send their record before they run
    // the callback.
    return std::make_unique<VNAnalytics::Analytics::AdRewardSchema>(GetMediatorName(source), m_currentAdLocation);
}

bool AdSystemRewardVideos::CanProviderShowAt(const std::string& location) const {
    return m_adsProvider && m_adsProvider->IsRewardedVideoAvailable(location);
}

bool AdSystemRewardVideos::CanShowRewardAd(const std::string& location) const {
    // Promotional ads count here, unlike in CanShowIntersitial. m_adsEnabled is not looked at,
    // here or in ShowRewardAd, so turning ads off leaves rewarded videos available.
    return CanProviderShowAt(location) || IsXPromoAdAvailable();
}

void AdSystemRewardVideos::ShowRewardAd(const std::string& location, VideoCallback onFinish) {
    m_adCallback = std::move(onFinish);
    // Must be set before TryShowAnyAd, which asks the provider about this location.
    m_currentAdLocation = location;
    // Sent for each request, before it is known whether there is an ad.
    Arbor::Analytics()->SendEvent(Events::AD_REWARD_DISPLAYED, Params::LOCATION, location);

    // Comes before the attempt, so that a video which starts at once can remove the pop-up, and
    // one which fails at once finds it there to retry.
    ShowRewardAdBlocker();
    AdEvents::SendAdStartedShowEvent();
    // With neither an ad nor the waiting pop-up, nothing else would end the request.
    if (!TryShowAnyAd() && !m_rewardAdBlocker) Fail(VideoResult::Failed);
}

void AdSystemRewardVideos::RetryRewardVideo() {
    // Goes straight to the provider, without the choice between sources. The empty action means
    // that a retry sends no record of being shown.
    if (!m_currentAdLocation.empty() && m_adsProvider) m_adsProvider->ShowRewardedVideo(m_currentAdLocation, {});
}

void AdSystemRewardVideos::AdLoadedEvent() {
    if (m_rewardAdBlocker) m_rewardAdBlocker->AdLoaded();
    // The handle is tested again, because AdLoaded may have led to a video that started at once
    // and removed the pop-up.
    if (m_rewardAdBlocker && m_rewardAdBlocker->IsFinished()) KillRewardAdBlocker();
}

void AdSystemRewardVideos::AdStartedEvent(AdSource source) {
    if (IsSimulated(source)) return;
    OnAdStarted();
    // The video covers the screen from here, so the pop-up is no longer needed.
    RemoveRewardAdBlocker();
}

void AdSystemRewardVideos::AdRewardedEvent(AdSource source) {
    SendCalyxAdEvent(AdInteraction::REWARDED, source);
    if (IsSimulated(source)) return;

    // Copied, because the callback may ask for another video and change the member.
    const std::string location = m_currentAdLocation;
    if (source == PROVIDER) {
        Arbor::Analytics()->SendEvent(Events::AD_REWARD_REWARDED, Params::LOCATION, location);
        FirebaseAdsTracker::FirebaseAdWatchedEvent();
    }
    // Sent before the callback here, while AdSkippedEvent sends them after it.
    SendVideoShownEvents(location);
    CallRewardCallback(VideoResult::Finished);
    OnAdFinished();
}

void AdSystemRewardVideos::AdSkippedEvent(AdSource source) {
    SendCalyxAdEvent(AdInteraction::SKIPPED, source);
    if (IsSimulated(source)) return;

    const std::string location = m_currentAdLocation;
    if (source == PROVIDER) Arbor::Analytics()->SendEvent(Events::AD_REWARD_SKIPPED, Params::LOCATION, location);
    CallRewardCallback(VideoResult::Skipped);
    OnAdFinished();
    // A skipped video counts as shown as well. Only the result passed to the callback tells the
    // two apart.
    SendVideoShownEvents(location);
}

void AdSystemRewardVideos::AdShowFailedEvent(int code, const std::string& error, AdSource source) {
    SendCalyxAdEvent(AdInteraction::FAILED, source);
    if (IsSimulated(source)) return;

    if (source == PROVIDER) {
        // Code and text are joined without a separator: code 7 with the text "timeout" gives
        // "7timeout".
        Arbor::Analytics()->SendEvent(Events::AD_REWARD_FAILED, {{Params::LOCATION, m_currentAdLocation},
                                                                 {Params::MESSAGE, std::to_string(code) + error}});
    }
    // This failure passes over the pop-up's retries and ends the request at once, with a result of
    // its own.
    if (code == ERROR_CODE_NO_INTERNET) {
        Fail(VideoResult::FailedNoInternet);
        return;
    }
    // The waiting pop-up has its retries before the request fails. One of them may start a video at once.
    if (RewardAdBlocker* blocker = m_rewardAdBlocker.Get()) {
        blocker->AdShowFailed();
        if (!blocker->IsFinished()) return;
    }
    Fail(VideoResult::Failed);
}

void AdSystemRewardVideos::ShowRewardAdBlocker() {
    // A pop-up left from an earlier request goes first, even if the settings no longer allow a new
    // one.
    RemoveRewardAdBlocker();
    const auto settings = Sections::Find(&Sections::Document::adSettings,
                                         &VNGameSettings::GameSettings::AdSettings::rewardAdBlockerSettings);
    // With no settings or a disabled pop-up the handle stays null, and ShowRewardAd then fails at
    // once if there is no ad.
    if (!settings || !settings->enabled) return;

    m_rewardAdBlocker = RewardAdBlocker::ShowPopup<RewardAdBlocker>(m_prefabRewardAdBlocker);
    if (m_rewardAdBlocker) m_rewardAdBlocker->Init(*this, *settings);
}

void AdSystemRewardVideos::RemoveRewardAdBlocker() {
    // The handle is emptied before the object is destroyed, so nothing called meanwhile finds a
    // pop-up that is going away.
    if (const auto blocker = std::exchange(m_rewardAdBlocker, nullptr)) blocker->Object().DestroyNow();
}

void AdSystemRewardVideos::Fail(VideoResult result) {
    // Removed before the callback. Afterwards, it would take away the pop-up of a new request made
    // inside the callback.
    RemoveRewardAdBlocker();
    CallRewardCallback(result);
    OnAdFinished();
    AdEvents::SendAdFailedShowEvent();
}

void AdSystemRewardVideos::CallRewardCallback(VideoResult result) {
    // Emptied before the call, so each callback runs at most once, and a request made inside it
    // can store its own without losing it here.
    const VideoCallback callback = std::exchange(m_adCallback, nullptr);
    if (callback) engine::Contain("a rewarded video's callback", [&] { callback(result); });
}

}  // namespace VNAds::Ads
