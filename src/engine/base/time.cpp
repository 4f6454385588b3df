/*
 * Advances scaled and unscaled time once per frame from the platform's clock, and lets fixed steps
 * catch up with scaled time. After BeginFrame, NextFixedStep has to be called until it returns
 * false: that last call also switches Delta back from the fixed length to the frame's.
 */
#include "engine/base/time.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "platform/clock.h"
#include "platform/service.h"

namespace engine {
namespace {

// After a stall the game slows down instead of leaping.
constexpr double LONGEST_SCALED_FRAME = 1.0 / 3;

struct State {
    // Empty before the first frame and after SkipGap; BeginFrame then assumes a sixtieth of a
    // second.
    std::optional<double> lastFrameAt;
    double delta = 0;
    double unscaledDelta = 0;
    double now = 0;
    double unscaledNow = 0;
    double fixedNow = 0;
    float scale = 1;
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
    std::chrono::steady_clock::time_point frameBegan;
} s_time;

}  // namespace

float Time::Delta() {
    return s_time.inFixedStep ? FIXED_DELTA : static_cast<float>(s_time.delta);
}

float Time::UnscaledDelta() {
    return static_cast<float>(s_time.unscaledDelta);
}

double Time::Now() {
    return s_time.now;
}

double Time::UnscaledNow() {
    return s_time.unscaledNow;
}

double Time::RealSinceLaunch() {
    return platform::Service<platform::Clock>().RealSeconds();
}

std::int64_t Time::FrameCount() {
    return s_time.frameCount;
}

double Time::WorkThisFrame() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - s_time.frameBegan).count();
}

float Time::Scale() {
    return s_time.scale;
}

void Time::SetScale(float scale) {
    // Negative scales and NaN both become 0, so scaled time never runs backwards.
    s_time.scale = scale > 0 ? scale : 0;
}

void Time::BeginFrame() {
    constexpr double FRAME_AFTER_A_GAP = 1.0 / 60;
    s_time.frameBegan = std::chrono::steady_clock::now();

    const double real = RealSinceLaunch();
    s_time.unscaledDelta = s_time.lastFrameAt ? real - *s_time.lastFrameAt : FRAME_AFTER_A_GAP;
    s_time.lastFrameAt = real;
    // At scale 1, a stall of 2 seconds moves scaled time by a third of a second but unscaled time
    // by all 2.
    s_time.delta = std::min(s_time.unscaledDelta, LONGEST_SCALED_FRAME) * s_time.scale;
    s_time.unscaledNow += s_time.unscaledDelta;
    s_time.now += s_time.delta;
    ++s_time.frameCount;
}

void Time::SkipGap() {
    s_time.lastFrameAt.reset();
}

bool Time::NextFixedStep() {
    // Starting level, a frame of 0.05 seconds runs two steps and leaves about 0.01 for later
    // frames.
    s_time.inFixedStep = s_time.fixedNow + FIXED_DELTA <= s_time.now;
    if (s_time.inFixedStep) s_time.fixedNow += FIXED_DELTA;
    return s_time.inFixedStep;
}

}  // namespace engine
