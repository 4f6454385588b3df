/*
 * Judges a stroke once, at release, by the straight line from the press point and the time taken.
 * One that is long and fast enough goes to Recognise as a unit vector, which fires at most one
 * event.
 */
#include "gameplay_kit/input/swipe_detector.h"

#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/scene/describe.h"

using namespace engine;

namespace VNGameplay {

PARADE_COMPONENT(SwipeDetector);

void SwipeDetector::Describe(TypeBuilder<SwipeDetector>& type) {
    type.Base<Component>()
        .Field("maxAngleDiff", &SwipeDetector::m_maxAngleDiff)
        .Field("minDist", &SwipeDetector::m_minDist)
        .Field("minSpeed", &SwipeDetector::m_minSpeed)
        .Field("onSwipeUp", &SwipeDetector::m_onSwipeUp)
        .Field("onSwipeDown", &SwipeDetector::m_onSwipeDown)
        .Field("onSwipeLeft", &SwipeDetector::m_onSwipeLeft)
        .Field("onSwipeRight", &SwipeDetector::m_onSwipeRight);
}

void SwipeDetector::OnUpdate() {
    if (Input::WentDown()) {
        m_startPos = Input::PointerPosition();
        m_mouseDownTime = Time::Now();
    }
    if (!Input::WentUp()) return;

    const Vec2 travel = Input::PointerPosition() - m_startPos;
    const float distance = glm::length(travel);
    const auto seconds = static_cast<float>(Time::Now() - m_mouseDownTime);
    // The speed test is multiplied out, so no time of zero is divided by. With a least speed of
    // 500, a stroke of 0.4 seconds must exceed 200 pixels.
    if (distance > m_minDist && distance > m_minSpeed * seconds) Recognise(travel / distance);
}

void SwipeDetector::Recognise(Vec2 direction) {
    // A unit vector's component is the cosine of its angle to that axis. At 30 degrees the bound
    // is about 0.866, so (0.6, 0.8) fires nothing. Above 45 degrees the ranges overlap, and the x
    // tests win by coming first.
    const float leastAlignment = std::cos(glm::radians(m_maxAngleDiff));
    if (-direction.x > leastAlignment) {
        m_onSwipeRight.Invoke();
    } else if (direction.x > leastAlignment) {
        m_onSwipeLeft.Invoke();
    } else if (direction.y > leastAlignment) {
        m_onSwipeUp.Invoke();
    } else if (-direction.y > leastAlignment) {
        m_onSwipeDown.Invoke();
    }
}

}  // namespace VNGameplay
