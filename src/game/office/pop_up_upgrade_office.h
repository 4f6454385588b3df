#pragma once

#include "core/ui/pop_up_base.h"

namespace engine {
class Text;
}

/// Offers the office's next level for a video. However it closes, it brings the start screen back.
class PopUpUpgradeOffice : public VNCore::UI::PopUpBase {
public:
    static constexpr const char* PREFAB_NAME = "Prefabs/Popups/PopUpUpgradeOffice";
    static constexpr float START_SCREEN_ENABLE_DELAY = 1;

    static void Describe(engine::TypeBuilder<PopUpUpgradeOffice>& type);

    void OnVideoPressed();
    void OnNoThanksPressed();

private:
    void OnCreate() override;
    void OnStart() override;
    void HandleDestroyed() override;
    void SetUpNoThanks();
    void ShowNoThanks();
    void OnSuccess();
    void Decline();
    static engine::Routine EnableStartScreen();

    engine::Handle<engine::SceneObject> m_noThanks;
    /// Names the price of the level that the video skips, so that the next price, a step further, is no surprise.
    engine::Handle<engine::Text> m_body;
    bool m_answered = false;
};
