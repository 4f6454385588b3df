/*
 * Turns a screen id into its prefab path and passes it to the shared ScreenManager, which does the
 * pushing, replacing and popping; no state is kept here.
 */
#include "game/screens/game_screen_manager.h"

#include <array>

#include "core/ui/screen_manager.h"

using VNUserInterface::Screen;
using VNUserInterface::ScreenManager;

std::string_view GameScreenManager::GetScreenDir(ScreenID screen) {
    // Indexed by ScreenID's value, so the order must match the enum: GAME_SCREEN is 2 and finds
    // the third entry. "NONE" holds place 0.
    static constexpr std::array ScreenDir = {
        "NONE",
        "Prefabs/Screens/StartScreen",
        "Prefabs/Screens/GameScreen",
        "Prefabs/Screens/LevelCompleteScreen",
        "Prefabs/Screens/GameOverScreen",
        "Prefabs/Screens/LevelSelectScreen",
        "Prefabs/Screens/ChooseGenderScreen",
        "Prefabs/Screens/JailScreen",
        "Prefabs/Screens/ParoleWidget",
    };
    // at() throws std::out_of_range for an id past the table, as when the enum grows and the table
    // does not.
    return ScreenDir.at(static_cast<std::size_t>(screen));
}

Screen* GameScreenManager::PushScreen(ScreenID screen, bool pushBehind) {
    return ScreenManager::Instance().PushScreen(GetScreenDir(screen), pushBehind);
}

Screen* GameScreenManager::ReplaceScreen(ScreenID screen, bool pushBehind) {
    return ScreenManager::Instance().ReplaceScreen(GetScreenDir(screen), pushBehind);
}

void GameScreenManager::PopScreen() {
    ScreenManager::Instance().PopScreen();
}
