/*
 * Checks the kit's small components and widgets: typed text, timers, the sound toggle, camera
 * bands, experience, scores and rankings. Objects are built from JSON, driven through their
 * methods for a number of frames, and judged by the texts, fill amounts and events that result.
 * TextsOf reads what an object shows at one moment, and Watch builds on it to follow the first
 * text over time. The tests on the restarting fixture start the framework themselves, either to
 * change the set-up first or to see what outlives a launch.
 */
#include "core/audio/audio_access.h"
#include "engine/camera/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay_kit/components/small_components.h"
#include "gameplay_kit/experience/experience.h"
#include "gameplay_kit/ranking/ranking.h"
#include "gameplay_kit/score/score_manager.h"
#include "gameplay_kit/widgets/small_widgets.h"
#include "gameplay_kit/widgets/text_writer.h"
#include "gameplay_kit/widgets/timer_widget.h"
#include "kit_test.h"

using namespace engine;
using namespace VNGameplay;
using test::Spawn;
using testing::ElementsAre;
using Lines = std::vector<std::string>;

namespace {

/// Of the object and its active children.
Lines TextsOf(const SceneObject& object) {
    Lines texts;
    for (const Text* text : object.GetComponentsInChildren<Text>()) texts.push_back(text->GetText());
    return texts;
}

class WidgetsTest : public test::KitTest {
protected:
    /// Each different text that the object shows, in turn.
    Lines Watch(const SceneObject& object, int frames) {
        // The object needs at least one active Text at all times, because front() is not defined
        // on an empty list. Whatever it shows before the first frame is the first entry, so a
        // timer that has not drawn yet gives an empty string.
        Lines shown{TextsOf(object).front()};
        for (int frame = 0; frame < frames; ++frame) {
            StepFrames();
            if (TextsOf(object).front() != shown.back()) shown.push_back(TextsOf(object).front());
        }
        return shown;
    }

    // The fields are pasted in front of "xpData", so a text that is not empty must end with a
    // comma. The table has three levels, 0 to 2, which end at 100, 250 and 500 points.
    static ExperienceManager& SpawnExperience(const std::string& fields = {}) {
        Spawn(R"({"components": {"ExperienceManager": {"saveBetweenBoots": true}, "Experience": {)" + fields + R"(
            "xpData": {"levelData": [{"nextLevelXP": 100}, {"nextLevelXP": 250, "reward": 5},
                                     {"nextLevelXP": 500, "reward": 9}]}}}})");
        return ExperienceManager::Instance();
    }
};

using WidgetsRestartTest = test::Restarting<WidgetsTest>;

TEST_F(WidgetsTest, WriterTypesWholeCharactersAndShortTags) {
    SceneObject& object =
        SpawnOnCanvas(R"({"rect": {}, "components": {"Text": {"richText": true}, "TextWriter": {}}})");
    auto& writer = *object.GetComponent<TextWriter>();
    int finished = 0;
    writer.SetText("ñ<b>xy</b><i>", [&] { ++finished; });
    // One step is made a frame. The two bytes of ñ appear together, and so does the short closed
    // tag with its contents, whereas the <i> that is never closed is typed letter by letter like
    // ordinary text.
    EXPECT_THAT(Watch(object, 4), ElementsAre("ñ", "ñ<b>xy</b>", "ñ<b>xy</b><", "ñ<b>xy</b><i", "ñ<b>xy</b><i>"));
    EXPECT_EQ(finished, 0);
    // The callback comes one frame after the last character, not along with it.
    StepFrames();
    EXPECT_EQ(finished, 1);

    // Without rich text the same kind of tag is just letters, so it is typed one at a time.
    object.GetComponent<Text>()->SetRichText(false);
    writer.SetText("<b>x</b>", [&] { ++finished; });
    EXPECT_THAT(Watch(object, 1), ElementsAre("<", "<b"));
    // Finishing early shows the whole message at once but does not call the callback: the count
    // stays at 1 through the 20 frames that follow.
    writer.FinishMessage();
    EXPECT_THAT(Watch(object, 20), ElementsAre("<b>x</b>"));
    EXPECT_EQ(finished, 1);
}

