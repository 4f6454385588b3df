/*
 * Tests things that move over time: recorded ghosts, flocks, splines and patterns. Most tests
 * spawn a component from JSON, step a fixed number of frames at 60 a second and compare positions
 * with values worked out by hand. The ghost tests also take a recording through its byte form, the
 * disk and the resource list before playing it back. Managers are reached through their Instance,
 * and agents, leaders and controllers have to be registered there or with a player before stepping
 * has an effect on them.
 */
#include "engine/base/time.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderers.h"
#include "gameplay_kit/flocking/flock_manager.h"
#include "gameplay_kit/ghosts/ghost_manager.h"
#include "gameplay_kit/ghosts/ghost_player.h"
#include "gameplay_kit/patterns/pattern.h"
#include "gameplay_kit/patterns/pattern_movement.h"
#include "gameplay_kit/splines/spline.h"
#include "gameplay_kit/splines/spline_companions.h"
#include "kit_test.h"

using namespace engine;
using namespace VNGameplay;
using namespace std::string_literals;
using test::IsNear;
using test::Spawn;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

GhostManager& Ghosts() {
    return GhostManager::Instance();
}

// Stands in for the driven object: it stores what the ghost player sends, and its moving flag lets
// a test hold the playback.
struct Racer : Tracked, IGhostPlayerInterface {
    void SetRecordData(const Vec3& where, const Quat& turn) override {
        position = where;
        rotation = turn;
    }
    void TriggerEvent(int eventNumber) override { events.push_back(eventNumber); }
    void Finish() override { ++finishes; }
    bool IsMoving() const override { return moving; }
    // Doubles the playback rate where the manager has rubber banding switched on.
    float RubberbandingValue() const override { return 2; }

    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    std::vector<int> events;
    int finishes = 0;
    bool moving = true;
};

/// Half a second at two frames a second; one frame at (1, 2, -2), not turned, with events 0 and 1.
const std::string ONE_FRAME =
    "\0\0\0\0\0\0\xE0\x3F"
    "\0\0\0\0\0\0\0\x40"
    "\1\0\0\0"
    "\0\0\x80\x3F\0\0\0\x40\0\0\0\xC0"
    "\0\0\0\0\0\0\0\0\0\0\0\0\0\0\x80\x3F"
    "\0\0\x40\x40"s;

using GhostTest = test::EngineTest;

TEST(GhostData, HasItsLayoutAndRefusesFaultyBytes) {
    // The last field holds events as bits: 3 is 1 + 2, so events 0 and 1 are set.
    const GhostData ghost{"", 0.5f, 2, {{{1, 2, -2}, {1, 0, 0, 0}, 3}}};
    EXPECT_EQ(ghost.ToBytes(), ONE_FRAME);
    EXPECT_EQ(GhostData::FromBytes(ONE_FRAME).value().ToBytes(), ONE_FRAME);

    // A complete header with an incomplete frame has to be refused as well, so each shorter length
    // is tried.
    for (std::size_t size = 0; size < ONE_FRAME.size(); ++size) {
        EXPECT_FALSE(GhostData::FromBytes(ONE_FRAME.substr(0, size))) << size;
    }
    // Each fault overwrites bytes in place and leaves the length as it was, so the refusal has to
    // come from the values. The first one needs the s suffix: a plain "\0" would become an empty
    // string and change nothing.
    const std::pair<std::size_t, std::string> faults[] = {{15, "\0"s},  {15, "\xC0"}, {14, "\xF8\x7F"}, {16, "\2"},
                                                          {19, "\x7F"}, {19, "\xFF"}, {22, "\xC0\x7F"}};
    for (const auto& [offset, bytes] : faults) {
        EXPECT_FALSE(GhostData::FromBytes(std::string(ONE_FRAME).replace(offset, bytes.size(), bytes))) << offset;
    }
}

