/*
 * Checks the scene layer through Probe, whose log tells which hooks and actions ran, on which
 * object and in what order. Objects come from JSON by way of Make(), from MakeProbe() or from
 * loaded scenes; frames are then stepped and the log is compared. Taking the log empties it, so a
 * comparison covers only what happened since it was last taken. The fixture's TakeLog("threw")
 * reads another log, in which the engine reports exceptions it has caught. The later routine tests
 * are put together from After() and Nested().
 */
#include <gmock/gmock.h>

#include "engine/base/event.h"
#include "engine/base/time.h"
#include "engine/probe.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace test {
namespace {

using SceneTest = EngineTest;

// This empties the whole log, not just the new probe's Create and Enable, so make the probes
// before the part under test.
Probe& MakeProbe(const std::string& name) {
    Probe& probe = SceneObject::Create(name).AddComponent<Probe>();
    Probe::TakeLog();
    return probe;
}

// The part before the first wait runs within StartRoutine(), ahead of any frame. NextFrame()
// resumes between the update and late update hooks, EndOfFrame() after the latter, and the
// destruction asked for there is still carried out in the same frame.
Routine NoteEveryPhase(Probe* probe) {
    probe->Note("Begun");
    co_await NextFrame();
    probe->Note("Routine");
    co_await EndOfFrame();
    probe->Note("EndOfFrame");
    probe->Object().Destroy();
}

TEST_F(SceneTest, HooksRunInTheOrderOfTheFrame) {
    SceneObject& root = Make(R"({"name": "A", "components": {"Probe": {"other": "B", "perFrame": true}}, "children": [
        {"name": "B", "components": {"Probe": {"perFrame": true}}},
        {"name": "Off", "active": false, "components": {"Probe": {}}}]})");
    Probe* first = root.GetComponent<Probe>();
    first->StartRoutine(NoteEveryPhase(first));
    // A's Create can already name B, so references are bound before the first hook runs. Off never
    // appears, here or at the destruction below, because hooks wait for an object to become
    // active.
    EXPECT_THAT(Probe::TakeLog(), ElementsAre("A.Create with B", "A.Enable", "B.Create", "B.Enable", "A.Begun"));

    StepFrames();
    EXPECT_THAT(Probe::TakeLog(),
                ElementsAre("A.Start", "B.Start", "A.Update", "B.Update", "A.Routine", "A.Late", "B.Late",
                            "A.EndOfFrame", "A.Disable", "B.Disable", "A.Destroy", "B.Destroy"));
}

// The probe is held back by its inactive parent. The first activation brings Create, Enable and
// Start; the second brings Enable alone.
TEST_F(SceneTest, HooksWaitWhileTheObjectIsOffAndStartRunsOnce) {
    SceneObject& root = Make(R"({"active": false, "children": [{"name": "A", "components": {"Probe": {}}}]})");
    StepFrames();
    EXPECT_THAT(Probe::TakeLog(), IsEmpty());

    for (const bool active : {true, false, true}) {
        root.SetActive(active);
        StepFrames();
    }
    EXPECT_THAT(Probe::TakeLog(), ElementsAre("A.Create", "A.Enable", "A.Start", "A.Disable", "A.Enable"));
}

TEST_F(SceneTest, AHandleEmptiesAtTheEndOfTheFrameAndAThrowingHookEndsAlone) {
    const Handle<Probe> doomed = &MakeProbe("Doomed");
    // The lambda holds a handle rather than a reference, so it can still be called once Doomed is
    // gone. In the first frame it reaches Doomed, since Destroy() waits for the end of the frame;
    // in the second the handle is empty and using it throws.
    MakeProbe("User").onUpdate = [doomed] { doomed->Ping(); };
    MakeProbe("Bystander").perFrame = true;

    doomed->Object().Destroy();
    StepFrames();
    EXPECT_THAT(Probe::TakeLog(), testing::Contains("Doomed.Ping"));
    EXPECT_FALSE(doomed);

    StepFrames();
    // User's exception must not keep Bystander, which comes after it, from its own hooks.
    EXPECT_THAT(Probe::TakeLog(), ElementsAre("Bystander.Update", "Bystander.Late"));
    EXPECT_THAT(TakeLog("threw"), ElementsAre(HasSubstr("Probe::OnUpdate")));
}

