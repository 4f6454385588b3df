#include "platform/plug_ins/web_view/page.h"

namespace platform::webkit {
namespace {

constexpr auto SCHEME = "parade-page";
constexpr auto DOCUMENT_URL = "parade-page://document/";
/// The document may load only what it holds itself. Navigation and frames are refused by the page's policy, files by
/// the scheme, and every other request here: scripts, styles, pictures, sound, fonts, fetches, beacons and sockets.
constexpr auto CONTENT_POLICY =
    "default-src 'self' data: blob:; script-src 'self' 'unsafe-inline' 'unsafe-eval' data: blob:; "
    "style-src 'self' 'unsafe-inline' data: blob:; connect-src 'self' data: blob:; form-action 'none'; "
    "base-uri 'self'";
/// Under this key a view points to its page.
constexpr auto PAGE_KEY = "parade-document-page";

// WebKit offers a message handler to every frame and does not say which one used it. So the handler lives in a script
// world of its own, out of the page's reach, and only the top document gets the relay that leads there.
constexpr auto BRIDGE_WORLD = "bridge";
constexpr auto HANDLER = "host";
constexpr auto HANDLER_SIGNAL = "script-message-received::host";
constexpr auto RELAY = R"(
    window.addEventListener('post-to-host', event => {
        if (typeof event.detail === 'string' && event.detail.length <= 4096) {
            webkit.messageHandlers.host.postMessage(event.detail);
        }
    });)";
constexpr auto SENDER = R"(
    window.postToHost = text => window.dispatchEvent(new CustomEvent('post-to-host', {detail: String(text)}));)";

/// With no `world` it runs among the page's own scripts.
void AddStartScript(WebKitUserContentManager* content, const char* source, const char* world = nullptr) {
    constexpr auto WHERE = WEBKIT_USER_CONTENT_INJECT_TOP_FRAME;
    constexpr auto WHEN = WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START;
    WebKitUserScript* script = world ? webkit_user_script_new_for_world(source, WHERE, WHEN, world, nullptr, nullptr)
                                     : webkit_user_script_new(source, WHERE, WHEN, nullptr, nullptr);
    webkit_user_content_manager_add_script(content, script);
    webkit_user_script_unref(script);
}

}  // namespace

void DocumentPage::RegisterScheme(WebKitWebContext* context) {
    webkit_web_context_register_uri_scheme(context, SCHEME, &Serve, nullptr, nullptr);
}

DocumentPage::DocumentPage(WebKitWebContext* context, PixelSize size, std::string html,
                           const std::vector<std::string>& scripts)
    : Page(context, size), m_html(std::move(html)) {
    g_object_set_data(G_OBJECT(View()), PAGE_KEY, this);
    g_signal_connect_swapped(Content(), HANDLER_SIGNAL, G_CALLBACK(HandleMessage), this);
    webkit_user_content_manager_register_script_message_handler_in_world(Content(), HANDLER, BRIDGE_WORLD);
    AddStartScript(Content(), RELAY, BRIDGE_WORLD);
    AddStartScript(Content(), SENDER);
    for (const std::string& script : scripts) AddStartScript(Content(), script.c_str());
    webkit_web_view_load_uri(View(), DOCUMENT_URL);
}

DocumentPage::~DocumentPage() {
    g_object_set_data(G_OBJECT(View()), PAGE_KEY, nullptr);
    g_signal_handlers_disconnect_by_data(Content(), this);
    webkit_user_content_manager_unregister_script_message_handler_in_world(Content(), HANDLER, BRIDGE_WORLD);
}

WebKitUserContentManager* DocumentPage::Content() const {
    return webkit_web_view_get_user_content_manager(View());
}

bool DocumentPage::MayGoTo(std::string_view url) const {
    return url.substr(0, url.find('#')) == DOCUMENT_URL;
}

void DocumentPage::Serve(WebKitURISchemeRequest* request, void* /*unused*/) {
    WebKitWebView* view = webkit_uri_scheme_request_get_web_view(request);
    const auto* page = static_cast<const DocumentPage*>(view ? g_object_get_data(G_OBJECT(view), PAGE_KEY) : nullptr);
    if (!page || !page->MayGoTo(webkit_uri_scheme_request_get_uri(request))) {
        GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "there is only the document");
        webkit_uri_scheme_request_finish_error(request, error);
        g_error_free(error);
        return;
    }
    const auto length = static_cast<gssize>(page->m_html.size());
    GInputStream* stream = g_memory_input_stream_new_from_data(g_memdup2(page->m_html.data(), length), length, g_free);
    WebKitURISchemeResponse* response = webkit_uri_scheme_response_new(stream, length);
    webkit_uri_scheme_response_set_content_type(response, "text/html; charset=utf-8");
    SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
    soup_message_headers_append(headers, "Content-Security-Policy", CONTENT_POLICY);
    webkit_uri_scheme_response_set_http_headers(response, headers);
    webkit_uri_scheme_request_finish_with_response(request, response);
    g_object_unref(response);
    g_object_unref(stream);
}

void DocumentPage::HandleMessage(DocumentPage* self, WebKitJavascriptResult* message) {
    char* text = jsc_value_to_string(webkit_javascript_result_get_js_value(message));
    if (text) self->Post(Notice::Kind::MESSAGE, text);
    g_free(text);
}

}  // namespace platform::webkit