TEST_F(GhostTest, RecordingIsWrittenAndReplaysAlongItsPath) {
    // A path with constant speed along x and growing speed along z, so that playback with wrong
    // timing would leave it visibly.
    const auto path = [](float time) { return Vec3(3 * time, 0, time * time); };
    Ghosts().StartRecording(path(0), FromEuler(Vec3(0)));
    for (int sample = 1; sample <= 24; ++sample) {
        // Five frames are 1/12 of a second, so 24 samples cover two seconds, more sparsely than
        // the frames that are written.
        StepFrames(5);
        const float time = static_cast<float>(sample) / 12;
        if (sample == 12) {
            // Event 33 comes back as 1, because event numbers wrap at 32, while 4 stays 4. Both
            // belong to one sample, and playback reports them in rising order, not in the order of
            // recording.
            Ghosts().RecordEvent(33);
            Ghosts().RecordEvent(4);
        }
        Ghosts().Record(path(time), FromEuler({0, 45 * time, 0}));
    }
    // One more sample holds the end position for a frame past the two seconds.
    StepFrames();
    Ghosts().Record(path(2), FromEuler({0, 90, 0}));
    Ghosts().FinishRecording("7");
    // The file has 20 bytes ahead of the frames and 32 for each frame. The 61 frames are two
    // seconds at 30 a second, plus the one at time zero.
    EXPECT_THAT(Disk().Read(DataFolder() + "/Resources/GhostData/Track_l7_g0.bytes").value(), SizeIs(20 + 61 * 32));

    Racer racer;
    auto& player =
        *Spawn(R"({"components": {"GhostPlayer": {"lerpTime": 0, "fixedUpdate": false}}})").GetComponent<GhostPlayer>();
    player.RegisterAiController(racer);
    // Playback draws its ghost from this list, so the list has to be built after the file is
    // written and before the start.
    Ghosts().BuildRandomisedListOfFilenamesForLevel("7");
    player.StartPlayBack();
    // Stops one frame short of the two seconds, since the end is checked on its own below. With
    // straight lines between samples 1/12 of a second apart, z is off by at most about 0.0017,
    // which the tolerance allows.
    for (int frame = 1; frame < 119; ++frame) {
        StepFrames();
        ASSERT_TRUE(IsNear(racer.position, path(static_cast<float>(frame) / 60), 0.005f)) << frame;
    }
    // The last frame checked is 118, and 45 degrees x 118 / 60 is 88.5.
    EXPECT_NEAR(ToEuler(racer.rotation).y, 88.5f, 0.1f);
    EXPECT_THAT(racer.events, ElementsAre(1, 4));
    Step(1);
    EXPECT_EQ(racer.finishes, 1);
}

TEST_F(GhostTest, PlaybackEasesInWaitsFollowsTheRubberBandAndOutlivesItsController) {
    Spawn(R"({"components": {"GhostManager": {"useRubberBandingOnPlay": true}}})");
    auto& player = *Spawn(R"({"position": [0, 6, 0], "components": {"GhostPlayer": {}}})").GetComponent<GhostPlayer>();
    auto racer = std::make_unique<Racer>();
    player.RegisterAiController(*racer);
    // At 0.1 frames a second the two frames lie ten seconds apart, so the ghost covers one unit a
    // second at normal rate.
    player.StartPlayback(std::make_shared<GhostData>(GhostData{"", 10, 0.1f, {{}, {.position = {10, 0, 0}}}}));

    // While the controller isn't moving the ghost waits, so this second must not count towards its
    // path.
    racer->moving = false;
    Step(1);
    racer->moving = true;
    Step(0.75);
    // The doubled rate puts the ghost at x 1.5 after 0.75 seconds. The easing from the player's
    // own place is half done by then, and halfway between (0, 6, 0) and (1.5, 0, 0) is (0.75, 3,
    // 0).
    EXPECT_TRUE(IsNear(racer->position, {0.75f, 3, 0}, 0.15f));
    // The controller goes away while still registered. The player has to notice, as the ten
    // seconds that follow run to the end of the ghost.
    racer.reset();
    Step(10);
}

