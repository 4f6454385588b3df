/*
 * Stage loading is checked here by comparing the names and places of the pieces a SceneHandler
 * strings together. Each test first registers the same seven small scenes and spawns a handler
 * whose JSON picks the loader and its lists. It then loads stages and reads the result back
 * through the handler's singleton. Frames are stepped where a callback or the end of an unload is
 * awaited.
 */
#include "engine/base/random.h"
#include "gameplay_kit/scenes/scene_handler.h"
#include "gameplay_kit/scenes/scene_helper.h"
#include "kit_test.h"

using namespace engine;
using namespace VNGameplay;
using test::IsNear;
using testing::ElementsAre;

namespace {

class StagesTest : public test::EngineTest {
protected:
    /// Every piece is 10 long and has a prop beside its root. "Bend" leaves to the right.
    static SceneHandler& MakeHandler(const std::string& fields) {
        // Prop is listed first, so the object that carries SceneRoot is not the first one in its
        // scene. Bend differs from the others only in its endPointForward.
        for (const std::string name : {"Start", "Joint", "End", "A", "B", "C", "Bend"}) {
            Resources::Add("Scenes/" + name + ".json", R"({"objects": [{"name": "Prop"}, {"name": ")" + name +
                                                           R"(", "components": {"SceneRoot":
                               {"startPosition": [0,0,-2], "endPosition": [0,0,8], "endPointForward": )" +
                                                           (name == "Bend" ? "[2,0,0]" : "[0,0,1]") + "}}}]}");
        }
        // The fields are pasted between the component's braces, so they must be a bare list of
        // JSON members without braces of their own.
        return *test::Spawn(R"({"components": {"SceneHandler": {)" + fields + "}}}").GetComponent<SceneHandler>();
    }

    // Names come in the handler's own order, joined by single spaces, so one string comparison
    // checks both which pieces exist and their sequence. A stage without roots gives an empty
    // string.
    static std::string Pieces(int stage) {
        std::string names;
        for (const SceneRoot* root : SceneHandler::Instance().GetAllRootsForStage(stage)) {
            names += (names.empty() ? "" : " ") + root->Object().Name();
        }
        return names;
    }

    static Vec3 PlaceOf(int stage, std::size_t piece) {
        return SceneHandler::Instance().GetAllRootsForStage(stage).at(piece)->GetTransform().Position();
    }
};

TEST_F(StagesTest, StreamInEndToEndAndOutWithoutTakingEachOthersPieces) {
    SceneHandler& handler = MakeHandler(R"("loader": "multiScene", "sceneStartOffset": [0,0,1], "startScene": "Start",
        "inbetweenScene": "Joint", "finalScene": "End", "multiOverrideList": {"levels": [{"scenes": ["A", "B", "C"]},
        {"scenes": ["A"]}]})");
    int callbacks = 0;
    // The callback must not run inside LoadStage: the count is still 0 after both calls and
    // becomes 1 only once frames have been stepped.
    handler.LoadStage(0, [&] { ++callbacks; }, true);
    handler.LoadStage(1, {}, false);
    EXPECT_EQ(callbacks, 0);
    StepFrames();
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(Pieces(0), "Start A Joint B Joint C End");
    EXPECT_EQ(handler.GetScenarioSize(0), 3);
    EXPECT_TRUE(IsNear(PlaceOf(0, 1), {0, 0, 14}));
    EXPECT_TRUE(IsNear(PlaceOf(1, 0), {0, 0, 81}));

    handler.UnloadStage(0, [&] { ++callbacks; });
    StepFrames();
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(Pieces(1), "Start A End");
    // These two are the Prop and the root of the one copy of A that stage 1 still holds. Stage 0's
    // copy is gone, although both came from the same scene name.
    EXPECT_EQ(Scenes::RootsOf("A").size(), 2);
    EXPECT_FALSE(Scenes::IsLoaded("B"));

    handler.LoadSceneByName(1, "B", {}, false, true);
    EXPECT_TRUE(IsNear(PlaceOf(1, 3), {0, 0, 80}));
    handler.UnloadAll({});
    StepFrames();
    EXPECT_TRUE(FindComponents<SceneRoot>().empty());
    // Props are not scene roots, so this shows that unloading removes whole scenes and not just
    // the objects the handler tracks.
    EXPECT_FALSE(SceneObject::Find("Prop"));
    EXPECT_FALSE(SceneHelper::UnloadScene("A"));
    EXPECT_FALSE(SceneHelper::LoadSceneByName("Nowhere", Scenes::Mode::ADDITIVE));
}

TEST_F(StagesTest, SimpleListLoopsAndTurnsCorners) {
    SceneHandler& handler = MakeHandler(R"("loopedLevelbuffer": 2, "useOrientation": true, "simple": {"levels": [
        {"clientId": "bend", "scene": "Bend"}, {"clientId": "a", "scene": "A"}, {"clientId": "b", "scene": "B"}]})");
    for (int stage = 0; stage < 4; ++stage) handler.LoadStage(stage, {}, false);
    EXPECT_EQ(Pieces(3), "A");
    EXPECT_EQ(handler.GetStageClientId(4), "b");
    // Bend's root is at z 2 and its end at z 10, where the path turns right. The next two pieces
    // take x 0 to 10 and 10 to 20, and the fourth root lies 2 past its start, at x 22. The forward
    // of length 2 gives only a direction.
    EXPECT_TRUE(IsNear(PlaceOf(3, 0), {22, 0, 10}));
}

