/*
 * Draws and drives a web view that has no window of its own. The constructor makes the view around
 * a Surface and connects the signal handlers before a derived class starts its load. Update then
 * turns everything: it lets the surface finish its last picture and runs pending events, whose
 * handlers gather notices, and returns those notices. DecidePolicy puts navigations to the derived
 * class through MayGoTo.
 */
#include "platform/plug_ins/web_view/page.h"

#include <string>
#include <utility>

#include "platform/plug_ins/web_view/surface.h"

namespace platform::webkit {
namespace {

// So that a page which floods the game with events cannot hold up a frame.
constexpr int MOST_EVENTS_PER_UPDATE = 200;
// Counted in calls of Update, not in time: at 60 updates a second, 180 are three seconds on top of
// WebKit's own three.
constexpr int UPDATES_UNTIL_HANG = 180;

}  // namespace

Page::Page(WebKitWebContext* context, PixelSize size) : m_surface(new Surface(size)) {
    WebKitSettings* settings = webkit_settings_new();
    webkit_settings_set_media_playback_requires_user_gesture(settings, false);
    webkit_settings_set_media_playback_allows_inline(settings, true);
    webkit_settings_set_enable_fullscreen(settings, false);
    // Neither goes through the proxy.
    webkit_settings_set_enable_webrtc(settings, false);
    webkit_settings_set_enable_dns_prefetching(settings, false);
    // By default WebKit lets only silent media start by itself; this admits media with sound.
    WebKitWebsitePolicies* policies =
        webkit_website_policies_new_with_policies("autoplay", WEBKIT_AUTOPLAY_ALLOW, nullptr);
    WebKitUserContentManager* content = webkit_user_content_manager_new();
    m_view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "backend", m_surface->HandOver(), "web-context",
                                          context, "settings", settings, "website-policies", policies,
                                          "user-content-manager", content, nullptr));
    // The view holds its own references to these three, so they live as long as it needs them.
    g_object_unref(settings);
    g_object_unref(policies);
    g_object_unref(content);

    g_signal_connect_swapped(m_view, "load-changed", G_CALLBACK(HandleLoadChanged), this);
    g_signal_connect_swapped(m_view, "load-failed", G_CALLBACK(HandleLoadFailed), this);
    g_signal_connect_swapped(m_view, "web-process-terminated", G_CALLBACK(HandleCrash), this);
    g_signal_connect_swapped(m_view, "decide-policy", G_CALLBACK(DecidePolicy), this);
    ++s_openCount;
}

Page::~Page() {
    --s_openCount;
    // Comes before the process is ended, since that raises "web-process-terminated" too, and a
    // policy question now would reach MayGoTo after the derived part is gone.
    g_signal_handlers_disconnect_by_data(m_view, this);
    // Nothing pumps its events from now on, and a page that hangs would not end by itself.
    webkit_web_view_terminate_web_process(m_view);
    // When the view goes, its backend deletes the Surface as well, so m_surface must not be used
    // after this.
    g_object_unref(m_view);
}

std::vector<WebPage::Notice> Page::Update() {
    m_surface->CompleteFrame();
    // The default context is shared, so this also serves other pages and whatever else is attached
    // to it. It stops early once nothing is pending; what exceeds the limit waits for the next
    // update.
    for (int count = 0; count < MOST_EVENTS_PER_UPDATE; ++count) {
        if (!g_main_context_iteration(nullptr, false)) break;
    }
    WatchForHang();
    return std::exchange(m_notices, {});
}

std::optional<WebPage::Picture> Page::TakePicture() {
    return m_surface->TakePicture();
}

void Page::Resize(PixelSize size) {
    m_surface->Resize(size);
}

void Page::SetVisible(bool visible) {
    m_surface->SetVisible(visible);
}

void Page::Touch(PointerEvent::Kind kind, int x, int y) {
    m_surface->Touch(kind, x, y);
}

void Page::Reload() {
    webkit_web_view_reload(m_view);
}

void Page::Evaluate(const std::string& script) {
    // Without a callback, neither the script's result nor an error it throws comes back.
    webkit_web_view_run_javascript(m_view, script.c_str(), nullptr, nullptr, nullptr);
}

void Page::Post(Notice::Kind kind, std::string text) {
    m_notices.push_back({kind, std::move(text)});
}

// WebKit reports a failed load as finished too, after "load-failed". The flag set there keeps
// FINISHED from following FAILED, until the next start clears it.
void Page::HandleLoadChanged(Page* self, WebKitLoadEvent event) {
    if (event == WEBKIT_LOAD_STARTED) {
        self->m_loadFailed = false;
        self->Post(Notice::Kind::STARTED);
    } else if (event == WEBKIT_LOAD_FINISHED && !self->m_loadFailed) {
        self->Post(Notice::Kind::FINISHED);
    }
}

gboolean Page::HandleLoadFailed(Page* self, WebKitLoadEvent /*event*/, const char* /*url*/, GError* error) {
    self->m_loadFailed = true;
    const bool gaveWayToAnotherLoad = g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED);
    if (!gaveWayToAnotherLoad) self->Post(Notice::Kind::FAILED, error->message);
    // True keeps WebKit from showing an error page of its own.
    return true;
}

void Page::HandleCrash(Page* self, WebKitWebProcessTerminationReason reason) {
    self->Post(Notice::Kind::FAILED, reason == WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT
                                         ? "the page took too much memory"
                                         : "the page crashed");
}

// WebKit calls a page unresponsive after three seconds, which a slow machine may also take to start or load it.
void Page::WatchForHang() {
    // One good or loading update starts the count anew. As it must equal the limit, not just reach
    // it, a lasting hang is reported once, at the 180th update.
    if (webkit_web_view_get_is_web_process_responsive(m_view) || webkit_web_view_is_loading(m_view)) {
        m_unresponsiveUpdates = 0;
    } else if (++m_unresponsiveUpdates == UPDATES_UNTIL_HANG) {
        Post(Notice::Kind::FAILED, "the page hangs");
    }
}

gboolean Page::DecidePolicy(Page* self, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type) {
    // What neither branch below names, such as a request for a new window, stays refused.
    bool allowed = false;
    if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) {
        WebKitNavigationAction* action =
            webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
        allowed = self->MayGoTo(webkit_uri_request_get_uri(webkit_navigation_action_get_request(action)));
    } else if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) {
        // Anything else would become a download.
        allowed = webkit_response_policy_decision_is_mime_type_supported(WEBKIT_RESPONSE_POLICY_DECISION(decision));
    }
    (allowed ? webkit_policy_decision_use : webkit_policy_decision_ignore)(decision);
    return true;
}

SitePage::SitePage(WebKitWebContext* context, PixelSize size, const std::string& url, bool isRouted)
    : Page(context, size) {
    if (!isRouted) {
        // The view exists but loads nothing; the notice waits for the first Update.
        Post(Notice::Kind::FAILED, "the site cannot be kept from this machine");
        return;
    }
    webkit_web_view_load_uri(View(), url.c_str());
}

bool SitePage::MayGoTo(std::string_view url) const {
    return url.starts_with("https://") || url == "about:blank";
}

}  // namespace platform::webkit