TEST_F(GhostTest, NumberingStopsAtAGapAndFailuresAreLogged) {
    Resources::Add("GhostData/Track_l2_g0.bytes", ONE_FRAME);
    Resources::Add("GhostData/Track_l2_g1.bytes", ONE_FRAME.substr(0, 40));
    Resources::Add("GhostData/Track_l2_g3.bytes", ONE_FRAME);
    // Counting goes up from 0 to the first free number. The ghost numbered 3 lies behind the gap,
    // so it is neither counted nor listed.
    EXPECT_EQ(Ghosts().NextFileName("2"), "Track_l2_g2");

    Ghosts().BuildRandomisedListOfFilenamesForLevel("2");
    int loaded = 0;
    // A draw that meets the damaged ghost goes on to another one, so all four draws return data.
    for (int draw = 0; draw < 4; ++draw) loaded += Ghosts().LoadRandomGhostData() != nullptr;
    // The damaged one leaves the list at its first failure, logged once.
    EXPECT_EQ(loaded, 4);
    EXPECT_THAT(TakeLog("Cannot read from file."), SizeIs(1));
    EXPECT_FALSE(Ghosts().LoadGhostData("Track_l2_g2"));
    EXPECT_THAT(TakeLog("Cannot open file."), SizeIs(1));

    // With this folder in place, the level name below would lead out of it and up to Resources.
    // The listing at the end shows that nothing was written there.
    Disk().CreateFolder(DataFolder() + "/Resources/GhostData/Track_l");
    Ghosts().StartRecording({}, {});
    Ghosts().FinishRecording("/../../escaped");
    EXPECT_THAT(TakeLog("Cannot create file."), SizeIs(1));
    EXPECT_THAT(Disk().List(DataFolder() + "/Resources"), ElementsAre("GhostData"));
}

class FlockTest : public test::EngineTest {
protected:
    static FlockManager& Flock() { return FlockManager::Instance(); }

    static FlockAgent& AddAgent(const Vec3& position) {
        auto& agent = *Spawn(R"({"components": {"RigidBody": {}, "FlockAgent": {}}})").GetComponent<FlockAgent>();
        // The position is set before registering, so the flock doesn't see the agent at the origin
        // first.
        agent.GetTransform().SetPosition(position);
        Flock().RegisterFlockAgent(agent);
        return agent;
    }

    static RigidBody& AddLeader() {
        auto& leader = SceneObject::Create("Leader").AddComponent<RigidBody>();
        Flock().RegisterLeader(&leader);
        return leader;
    }
};

TEST_F(FlockTest, HoldsTogetherBehindItsLeaderWithoutCrowding) {
    RigidBody& leader = AddLeader();
    leader.SetVelocity({0, 0, 4});
    constexpr int AGENTS = 8;
    std::vector<FlockAgent*> agents;
    agents.reserve(AGENTS);
    // Integer arithmetic spreads the agents the same way in each run: x goes from -20 to 15 in
    // steps of 5, and z takes values from 0 to 16.
    for (int i = 0; i < AGENTS; ++i) agents.push_back(&AddAgent({5 * i - 20, 0, i * i % 7 * 4}));
    Step(15);

    for (const FlockAgent* agent : agents) {
        const Vec3 position = agent->GetTransform().Position();
        // After 15 seconds the leader is 60 units along z, so being within 5 of it means having
        // followed. The second check keeps the flock from collapsing into one point.
        EXPECT_TRUE(IsNear(position, leader.GetTransform().Position(), 5));
        EXPECT_FALSE(IsNear(position, Flock().GetClosestAgent(*agent)->GetTransform().Position(), 0.8f));
    }
    agents[0]->SetCanMove(false);
    StepFrames();
    EXPECT_EQ(agents[0]->Object().GetComponent<RigidBody>()->Velocity(), Vec3(0));
}

