/*
 * Checks how the game behaves at its edges: the notices and saving around a pause or quit, the
 * time that quitting may take, and the text commands that drive it. Tests on Runs start the game
 * themselves with Launch, in a child process whose failures have to reach the parent. Tests on
 * Commands work on a game that is already up, pass lines to drive::Execute and compare the JSON
 * answers. Two small components stand in for game code that listens for notices or button presses.
 */
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include <chrono>
#include <csignal>

#include "drive/commands.h"
#include "drive/drive.h"
#include "engine/assets/resources.h"
#include "engine/base/contain.h"
#include "engine/base/time.h"
#include "engine/scene/describe.h"
#include "platform/preferences.h"
#include "platform/stand_ins/call_log.h"
#include "platform/url_opener.h"
#include "support/child_process.h"
#include "support/engine_test.h"

using namespace engine;
using namespace testing;
using platform::Preferences;
using platform::Service;

namespace {

/// Writes all that it is told into a preference, which only a flush after the last notice can save whole.
class Diarist : public Component {
public:
    static void Describe(TypeBuilder<Diarist>& type) { type.Action("Pressed", &Diarist::Pressed); }
    static std::string Diary() { return Service<Preferences>().GetString("diary"); }

private:
    // Keeps nothing in memory: each word is appended to what the preference holds, so the order of
    // words is the order of notices.
    static void Note(const std::string& word) { Service<Preferences>().SetString("diary", Diary() + word + " "); }

