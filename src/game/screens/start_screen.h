#pragma once

#include <string>

#include "core/ui/screen.h"
#include "game/game_fwd.h"

/// The screen between cases, from which the player opens the case files or improves the office.
class StartScreen : public VNUserInterface::Screen {
public:
    static constexpr const char* SPECIAL_OFFER_LOCATION = "home";

    static void Describe(engine::TypeBuilder<StartScreen>& type);

    /// Opens the case files.
    void StartGame();
    void EnableVisual(bool visible);

private:
    void OnCreate() override;
    void OnStart() override;
    void GameplayEvents_HideStartScreen(bool visible) { EnableVisual(visible); }
    void UpgradeUpgraded(const std::string& upgradeName);

    static inline bool s_initialised = false;

    engine::Handle<engine::CanvasGroup> m_canvasGroup;
    engine::Handle<engine::SceneObject> m_pickCase;
};
