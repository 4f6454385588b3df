#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/window.h"

struct SDL_Window;
union SDL_Event;

namespace platform {

class LifeCycle;

/// What both SDL windows share: the window itself and its OpenGL ES context. They last until the process ends: the
/// driver loses memory when it is unloaded, which a leak check would blame on the game.
class SdlWindow : public Window {
public:
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    bool HasGraphics() const override { return m_context != nullptr; }
    void* GraphicsFunction(const char* name) const override;
    bool LendGraphics(std::string& failure) override;
    bool UseLentGraphics(bool use, std::string& failure) override;
    bool TakeBackGraphics(std::string& failure) override;
    void RecreateGraphics() override;

    /// For tests: every later try at that step of a loan fails, as on a driver that refuses it. The steps are "creating
    /// the hidden window", "creating the stand-in context", "making the lent graphics current", "letting the lent
    /// graphics go" (which leaves them current on the borrowing thread), "taking the graphics back" and, after that,
    /// "making the graphics anew".
    static void FailGraphicsStep(std::string_view step);

protected:
    SdlWindow() = default;

    /// Both throw std::runtime_error.
    static void StartVideo(const std::string& drivers);
    void Open(PixelSize size, std::uint32_t flags);

    SDL_Window* m_window = nullptr;

private:
    void* m_context = nullptr;
    /// While the context is lent: this thread's own, and a hidden window for the borrower to draw beside, since a
    /// window can be drawn into by one thread at a time.
    void* m_standIn = nullptr;
    SDL_Window* m_aside = nullptr;
};

/// A resizable window on the desktop, with the mouse as the finger.
class DesktopWindow final : public SdlWindow {
public:
    /// Smaller than `size` where the screen is. Throws std::runtime_error when there is no display.
    explicit DesktopWindow(PixelSize size);

    PixelSize FramebufferSize() const override { return m_framebufferSize; }
    float Dpi() const override;
    /// Its context is made with it, and again only when it was lost.
    void RequireGraphics() override {
        if (!HasGraphics()) RecreateGraphics();
    }

    /// Takes in all that has happened, first waiting up to `waitSeconds` for something to.
    void PumpEvents(LifeCycle& lifeCycle, double waitSeconds);
    /// Shows what was drawn.
    void Present();
    /// Whether the window was uncovered or resized since then.
    bool NeedsRedraw() const { return m_needsRedraw; }

private:
    void Handle(const SDL_Event& event, LifeCycle& lifeCycle);
    void HandleWindowEvent(int kind, LifeCycle& lifeCycle);
    void PushMouse(PointerEvent::Kind kind, int x, int y);
    void MeasureFramebuffer();

    PixelSize m_framebufferSize;
    bool m_needsRedraw = false;
};

/// A window that needs no display, for tools and tests.
class OffscreenWindow final : public SdlWindow {
public:
    explicit OffscreenWindow(PixelSize size) : m_size(size) {}

    PixelSize FramebufferSize() const override { return m_size; }
    PixelRect SafeArea() const override;
    void RequireGraphics() override;

    /// Plays a phone with a notch and a home bar.
    void SetSafeInsets(int top, int bottom);

private:
    PixelSize m_size;
    int m_topInset = 0;
    int m_bottomInset = 0;
};

}  // namespace platform
