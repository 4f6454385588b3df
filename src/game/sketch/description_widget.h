#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/game_fwd.h"

/// The card that shows one statement of the witness, in the first text below it.
class DescriptionWidget : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DescriptionWidget>& type);

    /// Statement `number` of `total`, counted from 1.
    void Intro(std::string text, int number, int total);
    void Outro(engine::Action callback);

private:
    void OnCreate() override;

    engine::Handle<engine::Text> m_count;

    engine::Handle<VNCore::UI::UIAnimator> m_animator;
    engine::Handle<engine::Text> m_maintext;
};
