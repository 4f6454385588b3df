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

class PlugIn final : public WebPlugIn {
public:
    PlugIn() : m_context(webkit_web_context_new_ephemeral()) {
        webkit_web_context_set_sandbox_enabled(m_context, CanStartSandbox());
        webkit_web_context_set_cache_model(m_context, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
        g_signal_connect_swapped(m_context, "download-started", G_CALLBACK(RefuseDownload), nullptr);
        DocumentPage::RegisterScheme(m_context);
    }

    std::unique_ptr<WebPage> OpenDocument(std::string html, const std::vector<std::string>& scripts,
                                          PixelSize size) override {
        return std::make_unique<DocumentPage>(m_context, size, std::move(html), scripts);
    }

    std::unique_ptr<WebPage> OpenSite(const std::string& url, PixelSize size) override {
        return std::make_unique<SitePage>(m_context, size, url);
    }

    bool HasOpenPages() const override { return Page::OpenCount() > 0; }

private:
    static void RefuseDownload(void* /*unused*/, WebKitDownload* download) { webkit_download_cancel(download); }

    /// It lasts as long as the process.
    WebKitWebContext* m_context;
};

}  // namespace
}  // namespace platform::webkit

extern "C" [[gnu::visibility("default")]] void* ParadePlugIn() {
    static const bool started = wpe_loader_init("libWPEBackend-fdo-1.0.so.1") && wpe_fdo_initialize_shm();
    if (!started) return nullptr;
    static platform::webkit::PlugIn plugIn;
    return static_cast<platform::WebPlugIn*>(&plugIn);
}
