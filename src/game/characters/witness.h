#pragma once

#include "engine/scene/component.h"
#include "game/characters/character_description.h"

namespace VNCore::UI {
class UIAnimator;
}

class ConfigurableCharacter;

/// The person who walks to the interview chair when a case starts. The level number alone decides the look.
class Witness : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Witness>& type);

    void Show();
    void Hide();
    /// Reseeds the shared generator.
    void Randomize();

private:
    void OnCreate() override;
    void WalkIn();

    engine::Handle<ConfigurableCharacter> m_maleConfig;
    engine::Handle<ConfigurableCharacter> m_femaleConfig;
    MaleCharacterDescription m_maleLook;
    FemaleCharacterDescription m_femaleLook;
    engine::Handle<VNCore::UI::UIAnimator> m_animator;
};