TEST_F(WidgetsTest, TimerShowsItsFormatAndRunsActionsFromTheGreatestTimeDown) {
    // The actions are listed out of order on purpose: 0, 10, 1. The countdown starts at 3.5, below
    // the 10, so that action is due at once.
    SceneObject& object = SpawnOnCanvas(R"({"rect": {}, "components": {"Text": {},
        "EventPropagator": {"eventName": "ten"}, "TimerWidget": {"display": ".", "displayFormat": "secondsPlus1",
        "timeActions": [{"time": 0, "action": ["EventPropagator.PropagateEvent"]},
                        {"time": 10, "action": ["EventPropagator.PropagateEvent"]},
                        {"time": 1, "action": ["EventPropagator.PropagateEvent"]}]}}})");
    std::vector<int> seconds;
    object.GetComponent<EventPropagator>()->Event().Subscribe(
        [&](const std::string&) { seconds.push_back(TimerWidget::ActionTime()); });
    object.GetComponent<TimerWidget>()->StartCountDown(3.5f, [&] { seconds.push_back(-1); });
    EXPECT_THAT(Watch(object, 300), ElementsAre("", "4", "3", "2", "1"));
    // The action for 10 runs first and reads 3, the whole seconds left, rather than 10. Those for
    // 1 and 0 follow, and the callback given to StartCountDown comes last.
    EXPECT_THAT(seconds, ElementsAre(3, 1, 0, -1));

    SceneObject& clock = SpawnOnCanvas(R"({"rect": {}, "components": {"Text": {}, "TimerWidget": {"display": "."}}})");
    clock.GetComponent<TimerWidget>()->StartTimer();
    // Seconds are cut, not rounded, so 59.5 shows as 00:59 and the next half second carries it
    // over the minute.
    clock.GetComponent<TimerWidget>()->AddTime(59.5f);
    EXPECT_THAT(Watch(clock, 60), ElementsAre("", "00:59", "01:00"));
}

TEST_F(WidgetsTest, SoundToggleSetsBothSwitchesFromTheMusic) {
    auto& audio = *VNCore::Arbor::Audio();
    // The switches start out opposed. If the press flipped each by itself, the effects would go
    // off when the music comes on. Both take the opposite of the music's old state instead, so the
    // first press turns both on.
    audio.SetMusicEnabled(false);
    audio.SetSFXEnabled(true);
    auto& toggle = *Spawn(R"({"components": {"SoundToggleWidget": {"on": "On", "off": "Off"}},
        "children": [{"name": "On"}, {"name": "Off"}]})")
                        .GetComponent<SoundToggleWidget>();
    for (const bool on : {true, false}) {
        toggle.OnMusicTooglePressed();
        EXPECT_EQ(audio.SFXEnabled(), on);
        EXPECT_EQ(toggle.GetTransform().Child(0).Object().IsActiveSelf(), on);
    }
}

TEST_F(WidgetsRestartTest, CameraGetsBandsOnATallScreen) {
    // The size has to be set before Start, which this fixture leaves to the test.
    m_setup.size = {540, 1170};
    Start();
    const auto& camera = *Spawn(R"({"components": {"Camera": {}, "CameraAutoFit": {}}})").GetComponent<Camera>();
    StepFrames();
    // The picture keeps the full width and gives up height. The rest is split evenly into two
    // bands: (1 - 0.8228) / 2 = 0.0886.
    EXPECT_NEAR(camera.Viewport().height, 0.8228f, 0.0001f);
    EXPECT_NEAR(camera.Viewport().y, 0.0886f, 0.0001f);
    EXPECT_EQ(camera.Viewport().width, 1);
    EXPECT_TRUE(CameraUtils::PlayingOnLargeDevice());
}

