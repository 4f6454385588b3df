#pragma once

#include <wpe/webkit.h>

#include <string_view>

#include "platform/plug_ins/web_page.h"

namespace platform::webkit {

class Surface;

/// A WebKit view. Each kind of page says where it may go; no kind may go to a file.
class Page : public WebPage {
public:
    Page(WebKitWebContext* context, PixelSize size);
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;
    ~Page() override;

    static int OpenCount() { return s_openCount; }

    std::vector<Notice> Update() override;
    std::optional<Picture> TakePicture() override;
    void Resize(PixelSize size) override;
    void SetVisible(bool visible) override;
    void Touch(PointerEvent::Kind kind, int x, int y) override;
    void Reload() override;
    void Evaluate(const std::string& script) override;

protected:
    /// Asked for the top document and for every frame, and again at each redirect.
    virtual bool MayGoTo(std::string_view url) const = 0;

    WebKitWebView* View() const { return m_view; }
    void Post(Notice::Kind kind, std::string text = {});

private:
    static void HandleLoadChanged(Page* self, WebKitLoadEvent event);
    static gboolean HandleLoadFailed(Page* self, WebKitLoadEvent event, const char* url, GError* error);
    static void HandleCrash(Page* self, WebKitWebProcessTerminationReason reason);
    static gboolean DecidePolicy(Page* self, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type);
    void WatchForHang();

    static inline int s_openCount = 0;

    /// The view owns it.
    Surface* m_surface;
    WebKitWebView* m_view = nullptr;
    std::vector<Notice> m_notices;
    bool m_loadFailed = false;
    int m_unresponsiveUpdates = 0;
};

/// Browses the web, over https. Every connection goes through the context's proxy, which keeps it from this machine and
/// the local network; a context without one gets no page.
class SitePage final : public Page {
public:
    SitePage(WebKitWebContext* context, PixelSize size, const std::string& url, bool isRouted);

private:
    bool MayGoTo(std::string_view url) const override;
};

/// Shows one document from memory, under a scheme of our own. As that is no file URL, WebKit lets it load no file.
class DocumentPage final : public Page {
public:
    /// Call it once for the context.
    static void RegisterScheme(WebKitWebContext* context);

    DocumentPage(WebKitWebContext* context, PixelSize size, std::string html, const std::vector<std::string>& scripts);
    ~DocumentPage() override;

private:
    static void Serve(WebKitURISchemeRequest* request, void* unused);
    static void HandleMessage(DocumentPage* self, WebKitJavascriptResult* message);

    bool MayGoTo(std::string_view url) const override;
    WebKitUserContentManager* Content() const;

    std::string m_html;
};

}  // namespace platform::webkit
