/*
 * Receives the pictures a web view draws into shared memory, and passes size, visibility and
 * pointer input back through the same WPE backend. Receive copies each buffer and releases it at
 * once, but the page is told that its frame is complete only in CompleteFrame, so the caller sets
 * the drawing pace. After HandOver the view's backend deletes the surface.
 */
#include "platform/plug_ins/web_view/surface.h"

#include <wayland-server.h>
#include <wpe/fdo.h>
#include <wpe/unstable/fdo-shm.h>

#include <utility>

namespace platform::webkit {
namespace {

// As a ptrdiff_t it widens the products it is in: 4 * 30000 * 20000 is 2.4 billion, more than a
// 32-bit int holds.
constexpr std::ptrdiff_t BYTES_PER_PIXEL = 4;
constexpr std::uint32_t PRIMARY_BUTTON = 1;
constexpr std::uint32_t ON_SCREEN =
    wpe_view_activity_state_visible | wpe_view_activity_state_focused | wpe_view_activity_state_in_window;

/// The buffer's bytes are blue, green, red and an alpha that an opaque page has no use for.
std::optional<WebPage::Picture> PictureIn(wl_shm_buffer* buffer) {
    const PixelSize size{wl_shm_buffer_get_width(buffer), wl_shm_buffer_get_height(buffer)};
    const std::ptrdiff_t stride = wl_shm_buffer_get_stride(buffer);
    // Rows may be padded, but a shorter one would be read past its end: 100 pixels need at least
    // 400 bytes.
    if (stride < size.width * BYTES_PER_PIXEL) return std::nullopt;

    WebPage::Picture picture{size, std::vector<std::uint8_t>(BYTES_PER_PIXEL * size.width * size.height)};
    std::uint8_t* to = picture.pixels.data();
    // Until the access ends, libwayland catches the fault that reading raises if the other process
    // shrinks the memory.
    wl_shm_buffer_begin_access(buffer);
    for (int row = 0; row < size.height; ++row) {
        const auto* from = static_cast<const std::uint8_t*>(wl_shm_buffer_get_data(buffer)) + row * stride;
        for (int column = 0; column < size.width; ++column, from += BYTES_PER_PIXEL, to += BYTES_PER_PIXEL) {
            // Bytes 10, 20, 30, 0 become 30, 20, 10, 255.
            to[0] = from[2];
            to[1] = from[1];
            to[2] = from[0];
            to[3] = UINT8_MAX;
        }
    }
    wl_shm_buffer_end_access(buffer);
    return picture;
}

}  // namespace

Surface::Surface(PixelSize size) : m_size(size) {
    static constexpr wpe_view_backend_exportable_fdo_client CLIENT{
        .export_shm_buffer = [](void* self, auto* buffer) { static_cast<Surface*>(self)->Receive(buffer); },
    };
    m_exportable = wpe_view_backend_exportable_fdo_create(&CLIENT, this, size.width, size.height);
}

Surface::~Surface() {
    wpe_view_backend_exportable_fdo_destroy(m_exportable);
}

WebKitWebViewBackend* Surface::HandOver() {
    // Given this function, WebKit leaves the backend to it; the destructor frees it with the
    // exportable.
    return webkit_web_view_backend_new(Backend(), [](void* self) { delete static_cast<Surface*>(self); }, this);
}

wpe_view_backend* Surface::Backend() const {
    return wpe_view_backend_exportable_fdo_get_view_backend(m_exportable);
}

void Surface::Receive(wpe_fdo_shm_exported_buffer* buffer) {
    // Must precede the release, after which the page may draw into the buffer again. A picture
    // nobody took is replaced.
    m_picture = PictureIn(wpe_fdo_shm_exported_buffer_get_shm_buffer(buffer));
    wpe_view_backend_exportable_fdo_dispatch_release_shm_exported_buffer(m_exportable, buffer);
    // Set even when no picture could be made, or the page would wait for its completion and draw
    // no more.
    m_awaitsCompletion = true;
}

void Surface::CompleteFrame() {
    if (std::exchange(m_awaitsCompletion, false)) wpe_view_backend_exportable_fdo_dispatch_frame_complete(m_exportable);
}

std::optional<WebPage::Picture> Surface::TakePicture() {
    return std::exchange(m_picture, std::nullopt);
}

void Surface::Resize(PixelSize size) {
    if (std::exchange(m_size, size) != size) wpe_view_backend_dispatch_set_size(Backend(), size.width, size.height);
}

void Surface::SetVisible(bool visible) {
    // A surface starts hidden, so hiding it first does nothing.
    if (std::exchange(m_visible, visible) == visible) return;
    if (visible) {
        wpe_view_backend_add_activity_state(Backend(), ON_SCREEN);
    } else {
        wpe_view_backend_remove_activity_state(Backend(), wpe_view_activity_state_visible);
    }
}

void Surface::Touch(PointerEvent::Kind kind, int x, int y) {
    // A move counts as held, so it arrives as a drag, not as hovering; UP alone clears the button.
    const bool isMove = kind == PointerEvent::Kind::MOVE;
    const bool isHeld = kind != PointerEvent::Kind::UP;
    wpe_input_pointer_event event{
        .type = isMove ? wpe_input_pointer_event_type_motion : wpe_input_pointer_event_type_button,
        .time = static_cast<std::uint32_t>(g_get_monotonic_time() / G_TIME_SPAN_MILLISECOND),
        .x = x,
        .y = y,
        .button = PRIMARY_BUTTON,
        .state = isHeld,
        .modifiers = isHeld ? std::uint32_t{wpe_input_pointer_modifier_button1} : 0,
    };
    wpe_view_backend_dispatch_pointer_event(Backend(), &event);
}

}  // namespace platform::webkit
