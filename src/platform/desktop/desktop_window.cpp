/*
 * Opens the game's window through SDL and turns SDL's events into quit, focus and visibility calls
 * on LifeCycle and into pointer events in framebuffer pixels. The constructor sets its hints
 * before it starts the video, and fits the size only afterwards, since the screen's bounds are
 * known only then. PumpEvents empties the event queue and then measures the framebuffer again,
 * while the redraw mark that window events set stays until Present.
 */
#include <SDL.h>

#include <algorithm>
#include <stdexcept>

#include "platform/desktop/machine.h"
#include "platform/desktop/sdl_window.h"
#include "platform/life_cycle.h"

namespace platform {
namespace {

constexpr PixelSize MINIMUM_SIZE{180, 320};
constexpr int TITLE_BAR_HEIGHT = 48;

// Left to itself, SDL falls back on a driver that shows nothing.
std::string VideoDrivers() {
    if (const auto chosen = Machine::Variable("SDL_VIDEODRIVER")) return *chosen;
    const bool hasWayland = Machine::Variable("WAYLAND_DISPLAY").has_value();
    // With both set, X11 is named first and Wayland second.
    if (Machine::Variable("DISPLAY")) return hasWayland ? "x11,wayland" : "x11";
    if (hasWayland) return "wayland";
    throw std::runtime_error("there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
}

PixelSize FitToScreen(PixelSize size) {
    SDL_Rect screen;
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0 || (size.width <= screen.w && size.height <= screen.h)) return size;
    // The smaller ratio keeps the proportions: 1080x1920 on a usable 1920x1008 gives min(1.78,
    // 960/1920) = 0.5, so 540x960.
    const double scale = std::min(static_cast<double>(screen.w) / size.width,
                                  static_cast<double>(screen.h - TITLE_BAR_HEIGHT) / size.height);
    return {static_cast<int>(size.width * scale), static_cast<int>(size.height * scale)};
}

}  // namespace

DesktopWindow::DesktopWindow(PixelSize size) {
    // Without this hint SDL swallows the click that gives the window its focus.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    StartVideo(VideoDrivers());
    size = FitToScreen(size);
    Open(size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // The minimum never exceeds the opened size, which may have been shrunk below 180x320 for a
    // small screen.
    SDL_SetWindowMinimumSize(m_window, std::min(size.width, MINIMUM_SIZE.width),
                             std::min(size.height, MINIMUM_SIZE.height));
    // Not every driver can wait for the screen, so the frame loop also keeps its own pace.
    SDL_GL_SetSwapInterval(1);
    // SDL 2 may turn text input on when video starts.
    SDL_StopTextInput();
    MeasureFramebuffer();
}

float DesktopWindow::Dpi() const {
    float diagonal = 0;
    // Zero means that SDL cannot tell the density.
    return SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(m_window), &diagonal, nullptr, nullptr) == 0 ? diagonal : 0;
}

void DesktopWindow::PumpEvents(LifeCycle& lifeCycle, double waitSeconds) {
    // With a null event SDL leaves what arrived in the queue, so the loop below still handles it.
    // The wait is cut to whole milliseconds.
    if (waitSeconds > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(waitSeconds * 1000));
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event, lifeCycle);
    MeasureFramebuffer();
}

void DesktopWindow::Present() {
    SDL_GL_SwapWindow(m_window);
    m_needsRedraw = false;
}

void DesktopWindow::Handle(const SDL_Event& event, LifeCycle& lifeCycle) {
    switch (event.type) {
        case SDL_QUIT:
            lifeCycle.RequestQuit();
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event.window.event, lifeCycle);
            break;
        case SDL_MOUSEBUTTONDOWN:
            // Without a window manager nothing else gives the focus back.
            lifeCycle.SetFocused(true);
            if (event.button.button != SDL_BUTTON_LEFT) break;
            PushMouse(PointerEvent::Kind::DOWN, event.button.x, event.button.y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            PushMouse(PointerEvent::Kind::UP, event.button.x, event.button.y);
            break;
        case SDL_MOUSEMOTION:
            PushMouse(PointerEvent::Kind::MOVE, event.motion.x, event.motion.y);
            break;
        default:
            break;
    }
}

void DesktopWindow::HandleWindowEvent(int kind, LifeCycle& lifeCycle) {
    switch (kind) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            lifeCycle.SetFocused(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The release may go to another window once the focus is lost, so the pointer is
            // lifted first.
            LiftPointer();
            lifeCycle.SetFocused(false);
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            m_needsRedraw = true;
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            lifeCycle.SetVisible(true);
            break;
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED:
            LiftPointer();
            lifeCycle.SetVisible(false);
            break;
        default:
            break;
    }
}

void DesktopWindow::PushMouse(PointerEvent::Kind kind, int x, int y) {
    int windowHeight = 0;
    SDL_GetWindowSize(m_window, nullptr, &windowHeight);
    const PixelRect viewport = Viewport();
    // Window points become pixels, with y turned to count from the bottom. With a window 800 high,
    // a viewport 1600 high and its x at 100, the point (100, 0) becomes (101, 1599).
    const float pixelsPerPoint = static_cast<float>(viewport.height) / static_cast<float>(std::max(windowHeight, 1));
    const float screenX = (static_cast<float>(x) + 0.5f) * pixelsPerPoint - static_cast<float>(viewport.x);
    const float screenY = (static_cast<float>(windowHeight - y) - 0.5f) * pixelsPerPoint;

    const bool isOnPillar = screenX < 0 || screenX >= static_cast<float>(viewport.width);
    // Only a press beside the viewport is dropped; moves and releases pass, so a drag that began
    // inside can still end out there.
    if (kind != PointerEvent::Kind::DOWN || !isOnPillar) PushPointerEvent({kind, screenX, screenY});
}

void DesktopWindow::MeasureFramebuffer() {
    SDL_GL_GetDrawableSize(m_window, &m_framebufferSize.width, &m_framebufferSize.height);
}

}  // namespace platform