    void Pressed() { Note("pressed"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { Note("quit"); }
};

PARADE_COMPONENT(Diarist);

class Runs : public test::EngineTest {
protected:
    // The game has to start inside the child that Launch creates, so the fixture must not start
    // one here.
    Runs() { m_setup.startAtOnce = false; }
};

class Commands : public test::EngineTest {
protected:
    std::string Run(std::string_view line) { return drive::Execute(Driver(), line); }
};

constexpr const char* OK = R"({"ok":true})";

TEST_F(Runs, NoticesComeInOrderAndThePreferencesAreFlushedLast) {
    Launch([&] {
        SceneObject::Create("Diarist").AddComponent<Diarist>();
        StepFrames();
        // Opening a URL sends the game to the background, which gives the first pause. The last
        // pause and the quit come from the end of the launch itself.
        platform::OpenUrl("https://a.example/");
        StepFrames();
        Resume();
        EXPECT_FALSE(Service<platform::Window>().HasGraphics());
    });
    // A second launch can only read what reached the disk, so seeing "quit" proves that the flush
    // came after the last notice.
    Launch([] { EXPECT_EQ(Diarist::Diary(), "pause resume pause quit "); });
}

/// Waits for its uploads when it hears of the quit, as the backend's queue does.
class Uploader : public Component {
    void OnApplicationQuit() override { Service<platform::Http>().WaitUntilIdle(1.5); }
};

PARADE_COMPONENT(Uploader);

// A backend that never answers once held the exit twice as long as it may take.
TEST_F(Runs, QuittingKeepsToItsTimeWhateverWaitsForTheBackend) {
    Launch([&] {
        // Stalled before the request goes out, so the upload can't finish and the uploader waits
        // its full 1.5 seconds.
        Network().Stall();
        SceneObject::Create("Uploader").AddComponent<Uploader>();
        Service<platform::Http>().Send({.url = "https://stalled.test/"});
        StepFrames();
        const auto start = std::chrono::steady_clock::now();
        Quit();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        // The lower bound shows that the wait took place. The upper one leaves 0.4 seconds for the
        // rest of the exit, well below the 3 seconds of a wait done twice.
        EXPECT_GT(took.count(), 1.4);
        EXPECT_LT(took.count(), 1.9);
    });
}

TEST_F(Runs, AChildsFailureOrCrashFailsTheTest) {
    // The macro passes only if the statement inside fails in the expected way. SIGKILL can't be
    // caught, so the child has no chance to report anything itself and the parent has to notice.
    EXPECT_NONFATAL_FAILURE(test::RunInChild([] { std::raise(SIGKILL); }), "signal");
    EXPECT_NONFATAL_FAILURE(test::RunInChild([] { ADD_FAILURE() << "on purpose"; }), "the child failed");
    EXPECT_NONFATAL_FAILURE(Launch([] { Contain("a test", [] { throw std::runtime_error("on purpose"); }); }),
                            "the child failed");
}

TEST_F(Commands, APausedGameRunsNoFramesAndItsPauseIsNoLongFrame) {
    EXPECT_EQ(Run("step 1"), OK);
    EXPECT_EQ(Run("pause"), OK);
    EXPECT_EQ(Run("step 10"), OK);
    EXPECT_EQ(Run("down 1 1"), R"({"ok":false,"error":"the game is paused"})");
    EXPECT_EQ(Run("clock 500"), OK);
    // Only the first step ran frames, 60 for one second. The clock still moved on during the
    // pause: 1,000 + 10,000 + 500 gives 11,500 milliseconds.
    EXPECT_EQ(Time::FrameCount(), 60);
    EXPECT_EQ(Clock().EpochMilliseconds(), LAUNCH_EPOCH + 11'500);

    EXPECT_EQ(Run("resume"), OK);
    StepFrames();
    // The first frame after the pause is an ordinary one and does not see the 10.5 seconds that
    // went by.
    EXPECT_NEAR(Time::Delta(), 1.0 / 60, 1e-5);
}

TEST_F(Commands, ABadLineIsAnsweredAndChangesNothing) {
    // Covers unknown commands, missing and surplus arguments, and numbers that are negative, not
    // finite or far too large. A byte that is not valid UTF-8 must get an answer as well.
    for (const char* line : {"",           "dance",         "step",      "step x",
                             "step -1",    "step nan",      "step 1e99", "step 1 2",
                             "down 1",     "down 1 inf",    "look here", "network maybe",
                             "clock -1",   "clock 1e18",    "shot",      "shot /nowhere/a.png",
                             "\xFF\"",     "tap 1",         "press",     "press a b",
                             "open maybe", "choose nobody", "act now",   "play on"}) {
        EXPECT_THAT(Run(line), StartsWith(R"({"ok":false,"error":")")) << line;
    }
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_EQ(Clock().EpochMilliseconds(), LAUNCH_EPOCH);
}

TEST_F(Commands, CallsAreReportedOnce) {
    // Clears away whatever was logged during the start, as asking for the calls also empties the
    // list.
    Run("calls");
    platform::CallLog::Record("Sdk", "Log", {{"name", "a"}, {"count", 2}, {"on", true}});
    EXPECT_EQ(Run("calls"),
              R"({"ok":true,"calls":[{"service":"Sdk","call":"Log","args":{"count":2,"name":"a","on":true}}]})");
    EXPECT_EQ(Run("calls"), R"({"ok":true,"calls":[]})");
}

TEST_F(Commands, AControlIsPressedWhereLookSaysItIs) {
    // The button covers the left half and the top quarter, since anchors count from the bottom.
    // Its middle is a quarter across and an eighth down, which look gives as 135 and 120 from the
    // top left, so the screen is 540 by 960.
    Resources::Add("Prefabs/Page.json", R"({
        "rect": {}, "components": {"Canvas": {}, "Diarist": {}},
        "children": [{
            "name": "Button", "rect": {"anchor": [0, 0.75, 0.5, 1]},
            "components": {"Button": {"onClick": "Diarist.Pressed"}, "Text": {"text": "Go"}}
        }]})");
    Resources::Require<Prefab>("Prefabs/Page")->Instantiate();
    StepFrames();

    EXPECT_EQ(Run("look"), R"({"ok":true,"screen":null,"popups":[],"texts":["Go"],)"
                           R"("controls":[{"action":"Diarist.Pressed","text":"Go","x":135,"y":120}],)"
                           R"("pad":null,"suspects":[],"ad":false})");
    // The first press lands at 840, the same point mirrored top to bottom, and must do nothing.
    // The second slips by a pixel and still counts, and the carriage return after "up" is ignored.
    for (const char* line : {"down 135 840", "up", "down 135 120", "move 136 121", "up\r"}) EXPECT_EQ(Run(line), OK);
    EXPECT_EQ(Diarist::Diary(), "pressed ");
    EXPECT_EQ(Run("tap 135 120"), OK);
    EXPECT_EQ(Run("press Diarist.Pressed"), OK);
    EXPECT_EQ(Diarist::Diary(), "pressed pressed pressed ");

    Driver().Press("Diarist.Pressed");
    EXPECT_EQ(Diarist::Diary(), "pressed pressed pressed pressed ");
    EXPECT_THAT([&] { Driver().Press("Diarist.Missing", 0.1); },
                ThrowsMessage<std::runtime_error>(HasSubstr("within reach are: Diarist.Pressed")));

    // The space in the name shows that shot takes the rest of the line as its path.
    const std::string picture = DataFolder() + "/a shot.png";
    EXPECT_EQ(Run("shot " + picture), OK);
    EXPECT_THAT(Disk().Read(picture), Optional(StartsWith("\x89PNG")));
}

}  // namespace
