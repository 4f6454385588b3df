/*
 * Runs the playing of ads as a chain of routines. PlayAd checks that something can show and hands
 * over to PlayAdInternal, which picks the current ad and starts a video, a picture or a pause.
 * Each of these ends in FinishPlay, which reports the play and, in continuous play, starts the
 * next one; a picture that fails to load ends in LoadImageError instead. The location's index
 * moves on as soon as a play starts, while its current ad stays until the next UpdateAd. Routines
 * talk through m_imageLoading and m_texture.
 */
#include "ads/cross_promotion/ui/cross_promotion.h"

#include <algorithm>

#include "ads/ad_events.h"
#include "ads/cross_promotion/cross_promotion_manager.h"
#include "analytics/analytics_access.h"
#include "analytics/events/param_names.h"
#include "backend/records/cross_promotion.h"
#include "core/audio/audio_access.h"
#include "core/ui/small_widgets.h"
#include "core/utils/time_utils.h"
#include "core/web/web_image.h"
#include "engine/audio/audio_source.h"
#include "engine/base/saturate.h"
#include "engine/base/time.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/video/video_player.h"
#include "platform/reachability.h"
#include "platform/service.h"
#include "platform/url_opener.h"
#include "settings/sections.h"

namespace VNCrossPromotion::UI {

using namespace engine;
using VNAds::Ads::AdEvents;
using VNCore::Arbor;
namespace Params = VNAnalytics::Analytics::Params;
namespace Sections = VNGameSettings::Sections;

namespace {

float MaxWaitSeconds() {
    return static_cast<float>(VNCrossPromotion::CrossPromotion::CrossPromotionManager::MaxWaitTime());
}

// The handle is emptied before the component is destroyed, so that a later check of the member
// finds nothing and adds a new one. An empty handle is left alone.
template <class T>
void Remove(Handle<T>& component) {
    if (const Handle<T> removed = std::exchange(component, nullptr)) removed->Destroy();
}

}  // namespace

PARADE_COMPONENT(CrossPromotion);

void CrossPromotion::Describe(TypeBuilder<CrossPromotion>& type) {
    type.Field("image", &CrossPromotion::m_image);
    type.Field("visualContainer", &CrossPromotion::m_visualContainer);
    type.Field("loadingSpinner", &CrossPromotion::m_loadingSpinner);
    type.Action("PressedAdd", &CrossPromotion::PressedAdd);
}

void CrossPromotion::OnCreate() {
    AdEvents::AdStartedShow.Subscribe(this, &CrossPromotion::HandleAdStartedShow);
    AdEvents::AdShown.Subscribe(this, &CrossPromotion::HandleAdShown);
    // A failed ad has also muted this one when it started, so the sound must come back here too.
    AdEvents::AdFailedShow.Subscribe(this, [this] { Mute(false); });
}

// The routine that would have taken the spinner's request back ends here too.
void CrossPromotion::OnDisable() {
    StopAllRoutines();
    if (m_loadingSpinner) m_loadingSpinner->Clear();
}

void CrossPromotion::Initialize(CrossPromotionLocation* location, std::vector<VisualDependency> visualDependencies) {
    m_adLocation = location;
    m_visualDependencies = std::move(visualDependencies);
}

void CrossPromotion::PlayAd(Action videoPlayedCallback, Action videoErrorCallback, bool continuedPlay) {
    if (platform::Service<platform::Reachability>().IsReachable() && m_adLocation && m_adLocation->CanShow()) {
        m_continuedPlay = continuedPlay;
        m_videoPlayedCallback = std::move(videoPlayedCallback);
        m_videoErrorCallback = std::move(videoErrorCallback);
        PlayAdInternal(false);
        return;
    }

    // Without a container there is no view to switch off, so the whole object goes.
    if (m_visualContainer) {
        Hide();
    } else {
        Object().Destroy();
    }
    // The arguments are called, not the members, which still hold the callbacks of an earlier
    // PlayAd.
    if (videoPlayedCallback) videoPlayedCallback();
    if (videoErrorCallback) videoErrorCallback();
}

void CrossPromotion::PlayAdInternal(bool replay) {
    // This must come first, because the timer, picture, video and loop count below are all read
    // from the current ad. On a replay the index has not moved, so the same ad is taken again.
    m_adLocation->UpdateAd();
    if (!m_adLocation->IsIndexInLimits()) {
        Hide();
    } else if (m_adLocation->IsEmptyAd()) {
        Hide();
        StartRoutine(WaitTime(m_adLocation->GetTimer()));
        TryCacheNextVideo();
    } else {
        // A replay keeps the view and the picture it has already loaded. Only a new ad hides the
        // view until it is ready.
        if (!replay) {
            Hide();
            LoadImage();
            TryCacheNextVideo();
        }
        const auto videoPath = m_adLocation->GetVideoPath();
        StartRoutine(videoPath ? PlayVideo(*videoPath) : StartStaticAd());
    }
    AfterPlayActions();
}

// A play is counted as it starts, so an ad plays once more than its loop count. A negative count never ends.
void CrossPromotion::AfterPlayActions() {
    // With a loop count of 2, the first play makes the counter 1 and the second makes it 2. The
    // third finds 2 < 2 false, moves the index on and sets 0. The counter outlives a PlayAd call,
    // so single plays add up in the same way.
    const int loops = m_adLocation->GetLoopCount();
    if (m_currentLoopCounter < loops || loops < 0) {
        m_currentLoopCounter = SaturatingAdd(m_currentLoopCounter, 1);
    } else {
        m_adLocation->BumpIndex();
        m_currentLoopCounter = 0;
    }
}

void CrossPromotion::FinishPlay() {
    // A copy is called, since the callback may itself call PlayAd, which replaces the member while
    // it runs.
    if (const Action played = m_videoPlayedCallback) played();
    CheckWhatPlayNext();
}

void CrossPromotion::CheckWhatPlayNext() {
    if (!m_continuedPlay) return;
    Remove(m_videoPlayer);
    // AfterPlayActions leaves 0 only when it has moved on to another ad, so any other value means
    // a repeat. With endless repeats the counter stops at the largest int and never comes round to
    // 0.
    PlayAdInternal(m_currentLoopCounter != 0);
}

Routine CrossPromotion::PlayVideo(std::string videoPath) {
    if (!m_videoPlayer) AddVideoPlayer();
    m_videoPlayer->SetUrl(std::move(videoPath));
    m_videoPlayer->Prepare();
    if (m_loadingSpinner && !m_imageLoading && !m_image) m_loadingSpinner->AddRequest();

    for (float waited = 0; !m_videoPlayer->IsPrepared();) {
        waited += Time::Delta();
        // A video that fails or takes too long gives way to the picture, which LoadImage requested
        // when this ad first came up.
        if (waited > MaxWaitSeconds() || m_videoPlayer->HasFailed()) {
            m_videoPlayer->Stop();
            StartRoutine(StartStaticAd());
            co_return;
        }
        co_await NextFrame();
    }

    // In continuous play the video starts transparent and Fade brings it in. A single play does
    // not fade, so it has to start opaque.
    Present(m_videoPlayer->GetTexture(), m_continuedPlay ? 0 : 1);
    if (m_loadingSpinner) m_loadingSpinner->RemoveRequest();
    m_videoPlayer->Play();
    while (m_videoPlayer->IsPlaying()) {
        if (m_continuedPlay) Fade();
        co_await NextFrame();
    }
    Remove(m_audioSource);
    FinishPlay();
}

void CrossPromotion::AddVideoPlayer() {
    m_videoPlayer = &Object().AddComponent<VideoPlayer>();
    if (m_adLocation->Muted()) {
        m_videoPlayer->SetAudioOutput(VideoPlayer::AudioOutput::NONE);
        return;
    }
    // A video that never started has left its source behind.
    if (!m_audioSource) m_audioSource = &Object().AddComponent<AudioSource>();
    m_videoPlayer->SetAudioOutput(VideoPlayer::AudioOutput::AUDIO_SOURCE);
    m_videoPlayer->SetTargetAudioSource(m_audioSource.Get());
}

void CrossPromotion::Fade() {
    constexpr float FADE_FRAMES = FADE_TIME / Time::FIXED_DELTA;
    const std::int64_t frame = m_videoPlayer->Frame();
    // Opacity grows with the distance from the nearer end: 0 at frame 0, a half at FADE_FRAMES /
    // 2, and 1 from FADE_FRAMES on. A clip shorter than twice FADE_FRAMES therefore never becomes
    // fully opaque.
    const auto fromNearerEnd = static_cast<float>(std::min(frame, m_videoPlayer->FrameCount() - frame));
    if (m_image) m_image->SetColour(WHITE.WithAlpha(Clamp01(fromNearerEnd / FADE_FRAMES)));
}

void CrossPromotion::LoadImage() {
    // The last ad's picture may still be on its way, and must not be taken for this one's.
    CancelRequests();
    m_texture = nullptr;
    const auto url = m_adLocation->GetImage();
    // The flag is set before the request goes out, so that even an immediate answer can clear it.
    // Without a URL it stays false, and StartStaticAd goes straight on to its error path.
    m_imageLoading = url.has_value();
    if (!url) return;

    if (m_loadingSpinner) m_loadingSpinner->AddRequest();
    ImageRequest(
        *url, [this](const VNCore::Utils::ServerImage& image) { FinishLoadingImage(image.texture); },
        [this](const std::string& /*error*/) { FinishLoadingImage(nullptr); }, {},
        std::to_string(reinterpret_cast<std::uintptr_t>(this)), MaxWaitSeconds());
}

void CrossPromotion::FinishLoadingImage(Asset<Texture> texture) {
    m_texture = std::move(texture);
    // Success and failure both clear the flag, or StartStaticAd would wait for ever. A failure
    // shows only as a null texture.
    m_imageLoading = false;
}

// FinishPlay is not called, so the play is not reported as played, and continuous play rests until
// the next PlayAd.
void CrossPromotion::LoadImageError() {
    Hide();
    if (const Action failed = m_videoErrorCallback) failed();
}

Routine CrossPromotion::StartStaticAd() {
    while (m_imageLoading) co_await NextFrame();
    if (m_loadingSpinner) m_loadingSpinner->RemoveRequest();
    if (!m_texture) {
        LoadImageError();
        co_return;
    }
    Present(m_texture, 1);
    StartWaitCoroutine();
}

void CrossPromotion::StartWaitCoroutine() {
    std::int64_t displayTime = m_adLocation->GetTimer();
    // The ad's own timer comes first, then the settings, then the constant. A pause skips this and
    // goes directly to WaitTime, so a pause with timer 0 lasts 1,000 ms, not 8,000.
    if (displayTime <= 0) {
        const auto settings = Sections::Find(&Sections::Document::crossPromotionSettings);
        displayTime = settings ? settings->ambientImageBackupDisplayTime : DEFAULT_IMAGE_DISPLAY_TIME;
    }
    StartRoutine(WaitTime(displayTime));
}

Routine CrossPromotion::WaitTime(std::int64_t milliseconds) {
    milliseconds = std::max(milliseconds, SHORTEST_DISPLAY_TIME);
    co_await Seconds(static_cast<float>(VNCore::Utils::TimeUtils::MillisecondsToSeconds(milliseconds)));
    FinishPlay();
}

void CrossPromotion::Present(Asset<Texture> texture, float alpha) {
    Show();
    if (!m_image) return;
    m_image->SetTexture(std::move(texture));
    m_image->SetColour(WHITE.WithAlpha(alpha));
}

void CrossPromotion::SetVisible(bool visible) {
    if (m_visualContainer) m_visualContainer->SetActive(visible);
    for (const VisualDependency& dependency : m_visualDependencies) {
        // An object with `show` false is on exactly while the view is hidden. The handle is
        // checked because an entry may have no object.
        if (dependency.gameObject) dependency.gameObject->SetActive(dependency.show == visible);
    }
}

void CrossPromotion::Mute(bool mute) {
    // A muted location has no audio source, so there is nothing to switch.
    if (m_audioSource) m_audioSource->SetMute(mute);
}

void CrossPromotion::PressedAdd() {
    Arbor::Audio()->PlayButtonNegative();
    // The index may already point to the next ad, but GetActionUrl reads the current one, so the
    // link belongs to the ad being played.
    if (const auto url = m_adLocation ? m_adLocation->GetActionUrl() : std::nullopt) platform::OpenUrl(*url);
}

std::string CrossPromotion::GetCurrentAdAnalyticName() const {
    return m_adLocation && m_adLocation->GetAd() ? m_adLocation->GetAd()->name : "";
}

void CrossPromotion::SendAdEvent(std::string_view eventName, const std::string& analyticsLocation) const {
    Arbor::Analytics()->SendEvent(eventName,
                                  {{Params::NAME, GetCurrentAdAnalyticName()}, {Params::LOCATION, analyticsLocation}});
}

}  // namespace VNCrossPromotion::UI
