#include <fmt/core.h>

#include <map>
#include <stdexcept>

#include "core/game_core/load_game_settings.h"
#include "engine/render/rendering.h"
#include "engine/scene/scene_object.h"
#include "figures.h"
#include "game.h"

namespace bench {
namespace {

constexpr double FRAME_LIMIT = 16.7;
constexpr double HITCH_LIMIT = 50;
constexpr double UPDATE_LIMIT = 0.5;

/// The tutorial, and on to the first parole hearing.
constexpr int OPENING_CASES = 3;
/// By then the office is furnished, the jail is full and the longest rows have come.
constexpr int LATE_CASE = 34;
constexpr int LAST_CASE = 41;
constexpr std::size_t LONGEST_ROW = 8;

enum class Phase { LOADING, START, SKETCHING, ROW, LONGEST, VERDICT, JAIL, PAROLE, AD };
constexpr std::string_view PHASE_NAMES[] = {"loading screen", "start screen",    "sketching",
                                            "shorter rows",   "the longest row", "verdict",
                                            "jail",           "parole",          "ads"};

/// Draws and times every frame, and files it under the phase that it shows.
class FrameLog {
public:
    void Record(drive::Drive& driver) {
        driver.SetFrameRunner([this](app::Application& application) { RunFrame(application); });
    }

    bool HasSeen(Phase phase) const { return m_phases.contains(phase); }

    void Print() const {
        for (const auto& [phase, times] : m_phases) {
            const std::string_view name = PHASE_NAMES[static_cast<int>(phase)];
            Report(fmt::format("{}: 99% of frames", name), Percentile(times.whole, 0.99), FRAME_LIMIT, "ms",
                   fmt::format("{} frames; median {:.1f} ms, {:.1f} on this thread, {:.0f} on all; {:.0f} triangles",
                               times.whole.size(), Median(times.whole), Median(times.onMainThread),
                               Median(times.onAllThreads), Median(times.triangles)));
            Report(fmt::format("{}: slowest frame", name), Percentile(times.whole, 1), HITCH_LIMIT, "ms",
                   fmt::format("at most {:.1f} ms on this thread; the slowest update takes {:.1f}",
                               Percentile(times.onMainThread, 1), Percentile(times.update, 1)));
            Report(fmt::format("{}: median update", name), Median(times.update), UPDATE_LIMIT, "ms");
        }
    }

private:
    struct Times {
        std::vector<double> update;
        std::vector<double> whole;
        std::vector<double> onMainThread;
        std::vector<double> onAllThreads;
        std::vector<double> triangles;
    };

    void RunFrame(app::Application& application) {
        const Stopwatch onAllThreads(Stopwatch::Kind::PROCESS);
        const Stopwatch onMainThread(Stopwatch::Kind::THREAD);
        const Stopwatch wall;
        application.RunFrame(engine::Engine::Draw::NO);
        const double update = wall.Milliseconds();
        DrawAndFinish();
        const double whole = wall.Milliseconds();
        const double thread = onMainThread.Milliseconds();
        const double process = onAllThreads.Milliseconds();

        Times& times = m_phases[PhaseOf(drive::Look::Now())];
        times.update.push_back(update);
        times.whole.push_back(whole);
        times.onMainThread.push_back(thread);
        times.onAllThreads.push_back(process);
        times.triangles.push_back(engine::Rendering::LastFrame().triangles);
    }

    Phase PhaseOf(const drive::Look& look) {
        if (engine::FindComponent<VNGameCore::LoadGame::VNLoadGameSettings>()) return Phase::LOADING;
        if (look.ad) return Phase::AD;
        if (look.screen == "GameScreen") {
            m_hasSketched = m_hasSketched || look.pad;
            if (look.pad || !m_hasSketched) return Phase::SKETCHING;
            return look.suspects.size() >= LONGEST_ROW ? Phase::LONGEST : Phase::ROW;
        }
        m_hasSketched = false;
        if (look.screen == "LevelCompleteScreen") return Phase::VERDICT;
        if (look.screen == "JailScreen") return Phase::JAIL;
        return look.screen == "ParoleWidget" ? Phase::PAROLE : Phase::START;
    }

    std::map<Phase, Times> m_phases;
    bool m_hasSketched = false;
};

}  // namespace

void MeasureFrames(const std::string& folder) {
    FrameLog log;
    Game game(folder);
    // The first frame belongs to the start's figure.
    game.Driver().StepFrames();
    DrawAndFinish();

    log.Record(game.Driver());
    while (game.CasesSolved() < OPENING_CASES) game.PlayCase();
    game.DrawGlimpses();
    while (game.CasesSolved() < LATE_CASE) game.PlayCase();
    log.Record(game.Driver());
    while (!log.HasSeen(Phase::LONGEST) && game.CasesSolved() < LAST_CASE) game.PlayCase();

    log.Print();
    if (!log.HasSeen(Phase::LONGEST) || !log.HasSeen(Phase::PAROLE)) throw std::runtime_error("a phase never came");
}

}  // namespace bench