// The twin shares the agent's position, so there is no direction from one to the other, and the
// result has to stay finite. The neighbour is 9 higher, but heights are ignored and it counts as 2
// away.
TEST_F(FlockTest, ForcesAreLevelAndSurviveTwinsLossesAndNoLeader) {
    FlockAgent& agent = AddAgent({5, 0, 0});
    FlockAgent& twin = AddAgent({5, 0, 0});
    const FlockAgent& neighbour = AddAgent({7, 9, 0});
    AddAgent({20, 0, 0});
    EXPECT_TRUE(IsNear(agent.CalculateFlockVelocity(), {-1.5f, 0, 0}));

    twin.Object().DestroyNow();
    AddLeader().SetVelocity({0, 0, 2});
    // The destroyed twin drops out of the count without being unregistered by the test.
    EXPECT_EQ(Flock().SizeOfFlock(), 3);
    // The sum keeps the earlier -1.5 apart from the leader's pull of -23.4. The leader's velocity
    // of 2 adds 1 along z, in this mode and in the next.
    EXPECT_TRUE(IsNear(agent.CalculateFlockVelocity(), {-1.5f - 23.4f, 0, 1}));
    agent.SetFollowMode(FlockAgent::FollowMode::DONT_MOVE_TOWARDS_LEADER);
    EXPECT_TRUE(IsNear(agent.CalculateFlockVelocity(), {-0.075f, 0, 1}));

    const auto anyone = [](FlockAgent&) { return true; };
    // The limit is compared with the squared level distance: the neighbour is 2 away, and 4 is
    // beyond 3 but within 4.1.
    EXPECT_EQ(Flock().GetClosestAgentThatCanDoSomething(agent, anyone, 3), nullptr);
    EXPECT_EQ(Flock().GetClosestAgentThatCanDoSomething(agent, anyone, 4.1f), &neighbour);
}

class SplineTest : public test::EngineTest {
protected:
    using Mode = Spline::BezierControlPointMode;

    /// 3 along x, then 9 along z.
    void SetUp() override {
        EngineTest::SetUp();
        Resources::Add("Corner.json", R"({"components": {"Spline": {"distributedEvaluation": true,
            "points": [[0,0,0], [1,0,0], [2,0,0], [3,0,0], [3,0,3], [3,0,6], [3,0,9]]}}})");
    }

    static Spline& Corner() { return *Spawn(R"({"template": "Corner"})").GetComponent<Spline>(); }
};

TEST_F(SplineTest, AnObjectFollowsItEvenly) {
    const Transform& mover = Spawn(R"({"template": "Corner", "children": [{"name": "Mover", "components": {
        "PatternMovement": {"type": "spline", "spline": "..", "duration": 4, "playAtStart": true,
                            "orientateToSplineDirection": true}}}]})")
                                 .GetTransform()
                                 .Child(0);
    StepFrames();
    // The path is 3 + 9 = 12 units long and takes 4 seconds, so each of the 240 frames has to
    // cover 0.05 although the two curves differ in length. The corner falls exactly after 60
    // frames, so no step cuts across it.
    for (int frame = 0; frame < 240; ++frame) {
        const Vec3 before = mover.Position();
        StepFrames();
        ASSERT_NEAR(glm::distance(before, mover.Position()), 0.05f, 0.001f) << frame;
        if (frame == 30) EXPECT_TRUE(IsNear(mover.Forward(), RIGHT));
    }
    EXPECT_TRUE(IsNear(mover.Position(), {3, 0, 9}));
    EXPECT_TRUE(IsNear(mover.Forward(), FORWARD));
}

TEST_F(SplineTest, EvaluationStaysInRange) {
    Spline& spline = Corner();
    // Only an index between the ends splits a curve, so 0 and 3 change nothing for these two
    // curves. Index 1 halves the first one, which puts a new anchor at x 1.5.
    for (const int noCurve : {0, 3}) spline.AddPointAtIndex(noCurve);
    spline.AddPointAtIndex(1);
    EXPECT_EQ(spline.CurveCount(), 3);
    EXPECT_EQ(spline.GetControlPoint(3), Vec3(1.5f, 0, 0));
    // Evaluation goes by distance: 0.625 x 12 = 7.5, which is 3 along x and then 4.5 along z.
    EXPECT_NEAR(spline.GetPoint(0.625f).z, 4.5f, 0.2f);
    for (const float t : {std::nextafter(1.0f, 0.0f), 1.0f, 7.0f}) EXPECT_TRUE(IsNear(spline.GetPoint(t), {3, 0, 9}));

    // Seven equal points make a spline of no length, and two are too few for a curve. Both have to
    // give the point itself instead of dividing by zero or reading past the end.
    for (const std::size_t count : {7, 2}) {
        spline.SetPoints(std::vector(count, UP));
        for (const float t : {-1.0f, 0.0f, 0.5f, 1.0f}) EXPECT_TRUE(IsNear(spline.GetPoint(t), UP));
    }

    spline.Reset();
    spline.GetTransform().SetPosition(UP);
    EXPECT_TRUE(IsNear(spline.GetVelocity(1), {3, -1, 0}));
    float t = 0;
    EXPECT_TRUE(IsNear(spline.FindClosestPoint({2.4f, 5, 0}, t, 0), {2.2f, 0, 0}));
    // The reset spline runs from x 1 to x 4, so t 0.4 belongs to 1 + 0.4 x 3 = 2.2.
    EXPECT_FLOAT_EQ(t, 0.4f);
}