TEST_F(SceneTest, AnEventSendsOverASnapshotButNeverToTheDestroyed) {
    Event<> event;
    Probe& twice = MakeProbe("Twice");
    Probe& victim = MakeProbe("Victim");
    Probe& late = MakeProbe("Late");
    // The flag sits behind a shared pointer, so copies of the lambda share it and a lambda that is
    // not mutable can still set it. It makes the second Send() skip this body.
    event.Subscribe(&twice, [&, done = std::make_shared<bool>()] {
        if (std::exchange(*done, true)) return;
        victim.Object().DestroyNow();
        event.Unsubscribe(&twice, &Probe::Ping);
        event.Subscribe(&late, &Probe::Ping);
    });
    for (Probe* listener : {&twice, &victim, &twice}) event.Subscribe(listener, &Probe::Ping);

    event.Send();
    // The sending works from the list as it was at the start: both Pings of Twice still arrive
    // although one has just been unsubscribed, and Late has to wait. Victim is the exception, as
    // it must not be called once destroyed.
    EXPECT_THAT(Probe::TakeLog(), ElementsAre("Victim.Disable", "Victim.Destroy", "Twice.Ping", "Twice.Ping"));
    StepFrames();
    Probe::TakeLog();
    event.Send();
    // Unsubscribe() took away one of the two equal subscriptions, so one Ping of Twice is left.
    EXPECT_THAT(Probe::TakeLog(), ElementsAre("Twice.Ping", "Late.Ping"));
}

// The parameters are taken by value because a coroutine keeps them in its frame; a reference to a
// temporary would dangle after the first wait.
Routine After(Wait wait, Action action) {
    co_await wait;
    action();
}

// The second step runs only if the inner routine reaches its end, which is how the tests below
// notice one that should have been cut short.
Routine Nested(Routine inner, Action then) {
    co_await std::move(inner);
    then();
}

TEST_F(SceneTest, WaitsLastAsLongAsTheySay) {
    struct Case {
        Wait wait;
        float timeScale;
        int frames;
    };
    Probe& host = MakeProbe("Host");
    // A stepped frame is a sixtieth of a second, so 0.5 seconds take 30 frames, or 15 at double
    // speed. RealSeconds and NextFrame get through even at time scale 0, and Seconds(0) still
    // costs a frame.
    for (const Case& c : {Case{Seconds(0), 1, 1}, Case{Seconds(0.5f), 1, 30}, Case{Seconds(0.5f), 2, 15},
                          Case{RealSeconds(0.5f), 0, 30}, Case{NextFrame(), 0, 1}}) {
        Time::SetScale(c.timeScale);
        // The wait is nested on purpose: handing control back to the outer routine must not cost a
        // further frame.
        const RoutineHandle routine = host.StartRoutine(Nested(After(c.wait, [] {}), [] {}));
        int frames = 0;
        // The cap of 100 turns a wait that never ends into a failed comparison.
        for (; routine.IsRunning() && frames < 100; ++frames) StepFrames();
        EXPECT_EQ(frames, c.frames);
    }
}

TEST_F(SceneTest, ARoutineThatEndsItsOwnHostFromInsideGoesNoFurther) {
    const std::vector<std::function<void(Probe&)>> endings = {
        [](Probe& host) { host.Object().DestroyNow(); }, [](Probe& host) { host.Object().SetActive(false); },
        [](Probe& host) { host.SetEnabled(false); }, [](Probe& host) { host.StopAllRoutines(); }};
    for (const auto& end : endings) {
        Probe& host = MakeProbe("Host");
        const auto held = std::make_shared<int>();
        // The host is ended while this inner routine is running on it. Neither the outer routine
        // nor the second one below, whose wait is due in the same frame, may go on.
        host.StartRoutine(Nested(After(NextFrame(), [&] { end(host); }), [held] { ADD_FAILURE(); }));
        host.StartRoutine(After(NextFrame(), [held] { ADD_FAILURE(); }));
        StepFrames(2);
        // The routines' lambdas hold the other references, so a count of 1 shows that both
        // coroutine frames have been freed.
        EXPECT_EQ(held.use_count(), 1);
    }
}

