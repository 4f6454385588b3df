#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/window.h"

namespace platform {

/// One page in a browser engine that draws off-screen. It keeps no cookies or storage, and can read no local file.
/// Main thread only.
class WebPage {
public:
    struct Notice {
        /// Each load is STARTED, then FINISHED or FAILED. A page that crashes or hangs is FAILED at any time.
        enum class Kind { STARTED, FINISHED, FAILED, MESSAGE };

        Kind kind = Kind::STARTED;
        /// The message, or why it failed.
        std::string text;
    };

    /// Four bytes a pixel, RGBA, the top row first.
    struct Picture {
        PixelSize size;
        std::vector<std::uint8_t> pixels;
    };

    virtual ~WebPage() = default;

    /// Call it once a frame: lets the page draw once more, and gives what has happened, oldest first.
    virtual std::vector<Notice> Update() = 0;
    /// Nothing when the page has not drawn since the last call.
    virtual std::optional<Picture> TakePicture() = 0;

    virtual void Resize(PixelSize size) = 0;
    /// A hidden page does not animate.
    virtual void SetVisible(bool visible) = 0;
    /// In the page's pixels, from its top left.
    virtual void Touch(PointerEvent::Kind kind, int x, int y) = 0;
    virtual void Reload() = 0;
    /// Runs JavaScript in the top document. Its result and its errors are dropped.
    virtual void Evaluate(const std::string& script) = 0;
};

/// What the web view plug-in offers. Main thread only.
class WebPlugIn {
public:
    virtual ~WebPlugIn() = default;

    /// A page that shows `html` and never goes anywhere else. On every load `scripts` run before the document's own.
    /// That document, and no frame inside it, sends messages with `window.postToHost(text)`.
    virtual std::unique_ptr<WebPage> OpenDocument(std::string html, const std::vector<std::string>& scripts,
                                                  PixelSize size) = 0;
    /// A page that browses https from `url` on, and has no way to send messages. Until RouteSitesThrough has been
    /// called it fails at once.
    virtual std::unique_ptr<WebPage> OpenSite(const std::string& url, PixelSize size) = 0;
    /// The proxy through which the sites make every connection: the gate that keeps them from this machine and the
    /// local network.
    virtual void RouteSitesThrough(const std::string& proxyUrl) = 0;

    virtual bool HasOpenPages() const = 0;
};

}  // namespace platform
