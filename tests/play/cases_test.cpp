#include <gmock/gmock.h>

#include "engine/scene/scene_object.h"
#include "game/characters/suspect.h"
#include "game/director/jail.h"
#include "game/levels/level_manager.h"
#include "game/screens/game_screen_manager.h"
#include "play/play_test.h"

using drive::Look;
using testing::Contains;

namespace {

class Cases : public test::PlayTest {
protected:
    static constexpr int SECOND_REWARD = FIRST_REWARD + REWARD_STEP;

    static std::size_t Prisoners() {
        return engine::FindComponent<Jail>()->Object().GetComponentsInChildren<Suspect>().size();
    }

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
        WaitForControl("StartScreen.StartGame");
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
    m_setup.localBackend = false;
    Boot();
    PlayFirstCase();
    OpenCase();
    SolveCase();
    TakeReward();
    EXPECT_EQ(Money(), FIRST_REWARD + SECOND_REWARD);
}

TEST_F(Cases, QuittingAfterTheVerdictPaysOnceAtTheNextStart) {
    Session([&] {
        ChooseOfficer();
        SolveCase();
        EXPECT_EQ(Money(), 0);
    });
    for (int start = 0; start < 2; ++start) {
        Session([&] {
            WaitForControl("StartScreen.StartGame");
            EXPECT_EQ(Money(), FIRST_REWARD);
        });
    }
}

TEST_F(Cases, TutorialWaitsForASketchAndLetsOnlyTheCulpritStepForward) {
    Boot();
    ChooseOfficer();
    Press("FTUE.OnGressPressed");
    Stroke(0.3f, 0.7f, 0.5f);
    Step(1);
    EXPECT_FALSE(See().FindControl("GameScreen.PressedNext"));

    HearStatements();
    Choose(Who::INNOCENT);
    Step(1);
    EXPECT_FALSE(See().FindControl("ChooseGuiltyWidget.ArrestPressed"));
    Arrest(Who::CULPRIT);
}

TEST_F(Cases, JailCopesWithACulpritWhoHasLeftTheCatalogue) {
    Boot();
    ChooseOfficer();
    SolveCase();
    LevelManager& levels = LevelManager::Instance();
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

}  // namespace
