/*
 * Puts two debugging tools through their paces in the test engine: the dialog that shows failed
 * asserts, and the runner of registered unit tests. The first test queues asserts and answers the
 * dialog button by button. The second steps the frames itself and plays the part of the registered
 * tests, reporting their outcomes through the callback that each is handed.
 */
#include <gmock/gmock.h>

#include "core/debugging/assert_manager.h"
#include "core/debugging/unit_test_runner.h"
#include "core/utils/coroutine_helper.h"
#include "core/utils/json_serializer.h"
#include "drive/drive.h"
#include "engine/base/time.h"
#include "support/engine_test.h"

namespace {

using namespace VNCore;
using namespace VNCore::Debugging;
using drive::Look;
using engine::Time;
using testing::ElementsAre;

using DebuggingTools = test::EngineTest;

TEST_F(DebuggingTools, AssertsShowInTurnWithTimeStoppedUnlessIgnored) {
    // Half speed rather than 1, so that the last check can tell a restored scale from one reset to
    // normal.
    Time::SetScale(0.5f);
    AssertManager asserts;
    for (const char* message : {"empty", "late", "late", "empty"}) asserts.HandleError("BANK", message);

    // Four asserts make three turns: ignoring "late" drops the second "late" that is still queued,
    // while closing "empty" lets the later "empty" show.
    const std::pair<const char*, const char*> turns[] = {{"BANK: empty", "AssertDialog.OnClosePressed"},
                                                         {"BANK: late", "AssertDialog.OnIgnorePressed"},
                                                         {"BANK: empty", "AssertDialog.OnClosePressed"}};
    for (const auto& [message, button] : turns) {
        EXPECT_THAT(Look::Now().texts, ElementsAre("ASSERT", message, "CLOSE", "IGNORE"));
        EXPECT_EQ(Time::Scale(), 0);
        Driver().Press(button);
    }
    asserts.HandleError("BANK", "late");
    EXPECT_FALSE(Look::Now().Shows("ASSERT"));
    EXPECT_EQ(Time::Scale(), 0.5f);
}

TEST_F(DebuggingTools, RunnerTakesEditTestsInOrderWaitsForEachAndSavesTheOutcomes) {
    using enum VNUnitTestAttribute::TestType;
    std::vector<std::string> started;
    VNUnitTestCallback running;
    // Registered out of order on purpose: the run goes by group and then by the last number, so
    // A1, A2, B0, and leaves out the PLAY test.
    for (const VNUnitTestAttribute& test : {VNUnitTestAttribute{EDIT, "B", "third", 0},
                                            {EDIT, "A", "second", 2},
                                            {PLAY, "A", "never", 0},
                                            {EDIT, "A", "first", 1}}) {
        VNUnitTestNodeManager::Register(test, [&, name = test.testName](const VNUnitTestCallback& callback) {
            started.push_back(name);
            running = callback;
            if (name == "second") throw std::runtime_error("broken");
        });
    }

    const VNUnitTestNodeManager runner;
    const auto run = Utils::CoroutineHelper::Run(runner.RunAllMethodsEdit());
    Step(1);
    EXPECT_THAT(started, ElementsAre("first"));
    running.Success();
    StepFrames();
    // Three tests need only two reports, because the throw already ended "second"; `running` is
    // now the callback of "third".
    running.Failed();
    StepFrames();
    EXPECT_THAT(started, ElementsAre("first", "second", "third"));
    EXPECT_FALSE(run.IsRunning());
    EXPECT_EQ(TakeLog("broken").size(), 1);

    VNUnitTestNodeManager::SaveToJson(runner.EditGroups(), "Edit");
    const Value saved = Utils::JsonSerializer::JsonDecode(
        Disk().Read(DataFolder() + "/VNTools/tmp/VornelUnitTestResults_Edit.json").value());
    std::vector<bool> passed;
    for (const auto& [group, reports] : *saved.As<Table>()) {
        for (const Value& report : *reports.As<List>()) passed.push_back(report.As<Table>()->Get("passed") == true);
    }
    EXPECT_THAT(passed, ElementsAre(true, false, false));
}

}  // namespace
