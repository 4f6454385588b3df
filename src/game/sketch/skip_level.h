#pragma once

#include "engine/scene/component.h"
#include "game/game_fwd.h"

/// The button that skips a case, on its second try, for a video.
class SkipLevel : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SkipLevel>& type);

    void OnSkipPressed();
    void PostSkipAd();
    void DisableSkipButton();

private:
    void OnCreate() override;
    void OnEnable() override;
    void Withdraw();

    engine::Handle<engine::Animator> m_animator;
    engine::Handle<engine::Button> m_button;
};