TEST_F(SplineTest, HandlesFollowTheirAnchorsAndModes) {
    Spline& spline = Corner();
    // Moving an anchor carries the handles on both sides along by the same amount, here 1 up.
    spline.SetControlPoint(3, {3, 1, 0});
    EXPECT_EQ(spline.GetControlPoint(2), Vec3(2, 1, 0));
    EXPECT_EQ(spline.GetControlPoint(4), Vec3(3, 1, 3));
    // Aligned turns the far handle to point away from the near one but keeps its length. The near
    // side points along x and the far handle is 3 long, so it lands at 3 + 3 = 6.
    spline.SetControlPointMode(3, Mode::Aligned);
    EXPECT_TRUE(IsNear(spline.GetControlPoint(4), {6, 1, 0}));
    // Index 4 shares its mode with anchor 3, but the handle named in the call is the one that
    // stays. Its opposite is mirrored to 3 - 3 = 0.
    spline.SetControlPointMode(4, Mode::Mirrored);
    EXPECT_TRUE(IsNear(spline.GetControlPoint(2), {0, 1, 0}));

    // Without a loop the first anchor has no handle on its other side, so there is nothing to
    // adjust.
    spline.SetControlPointMode(0, Mode::Mirrored);
    EXPECT_EQ(spline.GetControlPoint(1), Vec3(1, 0, 0));
    spline.SetLoop(true);
    // In a loop the first and last points are one anchor. Mirrored handles lie evenly around it,
    // so their sum is twice its position.
    spline.SetControlPoint(0, UP);
    EXPECT_EQ(spline.GetControlPoint(6), UP);
    EXPECT_TRUE(IsNear(spline.GetControlPoint(1) + spline.GetControlPoint(5), 2.0f * UP));
}

TEST_F(SplineTest, ClosingAWorldSplineLeavesItWhereItIs) {
    auto& spline =
        *Spawn(R"({"position": [0, 5, 0], "components": {"Spline": {"isInWorldSpace": true}}})").GetComponent<Spline>();
    spline.SetLoop(true);
    EXPECT_TRUE(IsNear(spline.GetPoint(0), {1, 5, 0}));
    // Closing copies the first point to the last. Adding the object's position a second time on
    // the way would give y 10.
    EXPECT_TRUE(IsNear(spline.GetPoint(1), {1, 5, 0}));
}

TEST_F(SplineTest, IsDrawnAndLinedWithCopies) {
    SceneObject& object = Spawn(R"({"template": "Corner", "components": {
        "SplinePlacer": {"spline": ".", "density": 4, "objectToSpawn": {"name": "Cone"}},
        "SplineDrawer": {"spline": ".", "updateInRealtime": true}, "SplineDrawer#lost": {}}})");
    StepFrames();
    // A density of 4 makes four gaps and so five copies, ends included. Copy 3 sits at 3/4 of 12
    // units: 3 along x and 6 along z.
    ASSERT_EQ(object.GetTransform().ChildCount(), 5);
    EXPECT_TRUE(IsNear(object.GetTransform().Child(3).Position(), {3, 0, 6}));
    EXPECT_THAT(TakeLog("Spline is null"), SizeIs(1));

    object.GetComponent<Spline>()->Reset();
    Step(0.1);
    const auto& line = object.GetComponent<SplineDrawer>()->LineRender()->Positions();
    // The line has 100 segments and so 101 points. Its end at x 4 shows that the drawer picked up
    // the reset while running.
    ASSERT_THAT(line, SizeIs(101));
    EXPECT_EQ(line.back(), Vec3(4, 0, 0));
}

