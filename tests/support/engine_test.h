#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/service.h"
#include "platform/window.h"
#include "support/fake_http.h"
#include "support/faulty_files.h"
#include "support/temporary_folder.h"

namespace drive {
class Drive;
}

namespace test {

/// The application off-screen on a stepped clock, in a data folder of its own: the real services and stand-ins, the
/// assets mounted, no scene loaded. Graphics start only when something needs them. The test fails if a callback threw,
/// unless it takes that line with TakeLog.
class EngineTest : public testing::Test {
protected:
    /// 2024-03-05 12:00 UTC, a Tuesday.
    static constexpr std::int64_t LAUNCH_EPOCH = 1'709'640'000'000;

    /// How the application is started. Change it in a fixture's constructor, or before Start.
    struct Conditions {
        /// Whether SetUp calls Start.
        bool startAtOnce = true;
        /// Whether the local backend answers its base URL. If not, those requests reach Network() like all others.
        bool localBackend = true;
        /// JSON laid over Configs/App.
        std::string config = "{}";
        platform::PixelSize size{540, 960};
        platform::Device device{"test-device", "en", "US", "Test Phone", "Test OS 1.0", "Test CPU", 4096};
        std::int64_t epochMilliseconds = LAUNCH_EPOCH;
        int utcOffsetSeconds = 0;
    };

    EngineTest();
    ~EngineTest() override;
    void SetUp() override;
    void TearDown() override;

    void Start();
    /// Pause, quit and the flush of the preferences, as when the window is closed.
    void Quit();
    /// One whole run in a process of its own, on this test's data folder: Start, `body`, Quit. So a test can start,
    /// quit and start again; its fixture must have turned `startAtOnce` off. Statics begin clean in each run.
    void Launch(const std::function<void()>& body);

    /// Frames of 1/60 s, not drawn. Before each, worker threads finish, so their results come at the same frame always.
    void Step(double seconds);
    void StepFrames(int count = 1);
    /// Steps until `condition` holds; false if it still does not after `seconds`.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double seconds = 10);

    /// The finger, in the engine's pixels from the bottom left. Each runs one frame; Tap runs two.
    void PointerDown(engine::Vec2 position);
    void PointerMove(engine::Vec2 position);
    void PointerUp();
    void Tap(engine::Vec2 position);

    void Pause();
    void Resume();
    void SetReachable(bool reachable);

    /// Each draws the screen as it is, without running a frame: into a PNG file, or to read one pixel, counted from
    /// the bottom left.
    void Shot(const std::string& path);
    engine::Colour PixelAt(int x, int y);

    /// Removes and returns the log lines that contain `part`, such as "error: an event listener threw: ...".
    std::vector<std::string> TakeLog(std::string_view part = "");

    platform::SteppedClock& Clock();
    FakeHttp& Network() { return *m_network; }
    /// The application's Files.
    FaultyFiles& Disk() { return *m_disk; }
    const std::string& DataFolder() const { return m_folder.Path(); }
    /// For looking at the screen and pressing controls by their action; see drive/drive.h.
    drive::Drive& Driver();

    Conditions m_setup;

private:
    class CapturedLog;

    void Stop();

    TemporaryFolder m_folder;
    std::unique_ptr<CapturedLog> m_log;
    std::shared_ptr<FakeHttp> m_network;
    std::shared_ptr<FaultyFiles> m_disk;
    std::unique_ptr<drive::Drive> m_drive;
};

}  // namespace test
