#pragma once

#include "core/ui/screen.h"
#include "game/game_fwd.h"

/// Shown over the cells: how many arrests the player has made.
class JailScreen : public VNUserInterface::Screen {
public:
    static void Describe(engine::TypeBuilder<JailScreen>& type);

private:
    void OnCreate() override;

    engine::Handle<engine::Text> m_arrestedCount;
};

/// The flow of a case opens neither of these two.
class GameOverScreen : public VNUserInterface::Screen {
public:
    static void Describe(engine::TypeBuilder<GameOverScreen>& type);

    void ResetGame();
};

class LevelSelectScreen : public VNUserInterface::Screen {};
