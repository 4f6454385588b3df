/*
 * Plays a career from the first frame to the late cases, times the frames on the way and prints
 * the figures of each phase. FrameLog puts itself into the driver as its frame runner, splits a
 * frame into update and draw, and files the times under the phase that the screen shows
 * afterwards. The middle of the career runs with another frame runner, which records nothing, so
 * the log has to be put back before the late cases. The figures are printed once play is over.
 */
#include <fmt/core.h>
#include <sys/resource.h>

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>

#include "core/game_core/load_game_settings.h"
#include "engine/base/frame_costs.h"
#include "engine/render/rendering.h"
#include "engine/scene/scene_object.h"
#include "figures.h"
#include "game.h"
#include "platform/service.h"
#include "platform/window.h"

namespace bench {
namespace {

constexpr double FRAME_LIMIT = 16.7;
constexpr double HITCH_LIMIT = 50;
constexpr double UPDATE_LIMIT = 0.5;

/// The tutorial, and on to the first parole hearing.
constexpr int OPENING_CASES = 3;
/// By then the office is furnished, the jail is full and the longest rows have come.
constexpr int LATE_CASE = 34;
// Ends the search for the longest row, so that a career without one fails instead of going on.
constexpr int LAST_CASE = 41;
constexpr std::size_t LONGEST_ROW = 8;

// The values index PHASE_NAMES, and their order is the order in which the phases are printed.
enum class Phase { FIRST, LOADING, START, SKETCHING, ROW, LONGEST, VERDICT, JAIL, PAROLE, AD };
constexpr std::string_view PHASE_NAMES[] = {
    "first frame",     "loading screen", "start screen", "sketching", "shorter rows",
    "the longest row", "verdict",        "jail",         "parole",    "ads"};
/// Frames over the hitch limit that are listed one by one, slowest first.
constexpr std::size_t LISTED_HITCHES = 12;

/// What made the update wait without working: pages read back from a file, and sleeps on a lock or a file.
struct Waits {
    long pageReads = 0;
    long sleeps = 0;

    // The counters run from the thread's start, so a single reading says nothing; only the
    // difference of two does.
    static Waits Now() {
        rusage usage{};
        getrusage(RUSAGE_THREAD, &usage);
        return {usage.ru_majflt, usage.ru_nvcsw};
    }
    Waits operator-(const Waits& earlier) const { return {pageReads - earlier.pageReads, sleeps - earlier.sleeps}; }
};

/// One frame's time, and where it went.
struct Frame {
    Phase phase = Phase::FIRST;
    int number = 0;
    double update = 0;
    double whole = 0;
    double onMainThread = 0;
    engine::FrameCosts::Totals costs;
    Waits waits;

    // This includes the wait until the picture is complete, since the whole time is read after
    // that.
    double Draw() const { return whole - update; }

    /// "update 3.1, draw 40.2, this thread 38.0; 2 compile 30.5; 1 upload 2.0".
    std::string Breakdown() const {
        std::string text = fmt::format("update {:.1f}, draw {:.1f}, this thread {:.1f}", update, Draw(), onMainThread);
        for (std::size_t kind = 0; kind < engine::FrameCosts::NAMES.size(); ++kind) {
            if (costs.counts[kind] == 0) continue;
            text += fmt::format("; {} {} {:.1f}", costs.counts[kind], engine::FrameCosts::NAMES[kind],
                                costs.milliseconds[kind]);
        }
        if (waits.pageReads > 0) text += fmt::format("; the update read {} pages back", waits.pageReads);
        if (waits.sleeps > 0) text += fmt::format("; the update slept {} times", waits.sleeps);
        return text;
    }
};

/// Draws and times every frame, and files it under the phase that it shows.
class FrameLog {
public:
    // The runner keeps a pointer to this log, so the log has to outlive the driver's use of it.
    void Record(drive::Drive& driver) {
        driver.SetFrameRunner([this](app::Application& application) { RunFrame(application); });
    }

    /// The frame that starts the game, which is also part of the start's figure.
    void RecordFirst(drive::Drive& driver) {
        // The game's own window opens its graphics before the first frame, the off-screen one only at the first draw.
        platform::Service<platform::Window>().RequireGraphics();
        // While this is set, it overrides what the screen shows. It is cleared after the first
        // frame, and from then on PhaseOf decides.
        m_phase = Phase::FIRST;
        driver.SetFrameRunner([this](app::Application& application) { RunFrame(application); });
        driver.StepFrames();
        m_phase.reset();
    }

    bool HasSeen(Phase phase) const { return m_phases.contains(phase); }

