#pragma once

#include "core/ui/screen.h"
#include "game/game_fwd.h"

/// The first screen of a new game, where the player picks an officer.
class ChooseGenderScreen : public VNUserInterface::Screen {
public:
    static void Describe(engine::TypeBuilder<ChooseGenderScreen>& type);

    void ChooseMale() { Choose(false); }
    void ChooseFemale() { Choose(true); }
    /// Saves the choice, on which the first case starts.
    void Confirm();

private:
    void OnStart() override;
    void Choose(bool female);
    static void SendAnalytics(const char* gender);

    engine::Handle<engine::Button> m_confirmButton;

    bool m_female = false;
    bool m_picked = false;
    bool m_confirmed = false;
};
