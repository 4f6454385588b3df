#pragma once

#include <cstdint>

namespace engine {

/// Frame time, in seconds. Scaled values follow the time scale; unscaled ones do not. Main thread only.
class Time {
public:
    static constexpr float FIXED_DELTA = 0.02f;

    /// The length of this frame; during a fixed step, FIXED_DELTA.
    static float Delta();
    static float UnscaledDelta();
    /// The sum of all frames so far.
    static double Now();
    static double UnscaledNow();
    /// Read from the clock at the call, so it also moves during a frame and a pause.
    static double RealSinceLaunch();
    static std::int64_t FrameCount();
    /// How long this frame has been at work, in seconds of the machine's own clock, whatever clock the game runs on.
    static double WorkThisFrame();

    /// A new scale counts from the next frame.
    static float Scale();
    static void SetScale(float scale);

private:
    friend class Engine;

    static void BeginFrame();
    /// Drops the time since the last frame, so that a pause is not one long frame.
    static void SkipGap();
    /// Starts the next fixed step that is due; false once there is none.
    static bool NextFixedStep();
};

}  // namespace engine
