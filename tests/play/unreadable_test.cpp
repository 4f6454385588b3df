#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/resources.h"
#include "play_test.h"
#include "support/temporary_folder.h"

using namespace testing;

namespace {

class Unreadable : public test::PlayTest {
protected:
    /// Puts a file of the template's name in front of the game's own and takes it away, as when no file handle is
    /// left to read the template with. What the file held never matters: it is gone before anything reads it.
    void MakeUnreadable(const std::string& path) {
        namespace fs = std::filesystem;
        ASSERT_TRUE(engine::Resources::Exists(fs::path(path).replace_extension().generic_string())) << path;
        const fs::path copy = fs::path(m_folder.Path()) / path;
        fs::create_directories(copy.parent_path());
        std::ofstream{copy};
        engine::Resources::Mount(m_folder.Path());
        fs::remove(copy);
    }

    test::TemporaryFolder m_folder;
};

// A screen that cannot be built is one clear message, and the game goes on: here from the verdict to the start.
TEST_F(Unreadable, AJailScreenThatCannotBeReadIsOneMessageAndTheGameGoesOn) {
    Boot();
    ChooseOfficer();
    SolveCase();
    MakeUnreadable("Prefabs/Screens/JailScreen.json");
    Press("LevelCompleteScreen.Collect");
    const std::string message = "Part of the game could not be loaded, so it goes on without it.";
    WaitUntil("the message", [&](const drive::Look& look) { return std::ranges::count(look.texts, message) == 1; });
    Press("PopUpInfo.OnClosedPopUpPressed");
    ReturnToStart();
    EXPECT_THAT(TakeLog("Prefabs/Screens/JailScreen.json: cannot be read"), SizeIs(1));
    EXPECT_EQ(Money(), FIRST_REWARD);
}

// Every screen of a case that cannot be built leaves a way on, and the player keeps what he earned.
TEST_F(Unreadable, TheCasesScreenThatCannotBeReadIsOneMessageAndTheStartScreenAgain) {
    Boot();
    PlayFirstCase();
    MakeUnreadable("Prefabs/Screens/GameScreen.json");
    Press("StartScreen.StartGame");
    Driver().Step(1);
    const drive::Look files = See();
    const auto plain = std::ranges::find(files.controls, "FileButton.OnPressed", &drive::Look::Control::action);
    ASSERT_NE(plain, files.controls.end());
    Driver().Tap(plain->x, plain->y);
    WaitForControl("PopUpInfo.OnClosedPopUpPressed");
    Press("PopUpInfo.OnClosedPopUpPressed");
    ReturnToStart();
    EXPECT_THAT(TakeLog("Prefabs/Screens/GameScreen.json: cannot be read"), Not(IsEmpty()));
    EXPECT_EQ(Money(), FIRST_REWARD);
}

TEST_F(Unreadable, AVerdictThatCannotBeReadPaysTheRewardAndGoesOnToJail) {
    Boot();
    ChooseOfficer();
    HearStatements();
    MakeUnreadable("Prefabs/Screens/LevelCompleteScreen.json");
    Choose(Who::CULPRIT);
    Driver().Step(0.3);
    Press("ChooseGuiltyWidget.ArrestPressed");
    WaitForControl("PopUpInfo.OnClosedPopUpPressed");
    Press("PopUpInfo.OnClosedPopUpPressed");
    ReturnToStart();
    EXPECT_EQ(Money(), FIRST_REWARD);
    EXPECT_EQ(CasesSolved(), 1);
}

}  // namespace