    void Print() const {
        std::vector<Frame> hitches;
        for (const auto& [phase, times] : m_phases) {
            const std::string_view name = PHASE_NAMES[static_cast<int>(phase)];
            // With fewer than 100 frames this is the slowest one: 0.99 of 50 is 49.5, which rounds
            // up to rank 50.
            Report(fmt::format("{}: 99% of frames", name), Percentile(times.whole, 0.99), FRAME_LIMIT, "ms",
                   fmt::format("{} frames; median {:.1f} ms, {:.1f} on this thread, {:.0f} on all; {:.0f} triangles",
                               times.whole.size(), Median(times.whole), Median(times.onMainThread),
                               Median(times.onAllThreads), Median(times.triangles)));
            Report(fmt::format("{}: slowest frame", name), times.slowest.whole, HITCH_LIMIT, "ms",
                   fmt::format("frame {}: {}", times.slowest.number, times.slowest.Breakdown()));
            // These are the maxima of each measure on its own, so they may come from other frames
            // than the slowest one above.
            Report(fmt::format("{}: slowest on this thread", name), Percentile(times.onMainThread, 1), HITCH_LIMIT,
                   "ms", fmt::format("the slowest update takes {:.1f}", Percentile(times.update, 1)));
            Report(fmt::format("{}: median update", name), Median(times.update), UPDATE_LIMIT, "ms");
            hitches.insert(hitches.end(), times.hitches.begin(), times.hitches.end());
        }
        // On a busy machine most frames over the limit wait for a processor; those that work longest come first.
        std::ranges::sort(hitches, std::greater{}, &Frame::onMainThread);
        fmt::print("{} frames over {:.0f} ms{}\n", hitches.size(), HITCH_LIMIT,
                   hitches.empty() ? "" : ", the longest on this thread first:");
        // Cut only after sorting and after the full count is printed, so the longest remain and
        // the count stays true.
        if (hitches.size() > LISTED_HITCHES) hitches.resize(LISTED_HITCHES);
        for (const Frame& frame : hitches) {
            fmt::print("  {:.1f} ms, {} frame {}: {}\n", frame.whole, PHASE_NAMES[static_cast<int>(frame.phase)],
                       frame.number, frame.Breakdown());
        }
        std::fflush(stdout);
    }

private:
    struct Times {
        std::vector<double> update;
        std::vector<double> whole;
        std::vector<double> onMainThread;
        std::vector<double> onAllThreads;
        std::vector<double> triangles;
        Frame slowest;
        std::vector<Frame> hitches;
    };

    void RunFrame(app::Application& application) {
        // The result is dropped: this call leaves the one after the frame with the costs of this
        // frame alone.
        engine::FrameCosts::Take();
        const Waits waitsBefore = Waits::Now();
        const Stopwatch onAllThreads(Stopwatch::Kind::PROCESS);
        const Stopwatch onMainThread(Stopwatch::Kind::THREAD);
        // Started last and read first, so that reading the other two clocks does not count towards
        // the wall time.
        const Stopwatch wall;
        application.RunFrame(engine::Engine::Draw::NO);
        const double update = wall.Milliseconds();
        // Taken before the draw, whose own waits would else be blamed on the update.
        const Waits inUpdate = Waits::Now() - waitsBefore;
        DrawAndFinish();
        const double whole = wall.Milliseconds();
        const double thread = onMainThread.Milliseconds();
        const double process = onAllThreads.Milliseconds();

        // Looked up after all clocks are read, so the look costs the frame nothing. A frame that
        // brings up a new screen counts towards that screen.
        const Phase phase = m_phase.value_or(PhaseOf(drive::Look::Now()));
        Times& times = m_phases[phase];
        const Frame frame{
            phase,   static_cast<int>(times.whole.size()) + 1, update, whole, thread, engine::FrameCosts::Take(),
            inUpdate};
        times.update.push_back(update);
        times.whole.push_back(whole);
        times.onMainThread.push_back(thread);
        times.onAllThreads.push_back(process);
        times.triangles.push_back(engine::Rendering::LastFrame().triangles);
        // On a tie the later frame wins. The first frame of a phase thus always replaces the empty
        // one that the phase begins with.
        if (whole >= times.slowest.whole) times.slowest = frame;
        if (whole > HITCH_LIMIT) times.hitches.push_back(frame);
    }

    // The order of the tests matters: loading hides whatever else is there, and an ad hides the
    // screen beneath it. On the game screen, frames before the pad first shows count as sketching
    // too. Once it has shown and gone, five suspects make a shorter row and eight the longest.
    Phase PhaseOf(const drive::Look& look) {
        if (engine::FindComponent<VNGameCore::LoadGame::VNLoadGameSettings>()) return Phase::LOADING;
        if (look.ad) return Phase::AD;
        if (look.screen == "GameScreen") {
            m_hasSketched = m_hasSketched || look.pad;
            if (look.pad || !m_hasSketched) return Phase::SKETCHING;
            return look.suspects.size() >= LONGEST_ROW ? Phase::LONGEST : Phase::ROW;
        }
        // Any other screen ends the case, so the next one begins with sketching again. Loading and
        // ads return earlier and leave the flag as it was.
        m_hasSketched = false;
        if (look.screen == "LevelCompleteScreen") return Phase::VERDICT;
        if (look.screen == "JailScreen") return Phase::JAIL;
        return look.screen == "ParoleWidget" ? Phase::PAROLE : Phase::START;
    }

    std::map<Phase, Times> m_phases;
    std::optional<Phase> m_phase;
    bool m_hasSketched = false;
};

}  // namespace

void MeasureFrames(const std::string& folder) {
    // Switched on before the game is made, so that the costs of its start are counted as well.
    engine::FrameCosts::SetCounting(true);
    // Made before the game and so destroyed after it, because the game's driver holds a runner
    // that points here.
    FrameLog log;
    Game game(folder);
    log.RecordFirst(game.Driver());
    log.Record(game.Driver());
    while (game.CasesSolved() < OPENING_CASES) game.PlayCase();
    // This replaces the log's runner, so the cases up to the late one fill the caches without
    // being timed.
    game.DrawGlimpses();
    while (game.CasesSolved() < LATE_CASE) game.PlayCase();
    // Puts the recording runner back.
    log.Record(game.Driver());
    while (!log.HasSeen(Phase::LONGEST) && game.CasesSolved() < LAST_CASE) game.PlayCase();

    log.Print();
    // Checked after printing, so that the figures gathered so far are not lost when a phase is
    // missing.
    if (!log.HasSeen(Phase::LONGEST) || !log.HasSeen(Phase::PAROLE)) throw std::runtime_error("a phase never came");
}

}  // namespace bench
