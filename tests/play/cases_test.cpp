/*
 * Plays whole cases through the game's screens, from the choice of officer to the reward, and
 * checks what the player then sees, owns and has locked up. A test adjusts m_setup first, starts
 * the game with Boot, Session or Launch, and then drives it by action names and by touches at
 * points. Checks read a fresh Look from See() or ask the game's own objects. Money and prisoners
 * carry over between the runs of one test, so some tests end a run and start another to see what
 * was kept. The reward rises a step with each solved case, so an expected sum depends on the cases
 * solved before it.
 */
#include <gmock/gmock.h>

#include <regex>

#include "core/arbor.h"
#include "economy/market_access.h"
#include "engine/camera/camera.h"
#include "engine/camera/virtual_camera.h"
#include "engine/render/display.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/screen_points.h"
#include "game/characters/suspect.h"
#include "game/director/game_manager.h"
#include "game/director/jail.h"
#include "game/gameplay_events.h"
#include "game/levels/level_manager.h"
#include "game/lineup/suspect_manager.h"
#include "game/screens/choose_gender_screen.h"
#include "game/screens/game_screen.h"
#include "game/screens/game_screen_manager.h"
#include "game/screens/level_complete_screen.h"
#include "game/screens/pick_case_widget.h"
#include "platform/stand_ins/call_log.h"
#include "play/play_test.h"
#include "support/settings_overlay.h"

using drive::Look;
using testing::Contains;

namespace {

class Cases : public test::PlayTest {
protected:
    // What the second solved case pays before any multiplier; the special case below shows it as
    // $110.
    static constexpr int SECOND_REWARD = FIRST_REWARD + REWARD_STEP;

    // Counts the suspects parented under the jail. The jail is dereferenced unchecked, so it must
    // be in the scene when this is called.
    static std::size_t Prisoners() {
        return engine::FindComponent<Jail>()->Object().GetComponentsInChildren<Suspect>().size();
    }

    /// Twice within one frame, before the screen can go.
    template <class Widget>
    static void Repeat(std::string_view name) {
        // The action is looked up once and kept, so the second call goes through even if the first
        // has already changed what the widget offers. The widget itself must exist by now, since
        // nothing here waits for it.
        const engine::Action action = engine::FindComponent<Widget>()->FindAction(name);
        action();
        action();
    }