TEST_F(WidgetsRestartTest, ExperienceGainsOneLevelACallAndIsSavedWithinTheTable) {
    LaunchFramework([&] {
        ExperienceManager& experience = SpawnExperience();
        std::vector<int> rewards;
        ExperienceManager::LevelUp.Subscribe(&experience, [&](int, int reward) { rewards.push_back(reward); });
        // 300 points pass the limits of both level 0 and level 1, but one call climbs one level.
        experience.GiveXP(300);
        EXPECT_EQ(experience.Level(), 1);
        // Giving nothing is enough to make the next step, as 300 is still above 250. The second
        // call changes nothing, because level 2 ends at 500. The rewards come from the rows of the
        // levels reached, 5 and then 9.
        experience.GiveXP(0);
        experience.GiveXP(0);
        EXPECT_THAT(rewards, ElementsAre(5, 9));
    });
    LaunchFramework([&] {
        // The fraction runs from the end of the previous level to the end of this one: (300 - 250)
        // / (500 - 250) = 0.2.
        EXPECT_FLOAT_EQ(SpawnExperience().CurrentXPNormalized(), 0.2f);
        // This writes a saved level far past the three rows, which the next launch must bring back
        // to the last one.
        Vornel::SetInt("current_level", 40);
    });
    LaunchFramework([&] {
        ExperienceManager& experience = SpawnExperience();
        ExperienceManager::LevelUp.Subscribe([](int, int) { ADD_FAILURE() << "the last reward was paid again"; });
        // At the last level the points stop at its limit of 500, and no further level is
        // announced.
        experience.GiveXP(900);
        EXPECT_EQ(experience.Level(), 2);
        EXPECT_EQ(experience.CurrentXP(), 500);
    });
}

TEST_F(WidgetsTest, ExperienceBarClimbsAndJumpsAtANewLevel) {
    // Here the points start again from 0 at a new level instead of adding up.
    ExperienceManager& experience = SpawnExperience(R"("accumulativeXP": false,)");
    const SceneObject& widget = SpawnOnCanvas(R"({"rect": {}, "components": {"Image": {}, "Text": {},
        "ExperienceWidget": {"progressImage": ".", "levelText": ".", "prefix": "<", "suffix": ">"}}})");
    const Image& bar = *widget.GetComponent<Image>();
    experience.GiveXP(80);
    // After two frames the bar is still on its way to 80 / 100, and a second later it is there.
    StepFrames(2);
    EXPECT_FLOAT_EQ(bar.FillAmount(), 0.2f);
    Step(1);
    EXPECT_FLOAT_EQ(bar.FillAmount(), 0.8f);
    // 80 + 40 passes 100, which leaves 20 points towards the 250 of the next level. The bar takes
    // that value without a frame in between, so it does not slide backwards. The text counts
    // levels from one, hence 2 for level 1.
    experience.GiveXP(40);
    EXPECT_FLOAT_EQ(bar.FillAmount(), 20 / 250.0f);
    EXPECT_THAT(TextsOf(widget), ElementsAre("< 2 >"));
}

