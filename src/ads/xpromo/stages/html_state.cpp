#include "ads/xpromo/stages/html_state.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "ads/xpromo/controls/timers.h"
#include "ads/xpromo/controls/touch_counter_recorder.h"
#include "ads/xpromo/xpromo_events.h"
#include "core/core_access.h"
#include "engine/assets/resources.h"
#include "engine/base/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/web/web_view.h"

namespace VNXPromo::UI {

using namespace engine;
using DriverEvents = Events::XPromoDisplayDriverEvents;

namespace {

constexpr float ENTER_SECONDS = 0.1f;
constexpr float HIDE_SECONDS = 0.4f;

constexpr std::array PAGE_READY_STATEMENTS = {
    "window.app.type = 'linux';",
    "window.mraidbridge.setState(mraid.STATES.DEFAULT);",
    "window.mraidbridge.setPlacementType(mraid.INTERSTITIAL);",
    "window.mraidbridge.setIsViewable(true);",
    "window.mraidbridge.notifyStateChangeEvent();",
    "window.mraidbridge.notifyViewableChangeEvent();",
    "window.mraidbridge.fireReadyEvent();",
};

/// The page may speak the player's language; the code is cut to letters and hyphens before it enters the script.
std::string LanguageStatement() {
    std::string code = VNCore::Arbor::Core()->DeviceGetLanguageCode().value_or("");
    std::erase_if(code, [](char c) { return !std::isalpha(static_cast<unsigned char>(c)) && c != '-'; });
    return fmt::format("window.app = window.app || {{}}; window.app.language = '{}';", code.substr(0, 8));
}

std::string ReadScript(const std::string& name) {
    const auto file = Resources::ReadFile("Scripts/" + name);
    if (!file) throw AssetError("Scripts/" + name + ": no such resource");
    return file->bytes;
}

}  // namespace

void XPromoHTMLState::OnStart() {
    XPromoState::OnStart();
    Events::XPromoDisplayDriverEvents::OnDestroyedWebViewURLEvent.Subscribe(this, &XPromoHTMLState::StartWebView);
    PreloadHTML();
}

void XPromoHTMLState::PreloadHTML() {
    m_page = Instantiate("AdPage", CoreCanvas()).GetComponent<WebView>();
    m_touchCounter = &m_page->Object().AddComponent<TouchCounterRecorder>();
    CheckCallBacks();
    if (!m_page->LoadFile(CachedPath(), {ReadScript("mraid"), ReadScript("VornelHTMLInject")})) {
        Fail("the file or the web view is missing");
        return;
    }
    m_page->Show(ENTER_SECONDS);
}

void XPromoHTMLState::CheckCallBacks() {
    m_page->PageFinished.Subscribe(this, &XPromoHTMLState::LoadHtml);
    m_page->PageFailed.Subscribe(this, &XPromoHTMLState::Fail);
    m_page->MessageReceived.Subscribe(this, &XPromoHTMLState::HandleMessage);
    m_page->Pressed.Subscribe(this, [this] {
        m_hasOpenedSincePress = false;
        m_pressedAt = Time::UnscaledNow();
    });
}

void XPromoHTMLState::HandleMessage(const std::string& text) {
    if (const double now = Time::UnscaledNow(); now - m_messagesSince >= 1) {
        m_messagesSince = now;
        m_messagesCounted = 0;
    }
    if (++m_messagesCounted > MOST_MESSAGES_PER_SECOND) return Fail("it sends messages without end");

    const std::optional<PageMessage> message = PageMessage::Parse(text);
    // What a page says before it is set up is not the player's doing.
    if (!message || !m_background) return;
    switch (message->kind) {
        case PageMessage::Kind::CLOSE_AD:
            return OnExit();
        case PageMessage::Kind::SKIP_AD:
            return OnSkipped();
        case PageMessage::Kind::INFO_CLICKED:
            if (MayOpenLink()) GoToPrivateURL();
            return;
        case PageMessage::Kind::MOUSE_DOWN:
            return m_touchCounter->UpdateCounter(static_cast<float>(message->x), static_cast<float>(message->y));
        case PageMessage::Kind::CTA_CLICKED:
            if (!IsClickThroughOpen() && MayOpenLink()) OnUrlOpened(m_click_url, false);
    }
}

// A script could otherwise open browser windows, and report clicks, that the player never made, and without end. As a
// browser asks for a gesture before it opens a window, the page must have been pressed a moment ago; and as a press
// of a browser's page opens one thing, one press opens one link.
bool XPromoHTMLState::MayOpenLink() {
    const bool pressedJustNow = m_pressedAt && Time::UnscaledNow() - *m_pressedAt <= PRESS_SECONDS;
    return pressedJustNow && !std::exchange(m_hasOpenedSincePress, true);
}

// The page is loaded again after each call to action. It then needs its controls again, but the stage keeps its own.
void XPromoHTMLState::LoadHtml() {
    if (++m_loadsFinished > m_loadsAsked + MOST_LOADS_UNASKED) return Fail("it keeps loading itself again");
    if (!m_background) {
        m_background = &CreateScreen("Backdrop");
        CreateBlackBackground(*m_background);
        if (m_duration > 0) CreateDurationCounter();
        if (m_duration <= 0) CreateWayOut();
        m_touchCounter->StartHeatMap(true);
    }
    m_page->Evaluate(LanguageStatement());
    for (const char* statement : PAGE_READY_STATEMENTS) m_page->Evaluate(statement);
    InitHtmlUI();
    if (IsClickThroughOpen()) StopTimers();
}

// The page draws the close control itself, and so it could hide it. Without a duration nothing else would end the
// stage, so the game's own close comes over the same place, once the page's would have been there for a while.
void XPromoHTMLState::CreateWayOut() {
    m_wayOut = &CreateScreen("WayOut");
    const Handle pageCanvas = m_page->Object().GetComponent<Canvas>();
    m_wayOut->GetComponent<Canvas>()->SetSortingOrder(pageCanvas ? pageCanvas->SortingOrder() + 1 : 0);
    SceneObject& close = Instantiate("CloseButton", *m_wayOut);
    close.SetActive(false);
    close.GetComponent<CloseCounterController>()->SetTotalTime(0);
    close.GetComponent<CloseCounterController>()->StartTimer();
    DriverEvents::OnExitButtonPressedEvent.Subscribe(this, &XPromoState::OnExit);

    RevealTimer& reveal = m_wayOut->AddComponent<RevealTimer>();
    reveal.SetTotalTime(std::max({m_closeButtonTimer, m_skipButtonTimer, 0}) + m_wayOutGrace);
    reveal.StartTimer();
}

void XPromoHTMLState::InitHtmlUI() {
    if (m_closeButtonTimer > 0) {
        m_page->Evaluate(fmt::format("setTimeInitial({});", m_closeButtonTimer));
        m_page->Evaluate(fmt::format("setCloseTimeRemaining({});", m_closeButtonTimer));
        m_page->Evaluate("startCloseTimer();");
        m_page->Evaluate("initCloseTimer();");
    }
    if (m_skipButtonTimer > 0) {
        m_page->Evaluate(fmt::format("setSkipTimeInitial({});", m_skipButtonTimer));
        m_page->Evaluate(fmt::format("setSkipTimeRemaining({});", m_skipButtonTimer));
        m_page->Evaluate("startSkipTimer();");
        m_page->Evaluate("initSkipTimer();");
    }
    // Nothing else would end the stage, so the close control shows at once.
    if (m_closeButtonTimer <= 0 && m_skipButtonTimer <= 0 && m_duration <= 0) m_page->Evaluate("initCloseTimer();");
    if (!m_hasCTA) m_page->Evaluate("initCTAButoon();");
    if (m_showDebugIDs) CreateDebugIds();
    m_page->Evaluate("initHeatMap();");
    m_page->Evaluate("initInfoButton();");
}

void XPromoHTMLState::CreateDebugIds() {
    m_page->Evaluate("setCampaignID(" + JavaScriptString("CampaignID: " + m_campaignID) + ");");
    m_page->Evaluate("setCreativeID(" + JavaScriptString("CreativeID: " + m_creativeID) + ");");
    m_page->Evaluate("initDebugIDs();");
}

void XPromoHTMLState::OnUrlOpened(const std::string& url, bool isInfo) {
    m_appAdData = m_touchCounter->GetBase64();
    if (!isInfo) {
        StopWebView();
        ++m_loadsAsked;
        m_page->Reload();
    }
    XPromoState::OnUrlOpened(url, isInfo);
}

void XPromoHTMLState::StartWebView() {
    m_page->Show();
    m_page->Evaluate("startSkipTimer();");
    m_page->Evaluate("startCloseTimer();");
    m_touchCounter->ResetHeatMap();
    EnableDurationCounter(true);
    m_page->Evaluate("document.getElementById('vid')?.play();");
}

void XPromoHTMLState::StopWebView() {
    m_page->Hide(HIDE_SECONDS);
    StopTimers();
}

void XPromoHTMLState::StopTimers() {
    m_page->Evaluate("stopTimer();");
    m_page->Evaluate("stopSkipTimer();");
    EnableDurationCounter(false);
}

void XPromoHTMLState::OnApplicationPause(bool paused) {
    XPromoState::OnApplicationPause(paused);
    if (paused) {
        StopTimers();
    } else {
        StartWebView();
    }
}

void XPromoHTMLState::DestroyUI() {
    if (m_wayOut) m_wayOut->DestroyNow();
    if (m_page) m_page->Object().DestroyNow();
    if (m_background) m_background->DestroyNow();
}

}  // namespace VNXPromo::UI
