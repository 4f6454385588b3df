#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "gameplay_kit/components/designer_event.h"

namespace VNGameplay {

/// Recognises quick swipes anywhere on the screen. The level ones are named for the side that they bring into view: a
/// finger moving to the left is a right swipe.
class SwipeDetector : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SwipeDetector>& type);

private:
    void OnUpdate() override;
    void Recognise(engine::Vec2 direction);

    /// Degrees, pixels, and pixels per second.
    float m_maxAngleDiff = 45;
    float m_minDist = 60;
    float m_minSpeed = 1500;
    DesignerEvent<> m_onSwipeUp;
    DesignerEvent<> m_onSwipeDown;
    DesignerEvent<> m_onSwipeLeft;
    DesignerEvent<> m_onSwipeRight;

    engine::Vec2 m_startPos{0};
    double m_mouseDownTime = 0;
};

}  // namespace VNGameplay