class PatternTest : public test::EngineTest {
protected:
    /// Three movements of a second each, which take x from 0 to 3.
    static SceneObject& SpawnPattern(const std::string& fields) {
        // The movement without a type takes no time and has to be passed over. The first one's
        // five loops don't count inside a pattern, which still lasts three seconds.
        return Spawn(R"({"components": {"PatternDrawer": {}, "Pattern": {)" + fields + R"(},
            "PatternMovement#a": {"type": "position", "end": [1,0,0], "duration": 1, "loops": 5},
            "PatternMovement#none": {},
            "PatternMovement#b": {"type": "position", "initial": [1,0,0], "end": [2,0,0], "duration": 1},
            "PatternMovement#c": {"type": "position", "initial": [2,0,0], "end": [3,0,0], "duration": 1}}})");
    }

    /// Ten times x, rounded, now and after each second.
    std::vector<long> Track(const SceneObject& object, int seconds) {
        std::vector<long> track;
        for (int second = 0; second <= seconds; ++second) {
            StepFrames(second == 0 ? 1 : 60);
            track.push_back(std::lround(object.GetTransform().Position().x * 10));
        }
        return track;
    }
};

TEST_F(PatternTest, MovementsRunBackToBack) {
    // Offset 2.5 passes the end at 3 and goes on at 0.5. Offset -0.7 starts 0.3 into the first
    // movement. With pingpong, 3.2 seconds is 0.2 past the turn, so x is 2.8. At double speed x
    // goes 0.2, 2.2, then 4.2 - 3 = 1.2.
    const std::pair<std::string, std::vector<long>> cases[] = {
        {R"("timeOffset": 2.5)", {25, 5, 15, 25, 5, 15, 25, 5, 15}},
        {R"("timeOffset": -0.7)", {3, 13, 23, 3, 13, 23, 3, 13, 23}},
        {R"("timeOffset": 0.2, "pingpong": true)", {2, 12, 22, 28, 18, 8, 2, 12, 22}},
        {R"("timeOffset": 0.2, "speedMultiplier": 2)", {2, 22, 12, 2, 22, 12, 2, 22, 12}},
    };
    for (const auto& [fields, track] : cases) {
        SceneObject& object = SpawnPattern(fields);
        EXPECT_EQ(Track(object, 8), track) << fields;
        EXPECT_THAT(object.GetComponentsInChildren<LineRenderer>(), SizeIs(3));
        object.GetComponent<Pattern>()->StopPattern();
        EXPECT_THAT(Track(object, 1), testing::Each(track.back()));
    }
}

TEST_F(PatternTest, LoneMovementLoopsThereAndBackThenReportsItsOvershoot) {
    SceneObject& object = Spawn(R"({"components": {"PatternMovement":
        {"type": "position", "end": [1,0,0], "duration": 1, "loops": 2, "pingpong": true}}})");
    std::vector<float> overshoots;
    object.GetComponent<PatternMovement>()->Play([&](float overshoot) { overshoots.push_back(overshoot); }, 0.29f);
    // Two loops follow the first pass, so the movement goes there, back and there again and ends
    // at x 1 after three seconds.
    EXPECT_THAT(Track(object, 4), ElementsAre(3, 7, 3, 10, 10));
    // Starting at 0.29, the first frame past 3 seconds is number 163: 0.29 + 163 / 60 = 3.0067.
    // The excess is reported once, so that a following movement can start that far in.
    EXPECT_THAT(overshoots, ElementsAre(testing::FloatNear(0.0067f, 0.001f)));
    object.GetComponent<PatternMovement>()->Stop(true);
    EXPECT_EQ(object.GetTransform().Position(), Vec3(0));
}

TEST_F(PatternTest, PatternThatTakesNoTimeStops) {
    Spawn(R"({"components": {"Pattern": {}}})");
    // The lone movement has no duration, so the pattern's length is zero. Wrapping the negative
    // offset into it or looping over it must not hang or divide by zero.
    const SceneObject& instant =
        Spawn(R"({"components": {"Pattern": {"timeOffset": -1}, "PatternMovement": {"type": "position"}}})");
    EXPECT_THAT(Track(instant, 1), ElementsAre(0, 0));
}

}  // namespace