    // Leaves the game at the wrong verdict of the second case, with the first reward already
    // collected. The callers go on from there to either a second pick or a refusal.
    void FailSecondCase() {
        Boot();
        PlayFirstCase();
        OpenCase();
        HearStatements();
        Arrest(Who::INNOCENT);
        WaitUntil("the wrong verdict", [](const Look& look) { return look.Shows("Wrong suspect!"); });
    }
};

TEST_F(Cases, RestartKeepsLevelMoneyAndPrisoners) {
    Session([&] {
        PlayFirstCase();
        EXPECT_EQ(Money(), FIRST_REWARD);
    });
    Session([&] {
        ReturnToStart();
        EXPECT_EQ(Money(), FIRST_REWARD);
        OpenCase();
        SolveCase();
        TakeReward();
        EXPECT_EQ(Money(), FIRST_REWARD + SECOND_REWARD);
        EXPECT_THAT(See().texts, Contains("2"));
        EXPECT_EQ(Prisoners(), 2u);
    });
}

TEST_F(Cases, FirstStartNeedsNoBackend) {
    // Has to be set before Boot, which starts the game from this setup.
    m_setup.localBackend = false;
    Boot();
    PlayFirstCase();
    OpenCase();
    SolveCase();
    TakeReward();
    EXPECT_EQ(Money(), FIRST_REWARD + SECOND_REWARD);
}

// The first run ends between the verdict and the collecting, while the balance is still 0. The
// first restart must add the reward by itself, and the second restart shows that it isn't added
// again: the balance is FIRST_REWARD both times.
TEST_F(Cases, QuittingAfterTheVerdictPaysOnceAtTheNextStart) {
    Session([&] {
        ChooseOfficer();
        SolveCase();
        EXPECT_EQ(Money(), 0);
    });
    for (int start = 0; start < 2; ++start) {
        Session([&] {
            ReturnToStart();
            EXPECT_EQ(Money(), FIRST_REWARD);
        });
    }
}

TEST_F(Cases, TutorialWaitsForASketchAndLetsOnlyTheCulpritStepForward) {
    Boot();
    ChooseOfficer();
    Press("FTUE.OnGressPressed");
    Stroke(0.3f, 0.7f, 0.5f);
    // The second gives the control time to appear; checked at once, its absence would prove
    // nothing.
    Step(1);
    EXPECT_FALSE(See().FindControl("GameScreen.PressedNext"));

    HearStatements();
    Choose(Who::INNOCENT);
    Step(1);
    EXPECT_FALSE(See().FindControl("ChooseGuiltyWidget.ArrestPressed"));
    Arrest(Who::CULPRIT);
}

TEST_F(Cases, TutorialMovesOnToBlackThoughGreenWasNeverPicked) {
    Boot();
    ChooseOfficer();
    WaitForControl("FTUE.OnGressPressed");
    // A longer stroke than in the test above, enough to bring up Next although no colour was
    // picked.
    Stroke(0.3f, 0.7f, 0.5f, 70);
    WaitForControl("GameScreen.PressedNext");
    EXPECT_FALSE(See().FindControl("FTUE.OnGressPressed")) << "two hints at once, pointing two ways";
    EXPECT_FALSE(See().Shows("Tap green first"));
    Press("GameScreen.PressedNext");
    WaitForControl("FTUE.OnBlackPressed");
    EXPECT_FALSE(See().FindControl("FTUE.OnGressPressed"));
}

TEST_F(Cases, TutorialTakesGreenTappedBeforeItsHintAppears) {
    Boot();
    ChooseOfficer();
    // All swatches share one action name, so they can be told apart only by place. Reading them
    // anew on each call lets the wait below see them arrive.
    const auto swatches = [] {
        std::vector<Look::Control> found = See().controls;
        std::erase_if(found, [](const Look::Control& control) { return control.action != "ColourButton.Pressed"; });
        std::ranges::sort(found, {}, &Look::Control::x);
        return found;
    };
    WaitUntil("the swatches", [&](const Look&) { return swatches().size() >= 9; });
    // The test is about a tap that beats the hint, so it stops here if the hint is already up.
    ASSERT_FALSE(See().Shows("Tap green first"));
    const engine::Rect area =
        engine::ScreenRectOf(*engine::RectTransform::Of(*engine::SceneObject::Find("ColourGreen")));
    const auto controls = swatches();
    // Picks the swatch whose x is nearest the middle of the green object. The list is kept in a
    // local because min_element returns an iterator into it, and it can't be empty after the wait
    // for nine.
    const Look::Control green = *std::ranges::min_element(
        controls, {}, [&](const Look::Control& control) { return std::abs(control.x - (area.x + area.width / 2)); });
    Driver().Tap(green.x, green.y);

    WaitUntil("the first statement", [](const Look& look) { return look.Shows("Sketch to go on"); });
    Step(1);
    EXPECT_FALSE(See().FindControl("FTUE.OnGressPressed")) << "green is picked already";
    Stroke(0.2f, 0.8f, 0.5f, 30);
    const Look::Area pad = See().pad.value();
    // The pad is measured from the top, and pixels from the bottom.
    const float fromBottom = engine::Display::Size().y - (pad.y + pad.height / 2);
    const engine::Colour ink = PixelAt(static_cast<int>(pad.x + pad.width / 2), static_cast<int>(fromBottom));
    // White, grey and black have equal green and red, so the margin of 0.2 rules out both bare
    // paper and black ink.
    EXPECT_GT(ink.g, ink.r + 0.2f) << "the stroke is green";

    HearStatements();
    Arrest(Who::CULPRIT);
}

TEST_F(Cases, TutorialCountsInkDrawnAheadTowardTheNextStatement) {
    Boot();
    ChooseOfficer();
    WaitForControl("FTUE.OnGressPressed");
    EXPECT_TRUE(See().Shows("Sketch to go on")) << "the wait for ink is shown before any is drawn";
    // Drawn in one go before the first Next. The second Next must then come with no further
    // stroke.
    Stroke(0.2f, 0.8f, 0.5f, 150);
    Press("GameScreen.PressedNext");
    WaitForControl("GameScreen.PressedNext");
    EXPECT_TRUE(See().Shows("2/2")) << "two statements' worth of sketching was already on the pad";
}

TEST_F(Cases, TutorialInkMeterIsSeenFullBeforeNextTakesItsPlace) {
    Boot();
    ChooseOfficer();
    Press("FTUE.OnGressPressed");
    engine::Transform* bar = engine::FindComponent<GameScreen>()->GetTransform().Search("InkMeter/Bar");
    ASSERT_TRUE(bar);
    // Just inside the bar's round end: a meter filled that far reads as full.
    const engine::Rect area = engine::ScreenRectOf(*engine::RectTransform::Of(bar->Object()));
    // Full means that the bar is on show and the pixel 93% of the way along it is dark in red. The
    // rectangle's y goes to PixelAt unturned, unlike the pad's.
    const auto full = [&] {
        return bar->Object().IsActiveInHierarchy() &&
               PixelAt(static_cast<int>(area.x + area.width * 0.93f), static_cast<int>(area.y + area.height / 2)).r <
                   0.5f;
    };
    const auto next = [] { return See().FindControl("GameScreen.PressedNext") != nullptr; };

    const Look::Area pad = See().pad.value();
    Driver().Down(pad.x + pad.width / 2, pad.y + pad.height / 2);
    int frames = 0;
    // Keeps the finger down and shifts it by one on alternate turns (x + 0, x + 1, x + 0), so
    // there is always movement to draw with. If 600 turns pass without a full meter, the check on
    // fullFrames below fails, as its loop then stops at 0.
    for (; frames < 600 && !full(); ++frames) {
        ASSERT_FALSE(next()) << "Next came after " << frames << " frames, and the meter never looked full";
        Driver().Move(pad.x + pad.width / 2 + static_cast<float>(frames % 2), pad.y + pad.height / 2);
    }
    Driver().Up();
    EXPECT_GT(frames, 30) << "the meter filled without the sketching";
    int fullFrames = 0;
    // Counts the frames from the first full one until Next appears. It stops early if the meter
    // stops looking full, so a flicker can't pass as a long display.
    for (; fullFrames < 120 && !next(); ++fullFrames) {
        if (!full()) break;
        StepFrames(1);
    }
    EXPECT_GE(fullFrames, 20) << "the full meter shows long enough to be seen";
    EXPECT_TRUE(StepUntil(next, 1)) << "and then Next takes its place";
}

TEST_F(Cases, MoneyReadsAlikeOnTheVerdictAndInTheWalletInEitherLanguage) {
    struct Visit {
        const char* language;
        const char* reward;
        const char* balance;
    };
    // The order matters, because the second launch goes on from the first one's save. English
    // collects 1,560 on the first case; Spanish collects 1,570 on the second, and the wallet then
    // holds 1,560 + 1,570 = 3,130.
    for (const auto& [language, reward, balance] : {Visit{"en", "$1,560", "$1,560"}, Visit{"es", "$1.570", "$3.130"}}) {
        SCOPED_TRACE(language);
        m_setup.device.language = language;
        Launch([&] {
            // Laid over the settings before the first scene loads, so the very first case already
            // pays the changed reward.
            test::OverlaySettings(R"({"gameplaySettings": {"rewards": {"startingReward": 1560}}})");
            Driver().LoadFirstScene();
            StartCase();
            SolveCase();
            WaitUntil("the reward", [&](const Look& look) { return look.Shows(reward); });
            TakeReward();
            ReturnToStart();
            WaitUntil("the wallet", [&](const Look& look) { return look.Shows(balance); });
        });
    }
}

TEST_F(Cases, PercentagesReadAlikeInTheJailAndTheOfficeInEitherLanguage) {
    const std::regex percentage(R"(\d+\s*%)");
    // The first pattern finds a percentage with or without a space, and this one accepts only
    // digits right against the sign. "50 %" is therefore collected and then rejected, while "50%"
    // passes.
    const std::regex unspaced(R"(.*\d+%.*)");
    for (const char* language : {"en", "es"}) {
        SCOPED_TRACE(language);
        m_setup.device.language = language;
        Launch([&] {
            Driver().LoadFirstScene();
            StartCase();
            SolveCase();
            TakeReward();
            std::vector<std::string> seen;
            // Runs on every look during a wait, so a text that shows only for part of it is still
            // caught, and each text is kept once. The result tells whether the start screen is
            // reached; the wait for the pop-up ignores it.
            const auto collect = [&](const Look& look) {
                for (const std::string& text : look.texts) {
                    if (std::regex_search(text, percentage) && std::ranges::find(seen, text) == seen.end()) {
                        seen.push_back(text);
                    }
                }
                return look.FindControl("StartScreen.StartGame") != nullptr;
            };
            WaitUntil("the progress", [&](const Look& look) {
                collect(look);
                return look.popups == std::vector<std::string>{"PopUpProgressReward"};
            });
            ReturnToStart();
            WaitUntil("the office", collect);
            // Without this, a run that collected nothing would pass the loop below.
            ASSERT_GE(seen.size(), 2u);
            for (const std::string& text : seen) EXPECT_TRUE(std::regex_match(text, unspaced)) << text;
        });
    }
}

TEST_F(Cases, JailCopesWithACulpritWhoHasLeftTheCatalogue) {
    Boot();
    ChooseOfficer();
    SolveCase();
    LevelManager& levels = LevelManager::Instance();
    // The culprit just solved is from J01, the first case. The catalogue is rebuilt without it
    // after the verdict but before the jail opens, so the jail has to do without his level and
    // shows nobody.
    levels.ClearData();
    for (const char* name : {"J02", "J03", "J04"}) levels.AddLevel(name, 0);
    levels.DataPopulated();

    TakeReward();
    EXPECT_EQ(Prisoners(), 0u);
    ReturnToStart();
}

TEST_F(Cases, ScreensOutsideTheFlowLeadBackToTheStart) {
    using ScreenID = GameScreenManager::ScreenID;
    Boot();
    PlayFirstCase();
    GameScreenManager::ReplaceScreen(ScreenID::GAME_OVER);
    Press("GameOverScreen.ResetGame");
    GameScreenManager::PushScreen(ScreenID::LEVEL_SELECT);
    Press("LevelSelectScreen.OnBackPressed");
    WaitForControl("StartScreen.StartGame");
}

TEST_F(Cases, RepeatedChoiceStartsOneCaseAndPaysOnce) {
    // Nothing here ends the subscription, so the counter is static: it outlives the test body, and
    // the lambda needs no capture.
    static int starts = 0;
    GameplayEvents::GameStarted.Subscribe([] { ++starts; });
    Boot();
    Press("ChooseGenderScreen.ChooseMale");
    Repeat<ChooseGenderScreen>("Confirm");
    EXPECT_EQ(starts, 1);

    SolveCase();
    WaitForControl("LevelCompleteScreen.Collect");
    Repeat<LevelCompleteScreen>("Collect");
    WaitForScreen("JailScreen");
    EXPECT_EQ(Money(), FIRST_REWARD);
    EXPECT_EQ(Prisoners(), 1u);

    ReturnToStart();
    Press("StartScreen.StartGame");
    // Repeat doesn't wait for its widget, so the files need time to come up first.
    Step(1);
    Repeat<FileButton>("OnPressed");
    EXPECT_EQ(starts, 2);
}

TEST_F(Cases, VideoBuysASecondPick) {
    FailSecondCase();
    Press("PickAgainWidget.PressedPickAgainReward");
    WatchVideo();
    Arrest(Who::CULPRIT);
    const SuspectManager& row = GameManager::Instance().GetSuspectManager();
    const engine::Layer overTheVerdict = row.Solution()->Object().GetLayer();
    // The culprit shares his own layer by definition, so it is the innocents who are tested: none
    // of them may be lifted above the verdict with him.
    for (const auto& suspect : row.Suspects()) {
        EXPECT_EQ(suspect->Object().GetLayer() == overTheVerdict, row.IsCorrect(suspect.Get()));
    }
    TakeReward();
    EXPECT_EQ(Money(), FIRST_REWARD + SECOND_REWARD);
}

TEST_F(Cases, TheSuspectWronglyArrestedIsMarkedAndCannotBeArrestedAgain) {
    FailSecondCase();
    const SuspectManager& row = GameManager::Instance().GetSuspectManager();
    const auto wrong =
        std::ranges::find_if(row.Suspects(), [&](const auto& one) { return row.WasWronglyArrested(one.Get()); });
    ASSERT_NE(wrong, row.Suspects().end());
    // Held across the video and the return to the row, so the checks below also rely on the row
    // keeping the same suspects.
    Suspect& innocent = **wrong;
    Press("PickAgainWidget.PressedPickAgainReward");
    WatchVideo();
    // The game screen without a pad is the row of suspects; with a pad it would still be the
    // sketching.
    WaitUntil("the row", [](const Look& look) { return look.screen == "GameScreen" && !look.pad; });
    Step(1);
    EXPECT_TRUE(innocent.GetTransform().Search("Cross")) << "he wears the red cross";
    EXPECT_EQ(
        std::ranges::count_if(row.Suspects(), [](const auto& one) { return one->GetTransform().Search("Cross"); }), 1);

    // A player who has not seen the cross drags him to the middle and taps him.
    const auto marked = [] {
        const std::vector<Look::Suspect> row = See().suspects;
        return *std::ranges::find_if(row, &Look::Suspect::marked);
    };
    // Drags against the offset from 270, by at most 200 at a time, until he is within 60 of it. At
    // x = 520 the offset of 250 is cut to 200, so the finger goes from 270 to 70. The pause lets
    // the row come to rest before it is read again.
    for (int drags = 0; drags < 30 && std::abs(marked().x - 270) > 60; ++drags) {
        Driver().Down(270, marked().y);
        Driver().Move(270 - std::clamp(marked().x - 270, -200.0f, 200.0f), marked().y);
        Driver().Up();
        Step(0.5);
    }
    Driver().Tap(marked().x, marked().y);
    Step(1.5);
    EXPECT_TRUE(innocent.IsInLine());
    EXPECT_FALSE(See().FindControl("ChooseGuiltyWidget.ArrestPressed"));

    Arrest(Who::CULPRIT);
    WaitUntil("the right verdict", [](const Look& look) { return look.Shows("Guilty!"); });
}

TEST_F(Cases, DecliningTheSecondPickRestartsTheCaseAndOffersASkip) {
    FailSecondCase();
    Press("PickAgainWidget.PressedNoThanks");
    WaitForControl("DrawingWidget.PressedClearButton");
    Press("SkipLevel.OnSkipPressed");
    WatchVideo();
    // Only two frames, so a camera that glides to the row would still be caught on its way.
    StepFrames(2);
    const GameManager& director = GameManager::Instance();
    EXPECT_LE(director.MainCamera().GetTransform().Position().x, director.PickCamera().GetTransform().Position().x + 1)
        << "the view cuts to the row, and does not fly through the office's wall";
    TakeReward();
    EXPECT_EQ(Money(), FIRST_REWARD + SECOND_REWARD);

    ReturnToStart();
    OpenCase();
    Stroke(0.3f, 0.7f, 0.5f);
    // The skip was offered after a failure; this new case has none.
    EXPECT_FALSE(See().FindControl("SkipLevel.OnSkipPressed"));
}

TEST_F(Cases, SpecialCaseRevealsItsMultiplierBeforeAnyButtonPays) {
    Boot();
    PlayFirstCase();
    OpenCase(File::SPECIAL);
    SolveCase();
    WaitUntil("the plain reward", [](const Look& look) { return look.Shows("$110"); });
    // Either button may come first. Whichever does, the multiplied sum must already be on show:
    // 110 x 3 = 330.
    WaitUntil("a button that pays", [](const Look& look) {
        return look.FindControl("LevelCompleteScreen.Collect") || look.FindControl("LevelCompleteScreen.CollectDouble");
    });
    EXPECT_THAT(See().texts, testing::IsSupersetOf({"x3", "$330"}));

    TakeReward("LevelCompleteScreen.CollectDouble");
    EXPECT_EQ(Money(), FIRST_REWARD + SECOND_REWARD * 3 * 2);
}

TEST_F(Cases, SubscriberEarnsDoubleAndFivefoldForASpecialCase) {
    Boot();
    WaitForControl("ChooseGenderScreen.ChooseMale");
    Step(2);
    const auto& market = VNCore::Arbor::Market()->Deprecated();
    // Granted before any case is solved, so that even the first reward is doubled.
    market.DoInventoryTransaction(market.GetInventoryItemWithCode("subscription"), 1);
    PlayFirstCase();
    EXPECT_EQ(Money(), FIRST_REWARD * 2);

    OpenCase(File::SPECIAL);
    SolveCase();
    WaitForControl("LevelCompleteScreen.Collect");
    // Five takes the place of both the special case's three and the subscriber's two: 110 x 5 =
    // 550.
    EXPECT_THAT(See().texts, testing::IsSupersetOf({"x5", "$550"}));
}

TEST_F(Cases, TwoPlainCollectsEarnATripleOffer) {
    Boot();
    PlayFirstCase();
    OpenCase();
    SolveCase();
    TakeReward();
    ReturnToStart();
    OpenCase();
    SolveCase();
    WaitForControl("LevelCompleteScreen.Collect");
    // The triple offer replaces the double one after two collects without a bonus. The third
    // reward is one step above SECOND_REWARD, and only that one is tripled.
    EXPECT_FALSE(See().FindControl("LevelCompleteScreen.CollectDouble"));

    TakeReward("LevelCompleteScreen.CollectTriple");
    EXPECT_EQ(Money(), FIRST_REWARD + SECOND_REWARD + (SECOND_REWARD + REWARD_STEP) * 3);
}

TEST_F(Cases, APauseInACaseLeavesNoVerdictWithoutItsCase) {
    Boot();
    PlayFirstCase();
    OpenCase();
    Driver().Step(2);
    // Interrupts the second case halfway. The later pause, after the reward, gets the remaining
    // records written before the log is read.
    Pause();
    Resume();
    SolveCase();
    TakeReward();
    Pause();
    Driver().Step(2);

    // Named, because the regex iterators point into it. A missing log reads as empty and fails the
    // final check instead of passing it.
    const std::string logs = Disk().Read(DataFolder() + "/local_backend/logs.json").value_or("");
    // Matches one innermost object, with no braces inside it, that holds a game_over_stats event.
    // A record without a level is listed as "none", so a verdict recorded outside its case would
    // show up as an extra entry.
    const std::regex record(R"x(\{[^{}]*"event_info_type":"game_over_stats"[^{}]*\})x");
    const std::regex level(R"x("game_level_id":"(\w+)")x");
    std::vector<std::string> cases;
    for (auto found = std::sregex_iterator(logs.begin(), logs.end(), record); found != std::sregex_iterator();
         ++found) {
        const std::string text = found->str();
        std::smatch match;
        cases.push_back(std::regex_search(text, match, level) ? match[1].str() : "none");
    }
    // The pause sends the second attempt's record as it stands; the verdict then finds none open.
    EXPECT_THAT(cases, testing::ElementsAre("J01", "J02"));
}

}  // namespace
