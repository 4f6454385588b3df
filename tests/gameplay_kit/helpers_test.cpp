/*
 * Checks the small helpers that game code builds on: angles and colours, lists and level loops,
 * the state machine, pools, saved indexes and preferences, spawn checks, ranking and trigger
 * relays. The pure functions are compared with tables of worked values and need no engine. The
 * others run on HelpersTest, spawn objects from JSON and advance frames or time by hand, because
 * much of their effect shows only at a later update.
 */
#include <gmock/gmock.h>

#include <numbers>

#include "engine/base/time.h"
#include "engine/scene/describe.h"
#include "gameplay_kit/components/small_components.h"
#include "gameplay_kit/helpers/accessor.h"
#include "gameplay_kit/helpers/collision_helper.h"
#include "gameplay_kit/helpers/math_helper.h"
#include "gameplay_kit/helpers/player_prefs_extension.h"
#include "gameplay_kit/helpers/pool.h"
#include "gameplay_kit/helpers/state_machine.h"
#include "gameplay_kit/helpers/transform_extensions.h"
#include "gameplay_kit/ranking/ranking.h"
#include "gameplay_kit/scenes/scene_lists.h"
#include "support/engine_test.h"
#include "support/scene_building.h"

using namespace engine;
using namespace VNGameplay;
using test::IsNear;
using test::Spawn;
using testing::ElementsAre;