TEST_F(WidgetsRestartTest, BestScoresAreKeptByPlacementAndMarkedAtGameOver) {
    // Spawns a fresh game-over widget for a score and returns the texts that are active. The words
    // "new" and "daily" appear in the result when their tags are shown. The texts are copied
    // before the widget is destroyed, so the next call starts with a clear canvas.
    const auto finishWith = [&](int score) {
        ScoreManager::Instance().SetScore(score);
        SceneObject& widget = SpawnOnCanvas(R"({"rect": {}, "components": {"ScoreWidget": {"where": "gameOver",
            "score": "Score", "bestScore": "Best", "suffix": "m", "bestTag": "New", "dailyBestTag": "Daily"}},
            "children": [{"name": "Score", "rect": {}, "components": {"Text": {}}},
                         {"name": "Best", "rect": {}, "components": {"Text": {}}},
                         {"name": "New", "rect": {}, "components": {"Text": {"text": "new"}}},
                         {"name": "Daily", "rect": {}, "components": {"Text": {"text": "daily"}}}]})");
        StepFrames();
        const Lines texts = TextsOf(widget);
        widget.DestroyNow();
        return texts;
    };
    LaunchFramework([&] {
        // The best score shown beside a new record is the one it beat, here 0, and the daily tag
        // gives way to the tag for a new best.
        EXPECT_THAT(finishWith(120), ElementsAre("120m", "0m", "new"));
        ScoreManager::Instance().ChangePlacement("bonus");
        EXPECT_THAT(finishWith(7), ElementsAre("7m", "0m", "new"));
    });
    LaunchFramework([&] {
        // 110 does not reach the saved 120 but is the first score of this launch, so it earns the
        // daily tag. Scoring 110 again is a tie and earns neither.
        EXPECT_THAT(finishWith(110), ElementsAre("110m", "120m", "daily"));
        EXPECT_THAT(finishWith(110), ElementsAre("110m", "120m"));
        EXPECT_EQ(ScoreManager::Instance().GetBestScore("bonus"), 7);
        EXPECT_EQ(Vornel::GetInt("best_score", 0, "Detaulf"), 120);
    });
}

TEST_F(WidgetsTest, RankingsListThePlayersAndFindTheLocalOneFurtherDown) {
    Resources::Add("Cell.json", R"({"rect": {}, "components": {"Text": {}, "RankingCell": {"nameText": ".",
        "positionText": "Place", "pointsText": "Points", "fontSizeChangePerPosition": 2}},
        "children": [{"name": "Place", "rect": {}, "components": {"Text": {}}},
                     {"name": "Points", "rect": {}, "components": {"Text": {}}}]})");
    const SceneObject& live = SpawnOnCanvas(R"({"rect": {},
        "components": {"RealTimeRankingWidget": {"elements": ["Top"], "extraElement": "Extra"}},
        "children": [{"name": "Top", "template": "Cell"}, {"name": "Extra", "template": "Cell"}]})");
    // The return type has to be spelled out as a reference. A plain lambda would return a copy,
    // and points given to it later would not reach the player in the scene.
    const auto join = [](const std::string& name, int points) -> RankedPlayer& {
        auto& player = SceneObject::Create(name).AddComponent<RankedPlayer>();
        player.Init(name, name == "Me");
        player.SetPoints(points);
        return player;
    };
    join("Ann", 20);
    join("Bob", 30);
    RankedPlayer& me = join("Me", 10);
    StepFrames();
    me.AddPoints(1);
    StepFrames();
    // Top has room for the leader alone, so the local player appears in the extra cell with the
    // real place, 3.
    EXPECT_THAT(TextsOf(live), ElementsAre("Bob", "1", "30pts", "Me", "3", "11pts"));
    EXPECT_EQ(live.GetTransform().Child(1).Object().GetComponent<Text>()->FontSize(), 24);

    const SceneObject& list =
        SpawnOnCanvas(R"({"rect": {}, "components": {"RankingWidget": {"cellModel": "Cell", "layout": "."}}})");
    // The list has to be filled before the points change, since the last check relies on its
    // holding the older standings.
    StepFrames();
    me.SetPoints(30);
    StepFrames();
    // The local player now ties with Bob at 30 and is placed ahead. Being in the top cell already,
    // the player is not repeated in the extra one, which is hidden.
    EXPECT_THAT(TextsOf(live), ElementsAre("Me", "1", "30pts"));
    // The list keeps the standings it was built with, so 11pts remains.
    EXPECT_THAT(TextsOf(list), ElementsAre("Bob", "1", "30pts", "Ann", "2", "20pts", "Me", "3", "11pts"));
}

}  // namespace
