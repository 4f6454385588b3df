#include "drive/drive.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <stdexcept>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/rendering.h"
#include "loudness/wave_file.h"
#include "platform/desktop/machine.h"
#include "platform/desktop/sdl_window.h"
#include "platform/http.h"
#include "platform/http_router.h"
#include "platform/life_cycle.h"
#include "platform/plug_ins/plug_ins.h"
#include "platform/plug_ins/web_page.h"
#include "platform/service.h"
#include "platform/stand_ins/stand_in_url_opener.h"
#include "platform/workers.h"

namespace drive {

using namespace platform;

namespace {

constexpr double FRAME_SECONDS = 1.0 / Drive::FRAMES_PER_SECOND;
constexpr double TRANSFER_PATIENCE_SECONDS = 1;
// A control that moves less than this many pixels in a frame is at rest.
constexpr float RESTING_DISTANCE = 2;

std::int64_t FramesIn(double seconds) {
    return std::llround(seconds * Drive::FRAMES_PER_SECOND);
}

}  // namespace

Drive::Drive(app::Host host, PixelSize size)
    : m_clock(std::make_shared<SteppedClock>(host.clock->EpochMilliseconds(), host.clock->UtcOffsetSeconds())),
      m_window(std::make_shared<OffscreenWindow>(size)),
      m_application(Adapt(std::move(host))) {}

Drive::~Drive() = default;

app::Host Drive::Adapt(app::Host host) const {
    host.clock = m_clock;
    host.window = m_window;
    host.reachability = m_reachability;
    host.urlOpener = std::make_shared<StandInUrlOpener>();
    return host;
}

void Drive::Step(double seconds) {
    StepFrames(FramesIn(seconds));
}

void Drive::StepFrames(std::int64_t count) {
    for (std::int64_t frame = 0; frame < count && !Machine::WasAskedToQuit(); ++frame) {
        // First, because a resume drops the time that passed before it.
        m_application.DeliverNotices();
        LetOtherThreadsFinish();
        m_clock->Advance(FRAME_SECONDS);
        m_frameRunner ? m_frameRunner(m_application) : m_application.RunFrame(engine::Engine::Draw::NO);
        // As though the local backend answered within the frame, whatever the machine's load.
        if (auto* const router = dynamic_cast<HttpRouter*>(FindService<Http>())) router->WaitUntilAnswered();
        if (m_hasLoopback) {
            // Rendered even while nothing records, or the output would stand still while the game goes on.
            const std::vector<float> samples = engine::Audio::Render(FRAME_SECONDS);
            if (m_recording) m_recording->Write(samples);
        }
    }
}

// A prompt answer always arrives in the next frame. While a slow one is awaited, frames keep to real time, and so
// they do while a web page runs, which has a clock of its own.
void Drive::LetOtherThreadsFinish() {
    const WebPlugIn* web = Service<PlugIns>().LoadedWeb();
    if (web && web->HasOpenPages()) std::this_thread::sleep_for(std::chrono::duration<double>(FRAME_SECONDS));
    Workers::WaitUntilIdle(m_waitsForTheWarmUp ? "" : engine::Rendering::WARM_UP_ASIDE);
    // The game's window keeps to 60 frames a second, so a warm-up aside takes as many frames there as it takes here.
    if (!m_waitsForTheWarmUp && engine::Rendering::IsWarmingUp()) {
        std::this_thread::sleep_until(m_lastPacedFrame + std::chrono::duration<double>(FRAME_SECONDS));
    }
    m_lastPacedFrame = std::chrono::steady_clock::now();
    m_transfersAreSlow = !Service<Http>().WaitUntilIdle(m_transfersAreSlow ? FRAME_SECONDS : TRANSFER_PATIENCE_SECONDS);
}

bool Drive::StepUntil(const std::function<bool()>& condition, double seconds) {
    for (std::int64_t framesLeft = FramesIn(seconds); !condition(); --framesLeft) {
        if (framesLeft <= 0) return false;
        StepFrames();
    }
    return true;
}

void Drive::Touch(PointerEvent::Kind kind, float x, float y) {
    if (m_application.IsPaused()) throw std::runtime_error("the game is paused");
    m_window->PushPointerEvent({kind, x, static_cast<float>(m_window->Size().height) - y});
    StepFrames();
}

void Drive::Down(float x, float y) {
    if (m_window->IsPointerDown()) throw std::runtime_error("the finger is down already");
    Touch(PointerEvent::Kind::DOWN, x, y);
}

void Drive::Move(float x, float y) {
    Touch(PointerEvent::Kind::MOVE, x, y);
}

void Drive::Up() {
    m_window->LiftPointer();
    StepFrames();
}

void Drive::Tap(float x, float y) {
    Down(x, y);
    Up();
}

bool Drive::TryPress(std::string_view action, double seconds) {
    std::optional<Look::Control> seen;
    const auto isAtRest = [&] {
        const Look look = Look::Now();
        const Look::Control* control = look.FindControl(action);
        const bool atRest =
            control && seen && std::hypot(control->x - seen->x, control->y - seen->y) < RESTING_DISTANCE;
        seen = control ? std::optional(*control) : std::nullopt;
        return atRest;
    };
    if (!StepUntil(isAtRest, seconds) || !seen) return false;
    Tap(seen->x, seen->y);
    return true;
}

void Drive::Press(std::string_view action, double seconds) {
    if (TryPress(action, seconds)) return;
    std::string others;
    for (const Look::Control& control : Look::Now().controls) others += " " + control.action;
    throw std::runtime_error(fmt::format("{} cannot be pressed; within reach are:{}", action, others));
}

void Drive::SetFocused(bool focused) {
    if (!focused) m_window->LiftPointer();
    Service<LifeCycle>().SetFocused(focused);
    m_application.DeliverNotices();
}

void Drive::RecordSound(const std::string& path) {
    if (path.empty()) {
        m_recording.reset();
        return;
    }
    auto recording = std::make_unique<loudness::WaveWriter>(path, 2, engine::AudioClip::SAMPLE_RATE);
    if (!m_hasLoopback) {
        if (!engine::Audio::Open(engine::Audio::Output::STEREO_LOOPBACK))
            throw std::runtime_error("there is no loopback output");
        m_hasLoopback = true;
    }
    m_recording = std::move(recording);
}

void Drive::Shot(const std::string& path) {
    if (!engine::Rendering::Screenshot().SavePng(path)) throw std::runtime_error("cannot write " + path);
}

}  // namespace drive
