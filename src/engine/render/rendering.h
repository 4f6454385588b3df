#pragma once

#include <string_view>

#include "engine/render/bitmap.h"

namespace engine {

class Camera;

/// Draws frames.
class Rendering {
public:
    /// The workers' name for the thread that takes the warm-up aside.
    static constexpr std::string_view WARM_UP_ASIDE = "the lent graphics";

    struct Statistics {
        int draws = 0;
        int triangles = 0;
    };

    /// Draws every running camera in order of depth, then what lies over the screen, into the window. It does not
    /// wait for a large SVG, which may be blurred for a moment.
    static void DrawFrame();
    /// Draws the same picture, sharp, without touching the window, and returns it. It has the size of the Display.
    static Bitmap Screenshot();
    /// Draws one camera into its target texture, whether or not it is running.
    static void DrawToTexture(const Camera& camera);

    /// The device works on after a draw call returns; whoever times a frame must wait for it.
    static void WaitUntilDrawn();
    /// Of the last frame or screenshot.
    static Statistics LastFrame();

    /// While the world is hidden, each drawn frame takes one step of compiling what later frames will draw with, so
    /// that a first showing is not held up; a frame whose update worked long may leave its step to the next. True
    /// while steps are left and the last frame was drawn; a game that runs without drawing never waits for them.
    static bool IsWarmingUp();
    /// From the next drawn frame on, the warm-up is taken on a thread of its own, for a device that compiles so slowly
    /// that one step would hold a frame up. The window shows the colour beside the game until the interface's states
    /// are met; one frame is then drawn, and the window shows that frame until the rest are met too. Where the window
    /// cannot lend its context to that thread, or any step of lending fails, the frames take the steps as before.
    static void WarmUpAside();
    /// Stops a warm-up taken aside, if one runs, after the step that it is taking, and makes the device the main
    /// thread's again. A frame drawn later takes it up where it stopped.
    static void FinishWarmingUpAside();
    /// The same for a game that quits: no later frame lends the context again.
    static void EndWarmingUpAside();
};

}  // namespace engine