TEST_F(SceneTest, AThrowEndsTheRoutineAndThoseThatNestIt) {
    MakeProbe("Host").StartRoutine(
        Nested(After(NextFrame(), [] { throw std::runtime_error("boom"); }), [] { ADD_FAILURE(); }));
    StepFrames(2);
    // There is one entry only: the exception is reported once, not again for the outer routine.
    EXPECT_THAT(TakeLog("threw"), ElementsAre(HasSubstr("boom")));
}

TEST_F(SceneTest, TemplatesNestAndOverrideFieldByField) {
    Resources::Add("Test/Inner.json", R"({"components": {"Probe": {"number": 1, "other": "Leaf"}}, "children": [
        {"name": "Leaf", "components": {"Probe": {"number": 2, "colour": "gold/0.5", "link": "Probe.Ping"}}}]})");
    SceneObject& root = Make(R"({"children": [
        {"template": "test/inner"},
        {"template": "Test/Inner", "name": "Changed", "components": {"Probe": {"number": 3}},
         "overrides": {"Leaf": {"components": {"Probe": {"link": "Inner:Probe.Ping"}}}}}]})");

    // Parents come before their children, so 0 and 1 are the first copy with its Leaf, and 2 and 3
    // are Changed with its own.
    const auto probes = root.GetComponentsInChildren<Probe>();
    ASSERT_EQ(probes.size(), 4u);
    EXPECT_EQ(probes[0]->number, 1);
    EXPECT_EQ(probes[2]->number, 3);
    // The reference "Leaf" was not overridden, and it binds to the Leaf of its own copy.
    EXPECT_EQ(probes[2]->other, probes[3]);
    EXPECT_EQ(probes[3]->number, 2);
    // Overriding the link leaves the Leaf's other fields as the template has them.
    EXPECT_EQ(probes[3]->colour.a, 0.5f);

    Probe::TakeLog();
    probes[1]->link();
    probes[3]->link();
    // The overridden link names the object Inner. The second copy was renamed to Changed, so the
    // link finds the first copy, outside its own template.
    EXPECT_THAT(Probe::TakeLog(), ElementsAre("Leaf.Ping", "Inner.Ping"));
}

TEST_F(SceneTest, AFaultyTemplateNamesFileAndPlaceAndLeavesNothing) {
    Resources::Add("Test/Loop.json", R"({"template": "Test/Loop"})");
    // Each first text is spliced into the child Kid as a member, and the second must occur in the
    // error. The last one leaves its bracket open, so it fails in the parser already.
    const std::pair<std::string, std::string> faults[] = {
        {R"("components": {"Prob": {}})", "Test.json: children[Kid].components.Prob: unknown component type"},
        {R"("components": {"Probe": {"numbr": 1}})", "Probe.numbr: Probe has no such field"},
        {R"("components": {"Probe": {"number": "1"}})", "Probe.number: expected a number"},
        {R"("components": {"Probe": {"other": "Nobody"}})", "Probe.other: no object \"Nobody\""},
        {R"("components": {"Probe": {"other": ".."}})", "has no Probe"},
        {R"("components": {"Probe": {"link": "Probe.Pong"}})", "Probe.Pong is not a declared action"},
        {R"("components": {"Probe": {"spawn": "Test/None"}})", "no resource \"Test/None\""},
        {R"("layer": "Attic")", "children[Kid].layer: no layer"},
        {R"("template": "Test/Loop")", "Test/Loop.json: contains itself"},
        {R"("position": [1, 2)", "Test.json: parse error at line 1"},
    };
    for (const auto& [member, message] : faults) {
        EXPECT_THAT([&] { Make(R"({"children": [{"name": "Kid", )" + member + "}]}"); },
                    testing::ThrowsMessage<AssetError>(HasSubstr(message)));
    }
    EXPECT_THAT(SceneObject::Roots(), IsEmpty());
    // An empty log means that no Create hook ran before the fault was found.
    EXPECT_THAT(Probe::TakeLog(), IsEmpty());
}

