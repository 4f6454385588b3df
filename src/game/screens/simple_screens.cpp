/*
 * Puts the player's current level on the jail screen as the number of arrests, and takes the game
 * over screen back to the start screen on reset.
 */
#include "game/screens/simple_screens.h"

#include "engine/scene/describe.h"
#include "engine/ui/text.h"
#include "game/screens/game_screen_manager.h"
#include "gameplay_kit/progress/game_progress_manager.h"

using namespace engine;

PARADE_COMPONENT(JailScreen);
PARADE_COMPONENT(GameOverScreen);
PARADE_COMPONENT(LevelSelectScreen);

void JailScreen::Describe(TypeBuilder<JailScreen>& type) {
    type.Base<Screen>().Field("arrestedCount", &JailScreen::m_arrestedCount);
}

void JailScreen::OnCreate() {
    // Read once, on creation, so a later change of level does not reach the text.
    m_arrestedCount->SetText(std::to_string(VNGameplay::GameProgressManager::CurrentLevel()));
}

void GameOverScreen::Describe(TypeBuilder<GameOverScreen>& type) {
    type.Base<Screen>().Action("ResetGame", &GameOverScreen::ResetGame);
}

void GameOverScreen::ResetGame() {
    GameScreenManager::ReplaceScreen(GameScreenManager::ScreenID::START_SCREEN);
}
