#pragma once

#include <string>
#include <vector>

namespace platform {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// From its bottom left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// The one finger, in pixels from the bottom left of the game's screen. It moves only between a DOWN and its UP, which
/// always comes, and it may leave the screen meanwhile.
struct PointerEvent {
    enum class Kind { DOWN, MOVE, UP };

    Kind kind = Kind::MOVE;
    float x = 0;
    float y = 0;
};

/// What the game is shown in and touched through. Main thread only, but for UseLentGraphics.
class Window {
public:
    virtual ~Window() = default;

    /// The size of the game's screen, which may change between frames.
    PixelSize Size() const;
    /// Where the game's screen lies in framebuffer 0: all of it, unless the window is wider than 3:4 and pillar-boxed.
    PixelRect Viewport() const;
    virtual PixelSize FramebufferSize() const = 0;
    /// The part of the game's screen that no notch or system bar covers.
    virtual PixelRect SafeArea() const;
    /// 0 when unknown.
    virtual float Dpi() const { return 0; }

    /// Frames a second that the frame loop keeps to; at least 1.
    int TargetFrameRate() const { return m_targetFrameRate; }
    void SetTargetFrameRate(int rate) { m_targetFrameRate = rate; }

    /// Makes sure that an OpenGL ES 3 context is current; call it before the first GL call. Off-screen, the context is
    /// only made now, so a run that draws nothing does not pay for it. Framebuffer 0 is 8-bit RGBA with no depth and no
    /// multisampling. Throws std::runtime_error when there is no context to be had.
    virtual void RequireGraphics() = 0;
    virtual bool HasGraphics() const = 0;
    /// The address of a function of the graphics driver, by its name, once there are graphics: the same for every
    /// context of the window, and for the stand-in. Null when the driver has none of that name.
    virtual void* GraphicsFunction(const char* /*name*/) const { return nullptr; }

    /// Lends the context to another thread, for work that would hold frames up. This thread keeps a context of its
    /// own meanwhile, which knows none of the game's objects: it can draw into framebuffer 0, and the window shows
    /// that. False when it cannot: with `failure` empty when the window never lends, else naming the step that failed
    /// and why, and then the context must be taken back.
    virtual bool LendGraphics(std::string& /*failure*/) { return false; }
    /// On the thread that borrows: makes the lent context current there, or lets it go again. False, naming the step
    /// and why in `failure`, when it cannot.
    virtual bool UseLentGraphics(bool /*use*/, std::string& /*failure*/) { return false; }
    /// Once the borrower has let it go, or after a lending that failed: the context is current on this thread again,
    /// and the stand-in is gone. False, naming why in `failure`, when the context cannot be had back; then only
    /// RecreateGraphics gives this thread a context again.
    virtual bool TakeBackGraphics(std::string& /*failure*/) { return true; }
    /// Throws the context away, whoever holds it, and makes a new one current, which holds none of the old objects.
    /// Throws std::runtime_error when there is none to be had.
    virtual void RecreateGraphics() {}

    /// What the finger did since the last call, oldest first.
    std::vector<PointerEvent> TakePointerEvents();
    /// For the window's own event source, and for tools and tests that play the finger. An event that one finger
    /// cannot make, such as a second DOWN, is dropped.
    void PushPointerEvent(PointerEvent event);
    /// An UP where the finger is.
    void LiftPointer();
    bool IsPointerDown() const { return m_lastPointerEvent.kind != PointerEvent::Kind::UP; }

private:
    int m_targetFrameRate = 60;
    std::vector<PointerEvent> m_pointerEvents;
    PointerEvent m_lastPointerEvent{PointerEvent::Kind::UP};
};

}  // namespace platform
