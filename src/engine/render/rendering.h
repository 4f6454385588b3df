#pragma once

#include "engine/render/bitmap.h"

namespace engine {

class Camera;

/// Draws frames.
class Rendering {
public:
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
};

}  // namespace engine
