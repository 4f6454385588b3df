#include <SDL.h>

#include "platform/desktop/sdl_window.h"

namespace platform {

PixelRect OffscreenWindow::SafeArea() const {
    const PixelSize size = Size();
    return {0, m_bottomInset, size.width, size.height - m_bottomInset - m_topInset};
}

void OffscreenWindow::SetSafeInsets(int top, int bottom) {
    m_topInset = top;
    m_bottomInset = bottom;
}

void OffscreenWindow::RequireGraphics() {
    if (HasGraphics()) return;
    // Its context was lost, and could not be made anew then.
    if (m_window) return RecreateGraphics();
    StartVideo("offscreen");
    Open(m_size, SDL_WINDOW_HIDDEN);
}

}  // namespace platform
