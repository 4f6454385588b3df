/*
 * Runs a set of animations while the screen is pressed and eases them to a halt on release.
 * Animators are ramped one by one through their speed. Timelines are started once, at the first
 * press, and from then on are held and released through the global time scale, which also affects
 * whatever else runs on scaled time.
 */
#include "game/capture/cpi_animation_player.h"

#include "engine/animation/animator.h"
#include "engine/animation/timeline.h"
#include "engine/base/time.h"
#include "engine/scene/describe.h"
#include "game/capture/cpi_interface.h"

using namespace engine;
using VNGameplay::TouchArea;

namespace {

/// On real time, since the time scale is one of the things ramped.
Routine Ramp(float from, float to, float seconds, std::function<void(float)> set) {
    // A duration of 0 skips the loop, and with it the division, and goes straight to the final
    // value. That last call is also what lands exactly on it, as the loop stops short.
    for (float timer = 0; timer < seconds; timer += Time::UnscaledDelta()) {
        set(Lerp(from, to, timer / seconds));
        co_await NextFrame();
    }
    set(to);
}

template <class T>
void CollectBelow(const SceneObject& object, std::vector<Handle<T>>& found) {
    // Inactive objects count too, so those switched on later are already in the list.
    for (T* component : object.GetComponentsInChildren<T>(Inactive::INCLUDE)) found.emplace_back(component);
}

}  // namespace

PARADE_COMPONENT(CPIAnimationPlayer);

void CPIAnimationPlayer::Describe(TypeBuilder<CPIAnimationPlayer>& type) {
    type.Field("gameObjects", &CPIAnimationPlayer::m_gameObjects)
        .Field("playStopTime", &CPIAnimationPlayer::m_playStopTime);
}

void CPIAnimationPlayer::OnCreate() {
    TouchArea::Input.Subscribe(this, &CPIAnimationPlayer::Event_Input);
    CPICompletedEvent::CPILevelComplete.Subscribe(this, &CPIAnimationPlayer::CPICompletedEvent_CPILevelComplete);
    for (const Handle<SceneObject>& object : m_gameObjects) {
        CollectBelow(*object, m_animators);
        CollectBelow(*object, m_directors);
    }
    // Needs the lists filled above, since it halts the animators found there.
    Stop(0);
    // The scale is shared by the whole engine, so it is set here rather than taken as found.
    Time::SetScale(1);
}

void CPIAnimationPlayer::Event_Input(TouchArea::PressType press) {
    if (!m_enabled) return;
    if (press == TouchArea::PressType::DOWN) {
        Play(m_playStopTime);
    } else {
        Stop(m_playStopTime);
    }
}

void CPIAnimationPlayer::Play(float seconds) {
    for (const Handle<Animator>& animator : m_animators) StartRoutine(SpeedOnTime(animator, 0, 1, seconds));
    // The first press starts the timelines without touching the time scale. Later presses find
    // them started and only bring the scale back up from 0.
    if (!std::exchange(m_playing, true)) {
        for (const Handle<Timeline>& director : m_directors) director->Play();
    } else if (!m_directors.empty()) {
        StartRoutine(TimeScaleOnTime(0, 1, seconds));
    }
}

void CPIAnimationPlayer::Stop(float seconds) {
    for (const Handle<Animator>& animator : m_animators) StartRoutine(SpeedOnTime(animator, 1, 0, seconds));
    // Before the first press, or without timelines, the time scale is left alone.
    if (m_playing && !m_directors.empty()) StartRoutine(TimeScaleOnTime(1, 0, seconds));
}

Routine CPIAnimationPlayer::SpeedOnTime(Handle<Animator> animator, float from, float to, float seconds) {
    return Ramp(from, to, seconds, [animator](float speed) {
        // Tested at each step, because the animator may be destroyed while the ramp is running.
        if (animator) animator->SetSpeed(speed);
    });
}

Routine CPIAnimationPlayer::TimeScaleOnTime(float from, float to, float seconds) {
    // On scaled time a ramp up from 0 would never advance, as its own timer would stand still.
    return Ramp(from, to, seconds, &Time::SetScale);
}
