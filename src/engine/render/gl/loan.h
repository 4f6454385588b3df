#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/math.h"

namespace platform {
struct PixelRect;
}

// Lending the window's context to a thread of its own, for work that would hold frames up, and the stand-in context
// that the main thread draws the window with meanwhile. A call to the device on the main thread takes the context
// back first (see device.h), after the step that the work is taking.
namespace engine::gl {

class Target;

/// Runs `work` on a thread of its own with the window's context, which this thread lends it meanwhile; ShowStandIn
/// then fills the window, with what `shown` holds now if it is given. `work` takes steps, and returns after the one
/// that it is taking once `stop` is set. False, with nothing run and the context current here, when the window cannot
/// lend it; every step that fails is logged. Main thread.
bool LendContext(std::function<void(const std::atomic<bool>& stop)> work, const Target* shown = nullptr);
/// Whether the context is lent, and whether the work it was lent for has ended and let it go.
bool IsContextLent();
bool HasLentWorkEnded();
/// Asks the work to stop after its step, waits for that, and makes the context current here again; nothing when it
/// is not lent. False, with one line logged, when the work could not have the context, or could not let it go, or it
/// could not be had back, in which case it is made anew and every object on the device is lost: each is then made again
/// where it is next used. When even that fails, there is no context until RequireContext next has one made.
bool TakeContextBack() noexcept;
/// While the context is lent: the window shows `colour`, with over `to` the picture that was lent with it.
void ShowStandIn(const Colour& colour, const platform::PixelRect& to);
/// Returns once what this thread drew is complete, without waiting for lent work.
void FinishDrawing();
/// What framebuffer 0 of the context current on this thread holds, the stand-in's while the context is lent: RGBA,
/// rows upwards from the bottom left, as the player sees the window.
std::vector<std::uint8_t> ReadWindow(int x, int y, int width, int height);

}  // namespace engine::gl