namespace {

using HelpersTest = test::EngineTest;

TEST(MathHelperTest, AnglesAndRanges) {
    using namespace MathHelper;
    // Mapping 15 from 0..10 to 100..200 gives 250, or 200 when clamped. Normalised angles lie from
    // 0 up to but not including 360; a tiny negative one would round to 360 in float and must give
    // 0. ClampAngle treats 350 as -10, which is within -30..30, and returns it unchanged, while
    // 300 is -60 and ends at -30, written as 330.
    const std::vector<std::pair<float, float>> results = {
        {MapFloatUnclamped(15, 0, 10, 100, 200), 250},
        {MapFloatClamped(15, 0, 10, 100, 200), 200},
        {Remap(-5, 0, 10, 100, 200), 50},
        {KeyInterpolate(1, 2, 8, 10, 20), 10},
        {KeyInterpolate(5, 2, 8, 10, 20), 15},
        {AngleBetween({0, 0}, {0, -1}), -90},
        {AngleBetween({0, 0}, {-1, 0}), 180},
        {NormalizeAngle(-90), 270},
        {NormalizeAngle(720), 0},
        {NormalizeAngle(-1e-10f), 0},
        {ClampAngle(350, -30, 30), 350},
        {ClampAngle(300, -30, 30), 330},
        {ClampAngle(100, -30, 30), 30},
        {ToEuler(RoundRotation2D(FromEuler({0, 0, 30}), 90)).z, 0},
        {ToEuler(RoundRotation2D(FromEuler({0, 0, 50}), 90)).z, 90},
    };
    // The row number is printed on failure, since the table holds no names.
    for (std::size_t row = 0; row < results.size(); ++row)
        EXPECT_NEAR(results[row].first, results[row].second, 1e-3) << row;
    EXPECT_EQ(LongPower(3, 5), 243);
    // Overflow wraps as in 64 bits: 2 to the 63rd lands on the smallest value, and one more
    // doubling leaves 0.
    EXPECT_EQ(LongPower(2, 63), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(LongPower(2, 64), 0);
}

TEST(MathHelperTest, VectorsAndColours) {
    using namespace MathHelper;
    constexpr float QUARTER = std::numbers::pi_v<float> / 2;
    const std::vector<Vec3> points{{0, 3, 0}, {2, 0, 0}, {0, 0, 2}};
    // RotateDirectionByAngle takes degrees, while RotateByAngle and MoveInCircle are given a
    // quarter turn in radians. (3, 4, 0) has length 5, so a limit of 2.5 halves it. MoveInCircle
    // drops the centre's depth of 9. Two points lie at distance 2 from the origin, and GetClosest
    // keeps the first.
    const std::vector<std::pair<Vec3, Vec3>> results = {
        {LimitMagnitude({3, 4, 0}, 5), {3, 4, 0}},    {LimitMagnitude({3, 4, 0}, 2.5f), {1.5f, 2, 0}},
        {RotateDirectionByAngle(RIGHT, 90), UP},      {LookAt2D(Vec3(0), RIGHT) * UP, -RIGHT},
        {RotateByAngle({5, 7, 0}, QUARTER), FORWARD}, {MoveInCircle({1, 1, 9}, 2, QUARTER, 0), {1, 3, 0}},
        {GetClosest(Vec3(0), points), {2, 0, 0}},
    };
    for (std::size_t row = 0; row < results.size(); ++row)
        EXPECT_TRUE(IsNear(results[row].first, results[row].second)) << row;

    // Short forms double each digit, and a missing alpha means opaque. Text of another length or
    // with a digit that is not hexadecimal gives white.
    const std::vector<std::pair<std::string, std::string>> colours = {
        {"f80", "FF8800FF"},   {"f808", "FF880088"},   {"1f2A44", "1F2A44FF"}, {"1F2A4480", "1F2A4480"},
        {"12345", "FFFFFFFF"}, {"00zz00", "FFFFFFFF"}, {"", "FFFFFFFF"}};
    for (const auto& [text, expected] : colours) EXPECT_EQ(ColorToHex(HexToColor(text)), expected);

    for (int draw = 0; draw < 100; ++draw) {
        const Colour colour = MakeRandomColour();
        // The list form of minmax returns values, not references, so both names stay valid after
        // this line. The largest channel is the brightness, kept within 0.8 to 1, and 1 - least /
        // value is the saturation, within 0.5 to 0.8.
        const auto [least, value] = std::minmax({colour.r, colour.g, colour.b});
        EXPECT_NEAR(value, 0.9, 0.101);
        EXPECT_NEAR(1 - least / value, 0.65, 0.151);
    }
}

TEST(ListExtensionsTest, ShuffleDrawsOnceForEachPlaceFromTheBack) {
    // A second generator with the same seed replays the draws the shuffle has to make, so both the
    // order and the number of draws are fixed. Changing either would change the results of seeded
    // games.
    Generator twin(7);
    std::vector<int> expected{1, 2, 3, 4, 5};
    // The upper bound is exclusive, so place + 1 lets an item stay where it is. Five items take
    // four draws.
    for (int place = 4; place > 0; --place) std::swap(expected.at(place), expected.at(twin.Range(0, place + 1)));

    Random::InitState(7);
    std::vector<int> list{1, 2, 3, 4, 5};
    std::vector<int> single{1};
    ListExtensions::Shuffle(list);
    ListExtensions::Shuffle(single);
    EXPECT_FALSE(ListExtensions::GetRandom(std::vector<int>{}));
    EXPECT_FALSE(ListExtensions::LastItem(std::vector<int>{}));
    EXPECT_EQ(list, expected);
    // Equal generators show that the single item and the two empty lists used up no draw.
    EXPECT_EQ(Random::Shared(), twin);
}

TEST(MultiSceneListTest, PlayLoopsOverTheLastLevelsOfTheList) {
    const std::vector<std::array<int, 3>> stageBufferLevel = {{9, 3, 9},  {10, 3, 7}, {12, 3, 9},
                                                              {13, 3, 7}, {15, 0, 9}, {12, 50, 2}};
    // With ten levels and a buffer of 3, stages from 10 on repeat levels 7, 8 and 9: 10 gives 7,
    // 12 gives 9 and 13 gives 7 again. A buffer of 0 repeats the last level, and one of 50 is held
    // to the whole list, so stage 12 gives 2.
    for (const auto& [stage, buffer, level] : stageBufferLevel) EXPECT_EQ(LoopedLevel(stage, 10, buffer), level);

    const auto list = Read<MultiSceneListData>(
        Data::Parse(R"({"levels": [{"clientId": "a"}, {"clientId": "b", "scenes": ["Hall"]}]})", "test"));
    // Stage 5 is past the two levels, and a buffer of 1 stays on the last one.
    EXPECT_EQ(list.GetScenes(5, 1).front().GetName(), "Hall");
    EXPECT_THROW(MultiSceneListData().GetClientId(0, 1), std::out_of_range);
}

TEST_F(HelpersTest, StateMachineSwitchesAtItsNextUpdate) {
    enum class Mood { CALM, CROSS, ASLEEP, COUNT };
    // COUNT gives the number of states and is not a state itself. ASLEEP gets no actions, yet it
    // can be entered.
    StateMachine machine(Mood::COUNT);
    std::string trace;
    const auto note = [&](const char* text) { return [&trace, text] { trace += text; }; };
    machine.RegisterState(Mood::CALM, note("<calm "), note("calm "), [&] {
        trace += "calm> ";
        // A request made while a state is being left must neither replace the switch under way nor
        // be lost; the next update carries it out.
        machine.SetState(Mood::ASLEEP);
    });
    machine.RegisterState(Mood::CROSS, note("<cross "), note("cross "));
    StepFrames();

    // No state has been asked for yet, so this update runs no action.
    machine.Update();
    machine.SetState(Mood::CROSS);
    // Only the last request before an update counts, so CROSS is not entered here.
    machine.SetState(Mood::CALM);
    machine.Update();
    machine.Update();
    // The update that enters a state also runs it, with its time at 0. The second one adds a
    // single frame.
    EXPECT_NEAR(machine.GetStateTime(), 1.0 / 60, 1e-4);
    machine.SetState(Mood::CROSS);
    machine.Update();
    // The fourth update leaves CALM, enters CROSS and runs it, all in one call.
    EXPECT_EQ(trace, "<calm calm calm calm> <cross cross ");
    EXPECT_EQ(machine.GetStateTime(), 0);

    machine.Update();
    EXPECT_TRUE(machine.IsState(Mood::ASLEEP));
    // 1 is the index of CROSS, the state left last.
    EXPECT_EQ(machine.GetLastState(), 1);
    EXPECT_THROW(machine.SetState(Mood::COUNT), std::out_of_range);
}

TEST_F(HelpersTest, LayersAndChildrenRespectWhatIsSwitchedOff) {
    using namespace TransformExtensions;
    SceneObject& root =
        Spawn(R"({"children": [{"name": "On", "children": [{"name": "Deep"}]}, {"name": "Off", "active": false}]})");
    const auto layers = [&] {
        std::vector<int> found;
        for (const char* path : {"On", "On/Deep", "Off"})
            found.push_back(root.GetTransform().Find(path)->Object().GetLayer().index);
        return found;
    };
    // The third argument lets inactive objects in, and the fourth goes down to the children.
    // Without the fourth only the root changes; without the third, Off keeps its layer.
    SetLayer(root, "UI", true, false);
    EXPECT_EQ(root.GetLayer().index, 1);
    EXPECT_THAT(layers(), ElementsAre(0, 0, 0));
    SetLayer(root, "UI", false, true);
    EXPECT_THAT(layers(), ElementsAre(1, 1, 0));
    SetLayer(root, Layer{2}, true, true);
    EXPECT_THAT(layers(), ElementsAre(2, 2, 2));

    // The false leaves out inactive children, so only On is counted. Deep is not a direct child.
    EXPECT_EQ(GetFirstLevelChildren(root.GetTransform(), false).size(), 1u);
    DisableAllChildren(root.GetTransform());
    EXPECT_TRUE(GetFirstLevelChildren(root.GetTransform(), false).empty());
    DestroyAllChildren(root.GetTransform());
    // The count is read after the frames have passed, when the destroyed children have gone.
    StepFrames();
    EXPECT_EQ(root.GetTransform().ChildCount(), 0);
}

TEST_F(HelpersTest, PoolReusesItsCopiesAndGrowsOnlyWhenDynamic) {
    const auto prefab = test::PrefabOf(R"({"name": "Shot", "components": {"BoxCollider": {}}})");
    Transform& shelf = SceneObject::Create("Shelf").GetTransform();
    Transform& hand = SceneObject::Create("Hand").GetTransform();

    // Copies are made in advance, here one, and wait inactive under the given parent.
    Pool fixed(false, prefab, 1, &shelf);
    EXPECT_FALSE(shelf.Child(0).Object().IsActiveSelf());
    auto* shot = fixed.GetElement<BoxCollider>(&hand);
    EXPECT_TRUE(shot->IsActiveAndEnabled());
    EXPECT_EQ(shot->GetTransform().Parent(), &hand);
    // A pool that is not dynamic returns null when its copies are all out, so callers must be
    // ready for that.
    EXPECT_EQ(fixed.GetElement<BoxCollider>(), nullptr);
    fixed.ReturnElement(*shot);
    EXPECT_EQ(fixed.GetElement<BoxCollider>(), shot);
    // Taken without a parent this time, the copy is back on the shelf and no longer in the hand.
    EXPECT_EQ(shot->GetTransform().Parent(), &shelf);

    Pool dynamic(true, prefab, 1, &hand);
    // The copy is destroyed behind the pool's back and asked for before a frame has passed, when
    // it may still hang in the scene. The pool has to grow instead of handing it out.
    hand.Child(0).Object().Destroy();
    auto* grown = dynamic.GetElement<BoxCollider>();
    StepFrames();
    EXPECT_THAT(hand.Children(), ElementsAre(&grown->GetTransform())) << "a destroyed copy is not handed out";
    dynamic.ReturnElement(*grown);
    dynamic.Clear();
    // Clear destroys the returned copy as well, which shows once the frames have run.
    StepFrames();
    EXPECT_EQ(hand.ChildCount(), 0);
}

// Holds ten items whose value equals their index, so a result directly shows which index was used.
// The two parts of the key join to digit_last.
class Digits : public Accessor<Digits, int> {
    void OnEnable() override { Add({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}); }
    std::string SetIndexSaveKey() const override { return "digit_"; }
    std::string SetIndexSaveSubKey() const override { return "last"; }
};
PARADE_COMPONENT(Digits);

TEST_F(HelpersTest, AccessorServesByItsSavedIndex) {
    // By default, indexes past the end start again at 0. With loopLastX at 3 only 7, 8 and 9
    // repeat, so 10 gives 7 and 13 gives 7 again. Clamping stays on the last item.
    const std::vector<std::pair<std::string, std::vector<int>>> cases = {
        {"{}", {0, 1, 2, 3}},
        {R"({"loopLastX": 3})", {7, 8, 9, 7}},
        {R"({"loop": false, "clamp": true})", {9, 9, 9, 9}}};
    for (const auto& [fields, expected] : cases) {
        SceneObject& object = Spawn(R"({"components": {"Digits": )" + fields + "}}");
        const Digits& digits = Digits::Instance();
        EXPECT_EQ(std::vector({digits.Get(10), digits.Get(11), digits.Get(12), digits.Get(13)}), expected);
        // Destroyed at once, so that Instance finds the object of the next case and not this one.
        object.DestroyNow();
    }
    // Instance still answers with no such object spawned, and a negative index is held to 0.
    EXPECT_EQ(Digits::Instance().Get(-3), 0);
}

TEST_F(HelpersTest, AccessorKeepsItsIndexInThePreferences) {
    Digits::Instance().SetIndex(9);
    Digits::Instance().IncrementIndex(3);
    EXPECT_EQ(Digits::Instance().GetCurrent(), 2);
    // The index is saved as counted, 9 + 3 = 12, and wraps to 2 only when an item is read.
    EXPECT_EQ(platform::Service<platform::Preferences>().GetInt("digit_last"), 12);
}

TEST_F(HelpersTest, PreferenceLongsAreReadByTheirMeaningAndBooleansForgiveOddEntries) {
    auto& preferences = platform::Service<platform::Preferences>();
    // Text counts as a number only when it is whole: a space in front is allowed, but letters
    // behind it or an empty text give the default of 7.
    const std::pair<platform::Preferences::Entry, std::int64_t> longs[] = {
        {std::string(""), 7},   {std::string("12x"), 7}, {std::string("-5"), -5},
        {std::string(" 8"), 8}, {std::int64_t{8}, 8},    {8.0, 8},
    };
    for (const auto& [stored, expected] : longs) {
        preferences.SetEntry("long", stored);
        EXPECT_EQ(PlayerPrefsExtension::GetLong("long", 7), expected);
    }
    // Kept aside, and logged by name, with the next flush.
    preferences.Flush();
    EXPECT_THAT(TakeLog("\"long\" (no whole number; it reads as its default)"), testing::SizeIs(1));
    preferences.SetInt("two", 2);
    // A stored 2 reads as false even though the default is true. The default serves only when the
    // entry is missing.
    EXPECT_FALSE(PlayerPrefsExtension::GetBool("two", true));
    EXPECT_TRUE(PlayerPrefsExtension::GetBool("missing", true));
}

TEST_F(HelpersTest, APreferenceLongOfAnotherKindIsTakenFromTheGenerationBefore) {
    const std::string path = DataFolder() + "/other.json";
    // The current file holds an object where a number belongs, and the generation before has a
    // good value. For the coins there is no earlier value to turn to, so they read as their
    // default.
    Disk().Replace(path + ".previous", R"({"Resource_gems": "5"})");
    Disk().Replace(path, R"({"Resource_gems": {"lots": 1}, "Resource_coins": "many"})");
    auto preferences = std::make_shared<platform::Preferences>(Disk(), path);
    // PlayerPrefsExtension reads through the service, so the new preferences must be provided
    // before it is used.
    platform::Provide(preferences);
    EXPECT_EQ(PlayerPrefsExtension::GetLong("Resource_gems", 0), 5);
    EXPECT_EQ(PlayerPrefsExtension::GetLong("Resource_coins", 3), 3);
    ASSERT_TRUE(preferences->Flush());
    // The recovered 5 must stand in both generations after the flush, or the next save would push
    // out the last good copy.
    for (const std::string& generation : {path, path + ".previous"}) {
        EXPECT_EQ(platform::Preferences(Disk(), generation).GetString("Resource_gems"), "5") << generation;
    }
    // The result is not needed; the call takes the expected messages out of the log.
    TakeLog("Resource_");
}

TEST_F(HelpersTest, SpawnCheckLooksAtNearConvexColliders) {
    using CollisionHelper::DoesIntersectWithOtherSpawnedObjects;
    SceneObject& target = Spawn(R"({"components": {"SphereCollider": {"radius": 2}}})");
    // The target itself, a null handle and an object without a collider must be passed over. The
    // box at distance 3 does not touch the sphere of radius 2, and the arch is left out with a
    // message because its mesh is not convex.
    std::vector<Handle<SceneObject>> others{
        &target, nullptr, &Spawn("{}"), &Spawn(R"({"position": [3, 0, 0], "components": {"BoxCollider": {}}})"),
        &Spawn(R"({"name": "Arch", "components": {"MeshCollider": {"corners": [[0,0,0], [0,1,0], [1,0,0]]}}})")};
    EXPECT_FALSE(DoesIntersectWithOtherSpawnedObjects(target, others, 10));
    EXPECT_EQ(TakeLog("Overlapping will happen. Arch needs a convex mesh collider").size(), 1u);

    others[3]->GetTransform().SetPosition({2, 0, 0});
    EXPECT_TRUE(DoesIntersectWithOtherSpawnedObjects(target, others, 10));
    // The box is exactly 2 away, and an object must be nearer than the given distance to be looked
    // at.
    EXPECT_FALSE(DoesIntersectWithOtherSpawnedObjects(target, others, 2));
    // A target without a collider cannot be checked and counts as intersecting, even with nothing
    // around it.
    EXPECT_TRUE(DoesIntersectWithOtherSpawnedObjects(Spawn("{}"), {}, 10));

    for (int draw = 0; draw < 50; ++draw) {
        // The sphere lies at the origin, so the length of a point is its distance from the centre.
        EXPECT_LE(glm::length(ColliderExtension::RandomPointInSphere(*target.GetComponent<SphereCollider>())), 2);
    }
}

TEST_F(HelpersTest, RankingSortsOnceAFrameByPointsThenLocalThenName) {
    int changes = 0;
    Ranking::RankingChanged.Subscribe([&] { ++changes; });
    const std::vector<std::tuple<std::string, bool, int>> players = {{"ann", false, 10}, {"Bo", true, 10},
                                                                     {"Zed", false, 10}, {"Cy", true, 10},
                                                                     {"Al", false, 12},  {"Gone", false, 99}};
    for (const auto& [name, local, points] : players) {
        auto& player = SceneObject::Create(name).AddComponent<RankedPlayer>();
        player.Init(name, local);
        player.AddPoints(points);
    }
    // Removed before the first sort, so its 99 points must not put it on top.
    SceneObject::Find("Gone")->DestroyNow();
    StepFrames(3);

    std::vector<std::string> names;
    for (const auto& player : Ranking::RankedPlayers()) names.push_back(player->Name());
    // Al leads with 12 points. Among those with 10 the local players come first, and names run
    // backwards without regard to case: Cy before Bo, and Zed before ann, which plain byte order
    // would turn round.
    EXPECT_THAT(names, ElementsAre("Al", "Cy", "Bo", "Zed", "ann"));
    // Six players joined and scored, but they share one sort and so one notice.
    EXPECT_EQ(changes, 1);
}

TEST_F(HelpersTest, SelfDestructionWaitsOutATimeStopperAndBeingSwitchedOff) {
    Time::SetScale(0.5f);
    // At half speed a killTime of 0.5 lasts one second of stepping. The handle turns false once
    // the object is gone.
    const Handle<SceneObject> doomed = &Spawn(R"({"components": {"KillMePlease": {"killTime": 0.5}}})");
    doomed->SetActive(false);
    SceneObject& stopper = Spawn(R"({"components": {"TimeStopper": {}}})");
    // Longer than the whole wait, so the object would be gone by now if the stopped time counted.
    Step(2);
    stopper.DestroyNow();
    Step(0.9);
    EXPECT_TRUE(doomed);
    // 0.9 s gave 0.45 of game time; now it is 1.1 s and 0.55, past the 0.5. The object was
    // switched off throughout, and its timer ran all the same.
    Step(0.2);
    EXPECT_FALSE(doomed);
}

TEST_F(HelpersTest, TriggerRelaysRunTheirActionsForTheirOwnKindOfCollider) {
    // Both relays sit on one object and run the same action, so a relay that answered to the wrong
    // kind of collider would show as a second "entered".
    SceneObject& gate = Spawn(R"({"components": {
        "BoxCollider": {"isTrigger": true, "flat": true}, "EventPropagator": {"eventName": "entered"},
        "ExecuteOnTrigger": {"events": ["EventPropagator.PropagateEvent"]},
        "ExecuteOnTrigger2D": {"events": ["EventPropagator.PropagateEvent"]}}})");
    std::vector<std::string> heard;
    gate.GetComponent<EventPropagator>()->Event().Subscribe([&](const std::string& name) { heard.push_back(name); });
    gate.GetComponent<ExecuteOnTrigger2D>()->Events().Subscribe(
        [&](Collider& other) { heard.push_back(other.Object().Name()); });
    Spawn(R"({"name": "Disc", "components": {"SphereCollider": {"flat": true}}})");
    Step(0.1);
    // The flat disc sets off only the 2D relay, and its configured action runs before the
    // subscriber.
    EXPECT_THAT(heard, ElementsAre("entered", "Disc"));
}

}  // namespace