TEST_F(StagesTest, DifficultyDrawsTheSameScenesForAStageEveryTime) {
    SceneHandler& handler = MakeHandler(R"("loader": "multiSceneDifficultyScale", "inbetweenScene": "Joint",
        "multiOverrideList": {"levels": [{"scenes": ["Start"]}]},
        "multiDifficultyList": {"levels": [{"scenes": ["A", "B"]}, {"scenes": ["C"]}]},
        "difficultyData": {"levels": [{"difficulties": [1]}, {"difficulties": [0, 0, 0, 0, 1]}]})");
    // Everything is unloaded first, so a repeated draw has to choose its pieces anew instead of
    // finding the stage already there.
    const auto draw = [&](int stage) {
        handler.UnloadAll({});
        handler.LoadStage(stage, {}, true);
        return Pieces(stage);
    };
    EXPECT_EQ(draw(0), "Start");
    std::set<std::string> different;
    for (int stage = 1; stage < 6; ++stage) {
        const std::string pieces = draw(stage);
        // Each 0 in the difficulty row draws A or B, and the 1 draws C. Stages 2 to 5 lie past the
        // two rows and still follow the last one. Joint is configured, yet this loader places
        // none.
        EXPECT_THAT(pieces, testing::MatchesRegex("([AB] ){4}C"));
        EXPECT_EQ(draw(stage), pieces);
        different.insert(pieces);
    }
    // Without this, a loader that gave every stage the same pieces would pass the repeat check
    // above.
    EXPECT_GT(different.size(), 1);
}

TEST_F(StagesTest, AutoscaleDrawsOneOfTheEasiestButNeverTheLast) {
    SceneHandler& handler = MakeHandler(R"("loader": "multiSceneDifficultyAutoscale",
        "multiDifficultyList": {"levels": [{"scenes": ["A", "B", "C"]}, {"scenes": ["End"]}]})");
    std::set<std::string> drawn;
    for (int stage = 0; stage < 30; ++stage) {
        handler.LoadStage(stage, {}, false);
        drawn.insert(Pieces(stage));
    }
    // The set is sorted and free of duplicates, so thirty stages shrink to these two. A stage of
    // two pieces would add a string such as "A B" and fail.
    EXPECT_THAT(drawn, ElementsAre("A", "B"));
    EXPECT_EQ(handler.GetScenarioSize(29), 1);
}

}  // namespace