TEST_F(SceneTest, ScenesLoadAloneOrTogetherAndSpareWhatIsKept) {
    Resources::Add("Scenes/One.json", R"({"objects": [{"name": "Kept"}, {"name": "Dropped"}]})");
    Resources::Add("Scenes/Two.json", R"({"objects": [
        {"name": "A", "components": {"Probe": {"other": "B"}}}, {"name": "B", "components": {"Probe": {}}}]})");
    // Loading takes effect within the call, so the checks below need no frame in between.
    Scenes::Load("One");
    SceneObject::Find("Kept")->KeepAcrossLoads();
    Scenes::Load("Two");
    EXPECT_TRUE(SceneObject::Find("Kept"));
    EXPECT_FALSE(SceneObject::Find("Dropped"));
    // A is bound to B although B is written after it in the scene.
    EXPECT_EQ(Probe::TakeLog().front(), "A.Create with B");

    Scenes::Load("One", Scenes::Mode::ADDITIVE);
    bool unloaded = false;
    // The callback has to come after the objects are gone, so it looks for A itself. The scene is
    // again found in spite of its lower case.
    Scenes::Unload("two", [&] { unloaded = !SceneObject::Find("A"); });
    StepFrames();
    EXPECT_TRUE(unloaded);
    EXPECT_TRUE(SceneObject::Find("Dropped"));
}

TEST_F(SceneTest, TransformsFollowTheirParents) {
    SceneObject& root = Make(R"({"position": [1, 0, 0], "rotation": [0, 90, 0], "scale": 2, "children": [
        {"name": "Ahead", "position": [0, 0, 1]}]})");
    Transform& ahead = root.GetTransform().Child(0);
    // The child's (0, 0, 1) is scaled to (0, 0, 2), turned by 90 degrees about y to (2, 0, 0) and
    // moved by 1 to x = 3.
    EXPECT_LT(glm::distance(ahead.Position(), Vec3(3, 0, 0)), 1e-5f);
    root.GetTransform().SetLocalPosition({0, 5, 0});
    ahead.SetParent(nullptr, Transform::Keep::WORLD);
    // Without a parent, local and world position are the same, so this is the world position from
    // before: (2, 0, 0) plus the root's new (0, 5, 0).
    EXPECT_LT(glm::distance(ahead.LocalPosition(), Vec3(2, 5, 0)), 1e-5f);
    // The 300 must come back as 300, not as the equal angle -60.
    EXPECT_LT(glm::distance(ToEuler(FromEuler({20, 300, 70})), Vec3(20, 300, 70)), 1e-3f);

    SceneObject& panel = Make(R"({"rect": {"size": [200, 100]}, "children": [
        {"rect": {"anchor": "fill", "inset": [10, 0, 30, 0]}, "children": [
            {"name": "Corner", "rect": {"anchor": "top-right", "position": [-5, -5]}}]}]})");
    const Transform& corner = *panel.GetTransform().Search("Corner");
    // Positions are measured from the panel's centre. Its right edge is at 100, the inset of 30
    // makes that 70, and the corner sits 5 further in at 65; the top edge gives 50 - 5 = 45.
    EXPECT_EQ(corner.Position(), Vec3(65, 45, 0));
    RectTransform::Of(panel)->SetSize({400, 100});
    // The right edge is now at 200, so 200 - 30 - 5 = 165 without a frame being stepped.
    EXPECT_EQ(corner.Position(), Vec3(165, 45, 0));
}

}  // namespace
}  // namespace test
