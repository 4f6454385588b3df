/*
 * Starts, drives and stops the application for one test. Start builds a host from the test's
 * conditions, scripted network, faulty disk and stepped clock, and hands it to the Drive, through
 * which the later steps, touches and pauses go. Log lines are collected throughout, and Stop turns
 * those left over that contain " threw" into failures. Launch repeats the start and stop in a
 * child process, because Start works once per process.
 */
#include "support/engine_test.h"

#include <array>
#include <cstdio>
#include <mutex>

#include "drive/drive.h"
#include "engine/base/random.h"
#include "engine/render/display.h"
#include "engine/render/rendering.h"
#include "platform/app_config.h"
#include "platform/desktop/desktop_credentials.h"
#include "platform/desktop/machine.h"
#include "support/child_process.h"

namespace test {

using namespace platform;

namespace {

/// Seeds the entropy, so that a test repeats exactly while no two of its launches share their identifiers.
std::uint64_t s_launches = 0;

}  // namespace

/// Keeps every line of the log while it lives, and still prints it.
class EngineTest::CapturedLog {
public:
    static constexpr std::array LEVEL_NAMES = {"detail", "info", "warning", "error"};

    CapturedLog() {
        Log::SetSink([this](Log::Level level, std::string_view message) {
            const std::lock_guard lock(m_mutex);
            // The level is an index, so LEVEL_NAMES must keep the order of Log::Level.
            m_lines.push_back(fmt::format("{}: {}", LEVEL_NAMES.at(static_cast<std::size_t>(level)), message));
            fmt::print(stderr, "{}\n", m_lines.back());
        });
    }

    // The sink holds this object's address and must not outlive it.
    ~CapturedLog() { Log::SetSink({}); }

    std::vector<std::string> Take(std::string_view part) {
        const std::lock_guard lock(m_mutex);
        std::vector<std::string> taken;
        // Copies each match before erase_if removes it; an empty part matches every line.
        std::erase_if(m_lines, [&](const std::string& line) {
            if (line.find(part) == std::string::npos) return false;
            taken.push_back(line);
            return true;
        });
        return taken;
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

EngineTest::EngineTest()
    : m_log(std::make_unique<CapturedLog>()),
      m_network(std::make_shared<FakeHttp>()),
      m_disk(std::make_shared<FaultyFiles>(m_folder.Path(), m_folder.Path() + "/cache")) {
    s_launches = 0;
}

EngineTest::~EngineTest() = default;

void EngineTest::SetUp() {
    if (m_setup.startAtOnce) Start();
}

void EngineTest::TearDown() {
    Stop();
}

void EngineTest::Start() {
    static bool s_started = false;
    // A child forked before any start inherits false, so every Launch may start once.
    if (std::exchange(s_started, true)) {
        throw std::logic_error("the application starts once per process: use ctest or a --gtest_filter for one test");
    }
    engine::Entropy::Replay(s_launches);
    // The backend gets plain files on the same folder, so faults set on m_disk do not strike it.
    app::Host host{
        .assetsFolder = Machine::FindAssetsFolder(),
        .localBackend = m_setup.localBackend,
        .device = m_setup.device,
        .files = m_disk,
        .backendFiles = std::make_shared<PosixFiles>(m_folder.Path(), m_folder.Path() + "/cache"),
        .credentials = std::make_shared<FileCredentials>(*m_disk),
        .clock = std::make_shared<SteppedClock>(m_setup.epochMilliseconds, m_setup.utcOffsetSeconds),
        .network = m_network,
    };
    host.config = app::Host::LoadConfig(host.assetsFolder);
    host.config->Overlay(m_setup.config, "the test's config");
    m_drive = std::make_unique<drive::Drive>(std::move(host), m_setup.size);
}

void EngineTest::Stop() {
    // The application is torn down first, so that lines it logs while closing are checked too.
    m_drive.reset();
    for (const std::string& line : TakeLog(" threw")) ADD_FAILURE() << line;
}

void EngineTest::Launch(const std::function<void()>& body) {
    // Raised before the fork, since a child's change would be lost: successive launches are seeded
    // with 1, 2 and so on.
    ++s_launches;
    RunInChild([&] {
        Start();
        body();
        // The child leaves through _exit without TearDown, so it must stop here itself.
        Stop();
    });
}

drive::Drive& EngineTest::Driver() {
    if (!m_drive) throw std::logic_error("the application has not been started");
    return *m_drive;
}

void EngineTest::Quit() {
    Driver().Quit();
}

void EngineTest::Step(double seconds) {
    Driver().Step(seconds);
}

void EngineTest::StepFrames(int count) {
    Driver().StepFrames(count);
}

bool EngineTest::StepUntil(const std::function<bool()>& condition, double seconds) {
    return Driver().StepUntil(condition, seconds);
}

void EngineTest::PointerDown(engine::Vec2 position) {
    // The driver counts from the top: on a display 960 high, y 115 becomes 845.
    Driver().Down(position.x, engine::Display::Size().y - position.y);
}

void EngineTest::PointerMove(engine::Vec2 position) {
    Driver().Move(position.x, engine::Display::Size().y - position.y);
}

void EngineTest::PointerUp() {
    Driver().Up();
}

void EngineTest::Tap(engine::Vec2 position) {
    PointerDown(position);
    PointerUp();
}

void EngineTest::Pause() {
    Driver().Pause();
}

void EngineTest::Resume() {
    Driver().Resume();
}

void EngineTest::SetReachable(bool reachable) {
    Driver().SetNetwork(reachable);
}

void EngineTest::Shot(const std::string& path) {
    Driver().Shot(path);
}

engine::Colour EngineTest::PixelAt(int x, int y) {
    const engine::Bitmap screen = engine::Rendering::Screenshot();
    // Rows run from 0 to height - 1, so at 960 high the bottom row 0 is row 959 of the bitmap.
    return screen.At(x, screen.height - 1 - y);
}

std::vector<std::string> EngineTest::TakeLog(std::string_view part) {
    return m_log->Take(part);
}

SteppedClock& EngineTest::Clock() {
    return Driver().Clock();
}

}  // namespace test
