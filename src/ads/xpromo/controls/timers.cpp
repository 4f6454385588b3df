/*
 * One base countdown does the timing, and its subclasses decide what is displayed and what happens
 * at zero. StartTimer arms it, and each update then subtracts the frame time, displays the rest
 * and calls RanOut when nothing is left. The counters reveal a button at that point, and its click
 * goes out as a driver event.
 */
#include "ads/xpromo/controls/timers.h"

#include "ads/xpromo/xpromo_events.h"
#include "engine/base/time.h"
#include "engine/scene/describe.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace VNXPromo::UI {

using namespace engine;
using DriverEvents = Events::XPromoDisplayDriverEvents;

PARADE_COMPONENT(DurationTimer);
PARADE_COMPONENT(RevealTimer);
PARADE_COMPONENT(CloseCounterController);
PARADE_COMPONENT(SkipCounterController);

void Countdown::StartTimer() {
    m_timeRemaining = m_fullTime;
    m_startTime = true;
    // The flag starts as true, so EnableTimer alone cannot set off a countdown that was never
    // started.
    m_hasRunOut = false;
}

void Countdown::OnUpdate() {
    if (!m_startTime || m_hasRunOut) return;
    m_timeRemaining = std::max(m_timeRemaining - Time::UnscaledDelta(), 0.0f);
    DisplayTime(m_timeRemaining);
    // The comparison with 0 is exact because std::max returns 0 itself once time is used up. The
    // flag is set before RanOut, so a restart from there would not be undone.
    m_hasRunOut = m_timeRemaining == 0;
    if (m_hasRunOut) RanOut();
}

void DurationTimer::RanOut() {
    DriverEvents::SendDurationTimerEndedEvent();
}

void RevealTimer::RanOut() {
    for (Transform* child : Object().GetTransform().Children()) child->Object().SetActive(true);
}

void BaseTimerCount::Describe(TypeBuilder<BaseTimerCount>& type) {
    type.Field("timerSprite", &BaseTimerCount::m_timerSprite)
        .Field("timerText", &BaseTimerCount::m_timerText)
        .Field("button", &BaseTimerCount::m_button);
}

void BaseTimerCount::OnCreate() {
    m_button->Clicked.Subscribe(this, &BaseTimerCount::OnClickExit);
}

void BaseTimerCount::DisplayTime(float secondsLeft) {
    constexpr int SECONDS_PER_MINUTE = 60;
    // Adding one before the cut rounds up: 4.2 seconds left shows 5, and 0.3 shows 1.
    m_timerText->SetText(std::to_string(static_cast<int>(secondsLeft + 1) % SECONDS_PER_MINUTE));
    // A total time of 0 would divide by zero, so the ring is simply empty then.
    m_timerSprite->SetFillAmount(m_fullTime > 0 ? secondsLeft / m_fullTime : 0);
}

void BaseTimerCount::RanOut() {
    m_timerText->Object().SetActive(false);
    // The button has to start inactive in the scene, or the player could press it before the
    // countdown ends.
    m_button->Object().SetActive(true);
}

void CloseCounterController::Describe(TypeBuilder<CloseCounterController>& type) {
    type.Base<BaseTimerCount>();
}

void CloseCounterController::OnClickExit() {
    DriverEvents::SendExitButtonPressedEvent();
}

void SkipCounterController::Describe(TypeBuilder<SkipCounterController>& type) {
    type.Base<BaseTimerCount>();
}

void SkipCounterController::OnClickExit() {
    DriverEvents::SendSkipButtonPressedEvent();
}

}  // namespace VNXPromo::UI
