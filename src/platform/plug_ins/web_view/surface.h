#pragma once

#include <wpe/webkit.h>

#include <optional>

#include "platform/plug_ins/web_page.h"

struct wpe_fdo_shm_exported_buffer;
struct wpe_view_backend_exportable_fdo;

namespace platform::webkit {

/// What one web view draws into and is touched through, in shared memory.
class Surface {
public:
    explicit Surface(PixelSize size);
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    ~Surface();

    /// For a new web view, which then owns this surface.
    WebKitWebViewBackend* HandOver();

    /// Lets the view draw its next picture.
    void CompleteFrame();
    std::optional<WebPage::Picture> TakePicture();

    void Resize(PixelSize size);
    void SetVisible(bool visible);
    void Touch(PointerEvent::Kind kind, int x, int y);

private:
    wpe_view_backend* Backend() const;
    void Receive(wpe_fdo_shm_exported_buffer* buffer);

    wpe_view_backend_exportable_fdo* m_exportable = nullptr;
    PixelSize m_size;
    bool m_visible = false;
    bool m_awaitsCompletion = false;
    std::optional<WebPage::Picture> m_picture;
};

}  // namespace platform::webkit
