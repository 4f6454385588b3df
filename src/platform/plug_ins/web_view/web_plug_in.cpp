#include <wpe/fdo.h>
#include <wpe/unstable/fdo-shm.h>

#include "platform/plug_ins/web_view/page.h"

namespace platform::webkit {
namespace {

// WebKit ends the whole program when its sandbox cannot start, as in many containers, so this tries first. What keeps
// a page from local files does not depend on the sandbox; that guards against faults in WebKit itself.
bool CanStartSandbox() {
    constexpr auto TRIAL =
        "/usr/bin/bwrap --unshare-all --ro-bind / / --proc /proc --dev /dev /usr/bin/xdg-dbus-proxy --version";
    char* output = nullptr;
    char* errors = nullptr;
    int status = 0;
    const bool ran = g_spawn_command_line_sync(TRIAL, &output, &errors, &status, nullptr);
    g_free(output);
    g_free(errors);
    return ran && status == 0;
}

/// Tried once, on whichever thread asks first.
bool SandboxWorks() {
    static const bool works = CanStartSandbox();
    return works;
}

/// A page that allocates without end would otherwise take the whole machine; over this, its process is ended, and the
/// page fails as one that crashed.
constexpr unsigned MOST_PAGE_MEGABYTES = 1024;
/// A page can take more than a gigabyte in a second.
constexpr double MEMORY_CHECK_SECONDS = 0.5;

WebKitWebContext* NewContext(bool sandboxed) {
    WebKitMemoryPressureSettings* memory = webkit_memory_pressure_settings_new();
    webkit_memory_pressure_settings_set_memory_limit(memory, MOST_PAGE_MEGABYTES);
    webkit_memory_pressure_settings_set_poll_interval(memory, MEMORY_CHECK_SECONDS);
    // WebKit would only press the page to give memory back.
    webkit_memory_pressure_settings_set_kill_threshold(memory, 1);
    WebKitWebsiteDataManager* data = webkit_website_data_manager_new_ephemeral();
    auto* context = WEBKIT_WEB_CONTEXT(g_object_new(WEBKIT_TYPE_WEB_CONTEXT, "website-data-manager", data,
                                                    "memory-pressure-settings", memory, nullptr));
    g_object_unref(data);
    webkit_memory_pressure_settings_free(memory);
    webkit_web_context_set_sandbox_enabled(context, sandboxed);
    webkit_web_context_set_cache_model(context, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
    g_signal_connect_swapped(context, "download-started",
                             G_CALLBACK(+[](void*, WebKitDownload* download) { webkit_download_cancel(download); }),
                             nullptr);
    return context;
}

// The documents' content policy refuses every request to another address, but WebKit opens connections for some hints
// without asking it. So the documents reach the network only through a proxy that cannot be reached.
constexpr auto NOWHERE = "http://127.0.0.1:0";

class PlugIn final : public WebPlugIn {
public:
    PlugIn() {
        const bool sandboxed = SandboxWorks();
        m_sites = NewContext(sandboxed);
        m_documents = NewContext(sandboxed);
        WebKitNetworkProxySettings* nowhere = webkit_network_proxy_settings_new(NOWHERE, nullptr);
        webkit_website_data_manager_set_network_proxy_settings(webkit_web_context_get_website_data_manager(m_documents),
                                                               WEBKIT_NETWORK_PROXY_MODE_CUSTOM, nowhere);
        webkit_network_proxy_settings_free(nowhere);
        DocumentPage::RegisterScheme(m_documents);
    }

    std::unique_ptr<WebPage> OpenDocument(std::string html, const std::vector<std::string>& scripts,
                                          PixelSize size) override {
        return std::make_unique<DocumentPage>(m_documents, size, std::move(html), scripts);
    }

    std::unique_ptr<WebPage> OpenSite(const std::string& url, PixelSize size) override {
        return std::make_unique<SitePage>(m_sites, size, url, m_isRouted);
    }

    // With no list of hosts to pass by, the proxy carries every connection, those to local names included.
    void RouteSitesThrough(const std::string& proxyUrl) override {
        WebKitNetworkProxySettings* gate = webkit_network_proxy_settings_new(proxyUrl.c_str(), nullptr);
        webkit_website_data_manager_set_network_proxy_settings(webkit_web_context_get_website_data_manager(m_sites),
                                                               WEBKIT_NETWORK_PROXY_MODE_CUSTOM, gate);
        webkit_network_proxy_settings_free(gate);
        m_isRouted = true;
    }

    bool HasOpenPages() const override { return Page::OpenCount() > 0; }

private:
    /// They last as long as the process.
    WebKitWebContext* m_sites = nullptr;
    WebKitWebContext* m_documents = nullptr;
    bool m_isRouted = false;
};

}  // namespace
}  // namespace platform::webkit

extern "C" [[gnu::visibility("default")]] void ParadePlugInPrepare() {
    platform::webkit::SandboxWorks();
}

extern "C" [[gnu::visibility("default")]] void* ParadePlugIn() {
    static const bool started = wpe_loader_init("libWPEBackend-fdo-1.0.so.1") && wpe_fdo_initialize_shm();
    if (!started) return nullptr;
    static platform::webkit::PlugIn plugIn;
    return static_cast<platform::WebPlugIn*>(&plugIn);
}
