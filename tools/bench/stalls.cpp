// Single pieces of work that hold up the main thread.
#include <fmt/format.h>

#include <stdexcept>

#include "backend/cache/response_object_handler.h"
#include "backend/server_access.h"
#include "engine/assets/resources.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene_object.h"
#include "figures.h"
#include "game.h"
#include "game/characters/suspect_row.h"
#include "game/levels/level_data.h"
#include "platform/app_config.h"
#include "platform/http_router.h"
#include "platform/service.h"

namespace bench {
namespace {

using namespace engine;

constexpr std::size_t ROW_LENGTH = 8;
// The size of the small answer; the large one has ten times as many.
constexpr int RECORDS = 1000;
constexpr int ANSWER_RUNS = 5;
constexpr int PAUSES = 10;

/// Products that no earlier answer held.
std::string AnswerOf(int records) {
    // Counts on across calls: a first answer of 1,000 records holds p0 to p999, and the next one
    // starts at p1000.
    static int s_nextId = 0;
    std::vector<std::string> hits;
    hits.reserve(static_cast<std::size_t>(records));
    for (int record = 0; record < records; ++record) {
        hits.push_back(fmt::format(
            R"(\"p{0}\":{{\"object_type\":\"product\",\"object_id\":\"p{0}\",\"created_on\":1700000000000,)"
            R"(\"updated_on\":1700000000000,\"name\":\"Product {0}\",\"description\":\"One of very many\"}})",
            s_nextId++));
    }
    // The inner document is a string within the outer one, hence the backslashes before its
    // quotes. Doubled braces are how fmt writes a single one.
    return fmt::format(R"({{"response":"{{\"status\":{{\"code\":200}},\"resources\":{{\"hits\":{{{}}}}}}}"}})",
                       fmt::join(hits, ","));
}

/// What all frames from the request until the answer is dropped cost the main thread, beyond what idle
/// frames would. This is processor time, since a sum over ninety frames would else be mostly the machine's other work.
double TimeAnswer(drive::Drive& driver, int records) {
    // Built before any frame is timed. The route's handler shares the text and moves it out, so it
    // can give this answer only once.
    const auto body = std::make_shared<std::string>(AnswerOf(records));
    dynamic_cast<platform::HttpRouter&>(platform::Service<platform::Http>())
        .Route(fmt::format("{}bench/", platform::AppConfig::LOCAL_BACKEND_URL),
               [body](const auto&) { return platform::HttpResponse{.status = 200, .body = std::move(*body)}; });

    std::vector<double> frames;
    // The runner refers to locals of this function, so it is taken out again below before they are
    // gone.
    driver.SetFrameRunner([&](app::Application& application) {
        const Stopwatch stopwatch(Stopwatch::Kind::THREAD);
        application.RunFrame(Engine::Draw::NO);
        frames.push_back(stopwatch.Milliseconds());
    });
    // Gives each request an action of its own, so that none repeats an earlier one.
    static int s_requests = 0;
    int hits = 0;
    VNCore::Arbor::Server()->AddRequest({.endpoint = "bench", .action = std::to_string(s_requests++)}, "", {},
                                        [&](const auto& response) { hits = response->GetNumHits(); });
    driver.Step(1.5);
    driver.SetFrameRunner({});
    if (hits != records) throw std::runtime_error("the records did not arrive");

    // Most of the frames have nothing to do, so the median stands for an idle one. Frames of 1, 1,
    // 6, 1 and 1 ms give an idle time of 1 and a cost of 5. Frames below the median count
    // negatively, which lets small variations cancel out.
    const double idle = Median(frames);
    double cost = 0;
    for (const double frame : frames) cost += frame - idle;
    return cost;
}

}  // namespace

void MeasureRows(const std::string& folder) {
    Game game(folder);
    game.WaitForScreen("ChooseGenderScreen");
    // Draws the waiting screen before the first row is timed.
    DrawAndFinish();

    std::vector<double> times;
    for (const std::string& path : Resources::List("LevelData")) {
        const auto level = Resources::Require<LevelData>(path);
        // The row counts one more than the two lists hold: 4 males and 3 females make eight and
        // are measured, 3 and 3 are skipped.
        if (level->males.size() + level->females.size() + 1 < ROW_LENGTH) continue;
        SceneObject& parent = SceneObject::Create("Row");
        // Started after the level is loaded but before the prefab is asked for, so what that
        // request costs is part of the row's time.
        const Stopwatch stopwatch;
        GenerateSuspectRow(*level, *Resources::Require<Prefab>("Prefabs/Characters/Suspect"), parent.GetTransform());
        times.push_back(stopwatch.Milliseconds());
        // Each row is removed, and the game steps on, before the next one is timed.
        parent.DestroyNow();
        game.Driver().StepFrames();
    }
    // at() throws if no level had a long enough row. Percentile would give 0 for an empty list,
    // which would pass as met.
    Report("a row of eight, the first of a process", times.at(0), 15, "ms");
    Report("a row of eight, the slowest", Percentile(times, 1), 15, "ms",
           fmt::format("{} rows; median {:.1f} ms", times.size(), Median(times)));
}

void MeasureAnswers(const std::string& folder) {
    Game game(folder);
    // Lets the work of the start die down, which would else fall into the first answer's frames.
    game.Driver().Step(5);
    std::vector<double> small(ANSWER_RUNS);
    std::vector<double> large(ANSWER_RUNS);
    for (double& time : small) time = TimeAnswer(game.Driver(), RECORDS);
    for (double& time : large) time = TimeAnswer(game.Driver(), 10 * RECORDS);

    Report("an answer of 1,000 records, main thread", Median(small), 10, "ms");
    // Cost in proportion to the records would give 10, so 12 leaves a little room: 8 ms and 88 ms
    // make 11, which is met.
    Report("ten times the records", Median(large) / Median(small), 12, "x", fmt::format("{:.1f} ms", Median(large)));
}

void MeasurePause(const std::string& folder) {
    Game game(folder);
    std::vector<double> times;
    std::vector<double> busy;
    while (game.CasesSolved() < PAUSES) {
        game.PlayCase();
        // Beside the wall time this shows how much of a pause is work on this thread; the rest is
        // waiting.
        const Stopwatch onMainThread(Stopwatch::Kind::THREAD);
        const Stopwatch stopwatch;
        game.Driver().Pause();
        busy.push_back(onMainThread.Milliseconds());
        times.push_back(stopwatch.Milliseconds());
        // Outside both timings, and needed before the next case can be played.
        game.Driver().Resume();
    }
    Report(
        "a pause after a case, the slowest", Percentile(times, 1), 20, "ms",
        fmt::format("{} pauses; median {:.1f} ms, {:.1f} on this thread", times.size(), Median(times), Median(busy)));
}

}  // namespace bench
