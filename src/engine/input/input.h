#pragma once

#include "engine/base/math.h"

namespace engine {

/// The pointer as this frame sees it. Button 0 is the finger or the left mouse button; any other button always
/// reads as up. Each press and each release gets a frame of its own, so even the quickest tap is seen whole.
class Input {
public:
    /// In pixels from the bottom left of the screen.
    static Vec2 PointerPosition();
    static bool WentDown(int button = 0);
    /// Also true in the frame in which the button went down.
    static bool IsHeld(int button = 0);
    static bool WentUp(int button = 0);

    /// Forgets the presses in progress: every button reads as up, without a release, until it is pressed anew.
    static void Reset();

    /// Takes this frame's share of the window's pointer events. The frame loop calls it.
    static void BeginFrame();
};

}  // namespace engine
