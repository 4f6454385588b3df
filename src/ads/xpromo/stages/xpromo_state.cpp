/*
 * Holds what the stages share: timers and links from the setup, the way a stage ends, the opening
 * of links, and helpers that build scene objects. An ending goes through End, which takes the
 * stage down and then tells the delegate, once. A call to action is reported to the delegate and
 * then opened, with https links loaded in a web view over the game; when that view closes, an
 * event lets the stage carry on. Subclasses add their own screen and release it in DestroyUI.
 */
#include "ads/xpromo/stages/xpromo_state.h"

#include "ads/xpromo/controls/timers.h"
#include "ads/xpromo/xpromo_events.h"
#include "core/core_access.h"
#include "core/events/core_events.h"
#include "engine/assets/resources.h"
#include "engine/base/strings.h"
#include "engine/scene/prefab.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/web/web_view.h"
#include "platform/log.h"
#include "platform/url.h"
#include "platform/url_opener.h"
#include "settings/sections.h"

namespace VNXPromo::UI {

using namespace engine;
using VNCore::Arbor;
using VNCore::Events::CoreEvents;
using DriverEvents = Events::XPromoDisplayDriverEvents;
namespace Sections = VNGameSettings::Sections;

namespace {

constexpr int MILLISECONDS_PER_SECOND = 1000;
constexpr auto SORTING_LAYER = "XPromo";
constexpr int SORTING_ORDER = 500;
constexpr float BACKGROUND_OVERHANG = 1000;

}  // namespace

// Milliseconds are cut to whole seconds: a close timer of 5999 becomes 5, and one of 999 becomes
// 0, which the stages treat as no timer.
XPromoState::XPromoState(const StageSetup& setup, bool hasCTA)
    : m_hasCTA(hasCTA),
      m_closeButtonTimer(setup.closeButtonTimer / MILLISECONDS_PER_SECOND),
      m_duration(setup.duration / MILLISECONDS_PER_SECOND),
      m_skipButtonTimer(setup.skipButtonTimer / MILLISECONDS_PER_SECOND),
      m_wayOutGrace(setup.wayOutGrace / MILLISECONDS_PER_SECOND),
      m_click_url(setup.clickUrl),
      m_url(setup.url),
      m_campaignID(setup.campaignID),
      m_creativeID(setup.creativeID) {}

void XPromoState::OnStart() {
    m_appAdData.clear();
    CoreEvents::highPriorityOnApplicationPause.Subscribe(this, &XPromoState::OnApplicationPause);
}

void XPromoState::Fail(const std::string& why) {
    platform::Log::Warning("the promotional stage {} cannot be shown: {}", m_url, why);
    End(Ending::FAILURE);
}

void XPromoState::End(Ending ending) {
    // Taking the delegate out makes the first ending count; a later one, such as a timer that
    // fires after a close, finds null and returns.
    IDelegate* delegate = std::exchange(m_delegate, nullptr).Get();
    if (!delegate) return;

    // The delegate lets go of its stage when it moves to the next, which could otherwise destroy
    // this object while End is still running.
    const auto keptAlive = shared_from_this();
    UnsubscribeEvents();
    DestroyUI();
    if (m_durationTimer) m_durationTimer->Object().DestroyNow();
    // Not through DestroyWebView, whose event would tell a stage to carry on.
    if (m_webView) m_webView->Object().DestroyNow();

    // Read after DestroyUI, because screen stages store their last touch data there.
    const std::string appData = std::exchange(m_appAdData, {});
    switch (ending) {
        case Ending::EXIT:
            return delegate->OnStageExit(appData);
        case Ending::SKIP:
            return delegate->OnStageSkipped(appData);
        case Ending::FAILURE:
            return delegate->OnStageFailed();
    }
}

void XPromoState::UnsubscribeEvents() const {
    // Subclasses' subscriptions are dropped here too, so a shared event that a stage newly
    // subscribes to belongs in this list.
    const std::initializer_list<EventBase*> events = {
        &CoreEvents::highPriorityOnApplicationPause, &DriverEvents::OnSkipButtonPressedEvent,
        &DriverEvents::OnDurationTimerEndedEvent,    &DriverEvents::OnExitButtonPressedEvent,
        &DriverEvents::OnAudioButtonClickedEvent,    &DriverEvents::OnDestroyedWebViewURLEvent,
    };
    for (EventBase* event : events) event->UnsubscribeAll(this);
}

void XPromoState::OnUrlOpened(const std::string& url, bool isInfo) {
    if (isInfo) {
        if (!Trim(url).empty()) platform::OpenUrl(url);
        return;
    }
    if (m_delegate) m_delegate->OnUrlOpened(m_appAdData);
    OpenClickThrough(url);
}

void XPromoState::GoToPrivateURL() {
    const auto settings = Sections::Find(&Sections::Document::xPromoSettings);
    if (settings && !settings->privacyURL.empty()) OnUrlOpened(settings->privacyURL, true);
}

// A store opens outside the game, which then resumes and closes the page. The page stays where nothing else opens. A
// link that the gate would not open, such as plain http, is not loaded here either.
void XPromoState::OpenClickThrough(const std::string& url) {
    if (platform::SchemeOf(url) != "https") {
        platform::OpenUrl(url);
        return;
    }
    WebView& view = CreateWebView();
    if (!platform::IsWebUrl(url) || !view.LoadUrl(url)) {
        platform::OpenUrl(url);
        // Closing it sends the event on which an HTML stage, having hidden its page for the link,
        // shows it again.
        DestroyWebView();
        return;
    }
    view.Show();
    view.PageStarted.Subscribe(this, [this, url] {
        // The first page start alone opens the link outside; later navigation in the view does not
        // open it again.
        m_webView->PageStarted.UnsubscribeAll(this);
        platform::OpenUrl(url);
    });
}

WebView& XPromoState::CreateWebView() {
    m_webView = Instantiate("ClickThroughPage", CoreCanvas()).GetComponent<WebView>();
    WebView& view = *m_webView;
    // The toolbar comes after success and failure alike, so a link that fails to load still gets
    // it.
    view.PageFinished.Subscribe(&view, &WebView::ShowToolbar);
    view.PageFailed.Subscribe(&view, [&view](const std::string& /*why*/) { view.ShowToolbar(); });
    view.CloseRequested.Subscribe(this, &XPromoState::DestroyWebView);
    return view;
}

void XPromoState::DestroyWebView() {
    if (m_webView) m_webView->Object().DestroyNow();
    DriverEvents::SendOnDestroyedWebViewURLEvent();
}

void XPromoState::OnApplicationPause(bool paused) {
    if (!paused && IsClickThroughOpen()) DestroyWebView();
}

std::string XPromoState::CachedPath() const {
    return Arbor::Core()->GetCachedResource(m_url).value_or("");
}

void XPromoState::CreateDurationCounter() {
    m_durationTimer = &SceneObject::Create("DurationCounter").AddComponent<DurationTimer>();
    m_durationTimer->Object().KeepAcrossLoads();
    // Running out counts as a skip, so it leads to the next stage if there is one.
    DriverEvents::OnDurationTimerEndedEvent.Subscribe(this, &XPromoState::OnSkipped);
    m_durationTimer->SetTotalTime(m_duration);
    m_durationTimer->StartTimer();
}

void XPromoState::EnableDurationCounter(bool running) const {
    if (m_durationTimer) m_durationTimer->EnableTimer(running);
}

SceneObject& XPromoState::CoreCanvas() {
    return Handle(Arbor::Core()->GetCanvas())->Object();
}

SceneObject& XPromoState::CreateScreen(std::string name) {
    SceneObject& screen = CreateStretched(std::move(name), CoreCanvas());
    Canvas& canvas = screen.AddComponent<Canvas>();
    // The screen is then ordered by its own layer and number; a caller may raise the number
    // afterwards, as the HTML stage does for its way out.
    canvas.SetOverrideSorting(true);
    canvas.SetSortingLayer(SORTING_LAYER);
    canvas.SetSortingOrder(SORTING_ORDER);
    return screen;
}

SceneObject& XPromoState::CreateStretched(std::string name, SceneObject& parent) {
    SceneObject& object = SceneObject::Create(std::move(name), &parent.GetTransform(), SceneObject::Kind::RECTANGLE);
    RectTransform& rect = *RectTransform::Of(object);
    rect.SetAnchors(Vec2(0), Vec2(1));
    rect.SetOffsets(Vec2(0), Vec2(0));
    return object;
}

void XPromoState::CreateBlackBackground(SceneObject& screen) {
    Image& background = CreateStretched("Background", screen).AddComponent<Image>();
    background.SetColour({0, 0, 0, 1});
    // Offsets of -1000 and 1000 carry it that far past the screen's bottom and top, with the width
    // unchanged.
    background.GetRect().SetOffsets({0, -BACKGROUND_OVERHANG}, {0, BACKGROUND_OVERHANG});
}

SceneObject& XPromoState::Instantiate(std::string_view templateName, SceneObject& parent) {
    return Resources::Require<Prefab>("Prefabs/XPromo/" + std::string(templateName))
        ->Instantiate(&parent.GetTransform());
}

}  // namespace VNXPromo::UI
