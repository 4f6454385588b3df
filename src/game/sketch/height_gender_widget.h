/*
 * Turns five button actions without parameters into calls of two private Choose overloads, one for
 * gender and one for height, so that each kind of choice is applied in a single place.
 */
#pragma once

#include "engine/scene/component.h"
#include "game/characters/config_enums.h"
#include "game/game_fwd.h"

/// Lets the player mark the culprit's gender and height, which the sketch pad then shows.
class HeightGenderWidget : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<HeightGenderWidget>& type);

    void MaleButtonPressed() { Choose(ConfigEnums::Gender::MALE); }
    void FemaleButtonPressed() { Choose(ConfigEnums::Gender::FEMALE); }
    // The three height actions are where a height is paired with its pose, so a new height needs
    // both a constant below and an action here.
    void TallButtonPressed() { Choose(ConfigEnums::Height::TALL, ANIM_TALL); }
    void MediumButtonPressed() { Choose(ConfigEnums::Height::MEDIUM, ANIM_MEDIUM); }
    void SmallButtonPressed() { Choose(ConfigEnums::Height::SMALL, ANIM_SHORT); }

private:
    static constexpr const char* ANIM_TALL = "Tall";
    static constexpr const char* ANIM_MEDIUM = "Medium";
    // The pose for SMALL is called "Short", so a pose name cannot be derived from the name of the
    // enum value.
    static constexpr const char* ANIM_SHORT = "Short";

    void OnCreate() override;
    void Choose(ConfigEnums::Gender gender);
    void Choose(ConfigEnums::Height height, const char* pose);

    engine::Handle<engine::SceneObject> m_maleSilouette;
    engine::Handle<engine::SceneObject> m_femakeSilouette;
    engine::Handle<VNCore::UI::UIAnimator> m_sizeAnim;
    engine::Handle<engine::Button> m_tallButton;
    engine::Handle<engine::Button> m_mediumbutton;
    engine::Handle<engine::Button> m_smallButton;
    engine::Handle<engine::Button> m_maleButton;
    engine::Handle<engine::Button> m_femaleButton;
};
