#pragma once

namespace engine {

/// The frame loop's one step, and the application's notices. The platform services must be provided first.
class Engine {
public:
    enum class Draw { NO, YES };

    /// Runs one frame: platform completions, pointer, starts, fixed steps, updates, routines, animators and timelines,
    /// late updates, drawing, end-of-frame waits, destruction.
    static void RunFrame(Draw draw);

    /// Tells every component. A notice that repeats the present state is dropped, so pause and resume alternate.
    static void SetPaused(bool paused);
    static bool IsPaused();
    /// Tells every component, once.
    static void Quit();
    static bool IsQuitting();

    /// Destroys every scene object and loaded asset, while the platform services still exist.
    static void Shutdown();
};

}  // namespace engine
