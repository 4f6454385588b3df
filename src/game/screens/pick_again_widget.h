#pragma once

#include "engine/scene/component.h"
#include "game/game_fwd.h"

/// What follows a wrong arrest: a second pick for a video, or the same case again from the start. It must be off in its
/// template, so that it is created only when the verdict brings it up.
class PickAgainWidget : public engine::Component {
public:
    static constexpr float NO_RETRY_RESET_SCENE_DELAY = 2;

    static void Describe(engine::TypeBuilder<PickAgainWidget>& type);

    void PressedPickAgainReward();
    void PressedNoThanks();

private:
    void OnCreate() override;
    void ShowNoThanksButton();
    void PostPickAgainAd();
    void SoftResetScene();

    engine::Handle<engine::SceneObject> m_pickAgainButton;
    engine::Handle<engine::Button> m_noThanksButton;

    /// Both buttons stay live while a video is awaited; only the first outcome counts.
    bool m_decided = false;
};
