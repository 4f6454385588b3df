#pragma once

#include <string>
#include <vector>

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
    void OnUpdate() override;
    /// Opens the first of the prompts that nobody asked for that has something to show, once the screen is free.
    void TryNextUnaskedPrompt();
    void GameplayEvents_HideStartScreen(bool visible) { EnableVisual(visible); }
    void UpgradeUpgraded(const std::string& upgradeName);

    static inline bool s_initialised = false;
    /// How long the screen must have been free before a prompt nobody asked for may open.
    static constexpr float FREE_SCREEN_PAUSE = 1.5f;
    static constexpr float LONGEST_FRAME_SEEN = 0.1f;

    /// Each gives whether it opened; a visit opens at most one of them, and none over another pop-up.
    using UnaskedPrompt = bool (*)();
    std::vector<UnaskedPrompt> m_unaskedPrompts;
    /// A screen that is free when it starts has been free long enough.
    float m_freeFor = FREE_SCREEN_PAUSE;
    bool m_popUpShown = false;

    engine::Handle<engine::CanvasGroup> m_canvasGroup;
    engine::Handle<engine::SceneObject> m_pickCase;
};
