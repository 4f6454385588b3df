#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/characters/character_animations.h"

/// Plays one state on the UIAnimator that comes before it on its object.
class PlayAnim : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<PlayAnim>& type);

private:
    void OnCreate() override;

    std::string m_anim = CharacterAnimations::ANIM_CHARACTER_ARRESTED_GUILTY;
};

/// Marks the chairs.
class Chairs : public engine::Component {};

/// Marks the station.
class PoliceStation : public engine::Component {};
