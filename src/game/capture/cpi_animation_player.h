#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/game_fwd.h"
#include "gameplay_kit/input/touch_area.h"

/// Drives a capture scene, a staged moment to be filmed for an advert: its animators and timelines run only while a
/// finger is down.
class CPIAnimationPlayer : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<CPIAnimationPlayer>& type);

    /// Each eases over that many real seconds. Neither ends the other's ramp: the later one writes last, and wins.
    void Play(float seconds);
    void Stop(float seconds);

private:
    void OnCreate() override;
    void Event_Input(VNGameplay::TouchArea::PressType press);
    void CPICompletedEvent_CPILevelComplete() { m_enabled = false; }

    static engine::Routine SpeedOnTime(engine::Handle<engine::Animator> animator, float from, float to, float seconds);
    static engine::Routine TimeScaleOnTime(float from, float to, float seconds);

    std::vector<engine::Handle<engine::SceneObject>> m_gameObjects;
    float m_playStopTime = 0;

    std::vector<engine::Handle<engine::Animator>> m_animators;
    std::vector<engine::Handle<engine::Timeline>> m_directors;
    /// Whether touches count.
    bool m_enabled = true;
    /// Whether the timelines have been started.
    bool m_playing = false;
};
