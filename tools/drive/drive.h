#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/application.h"
#include "drive/look.h"
#include "platform/clock.h"
#include "platform/reachability.h"
#include "platform/window.h"

namespace loudness {
class WaveWriter;
}

namespace platform {
class OffscreenWindow;
}

namespace drive {

/// Runs the application off-screen on a stepped clock, and touches it only as a finger and a phone would. Positions are
/// pixels from the top left. What cannot be done throws std::runtime_error.
class Drive {
public:
    static constexpr int FRAMES_PER_SECOND = 60;

    /// Starts on `host`, with a window of that size, a clock that begins where the host's stands, a network switch and
    /// a URL opener of its own. No scene is loaded yet.
    Drive(app::Host host, platform::PixelSize size);
    Drive(const Drive&) = delete;
    Drive& operator=(const Drive&) = delete;
    ~Drive();

    void LoadFirstScene() { m_application.LoadFirstScene(); }

    /// For whoever draws or times the frames: `runner` is called to run each. An empty one is the usual way again.
    void SetFrameRunner(std::function<void(app::Application&)> runner) { m_frameRunner = std::move(runner); }
    /// Before each frame the drive waits for every worker, so that their results come at the same frame always. With
    /// this, it does not wait for a warm-up taken aside (see Rendering::WarmUpAside), which then runs alongside the
    /// frames as in the game's own window, where a frame waits for it only when it uses the device; meanwhile the
    /// frames keep to the window's pace.
    void LetTheWarmUpRunAside() { m_waitsForTheWarmUp = false; }

    /// While the game is paused only the clock moves.
    void Step(double seconds);
    void StepFrames(std::int64_t count = 1);
    /// Steps until `condition` holds; false if it still does not after `seconds`.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double seconds = 10);

    /// Each runs one frame; Tap runs two.
    void Down(float x, float y);
    void Move(float x, float y);
    void Up();
    void Tap(float x, float y);
    /// Waits up to `seconds` for a control with that action to be within reach and at rest, and taps it.
    void Press(std::string_view action, double seconds = 10);
    /// The same for a control that may be on its way out; false in place of the throw.
    bool TryPress(std::string_view action, double seconds);

    void Pause() { SetFocused(false); }
    void Resume() { SetFocused(true); }
    void SetNetwork(bool reachable) { m_reachability->SetReachable(reachable); }
    void Quit() { m_application.Quit(); }
    bool HasQuit() const { return m_application.HasQuit(); }

    /// Writes the screen as it is to a PNG file.
    void Shot(const std::string& path);
    /// From the next frame on, writes what the game sounds like to a WAV file, as a pair of speakers would take it,
    /// instead of to any earlier one. The first recording puts a loopback output in place of the speakers, for good:
    /// between recordings its samples are dropped. An empty path stops.
    void RecordSound(const std::string& path);

    platform::SteppedClock& Clock() { return *m_clock; }
    platform::OffscreenWindow& Window() { return *m_window; }

private:
    app::Host Adapt(app::Host host) const;
    void LetOtherThreadsFinish();
    void Touch(platform::PointerEvent::Kind kind, float x, float y);
    void SetFocused(bool focused);

    std::shared_ptr<platform::SteppedClock> m_clock;
    std::shared_ptr<platform::OffscreenWindow> m_window;
    std::shared_ptr<platform::FixedReachability> m_reachability = std::make_shared<platform::FixedReachability>();
    app::Application m_application;
    std::function<void(app::Application&)> m_frameRunner;
    bool m_transfersAreSlow = false;
    std::chrono::steady_clock::time_point m_lastPacedFrame;
    bool m_waitsForTheWarmUp = true;
    bool m_hasLoopback = false;
    std::unique_ptr<loudness::WaveWriter> m_recording;
};

}  // namespace drive
