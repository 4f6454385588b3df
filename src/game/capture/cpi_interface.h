#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "game/game_fwd.h"

// The hint and the ending of a capture scene. The scene's time may stand still, so their animators are unscaled.

/// Lets an animation or a timeline announce the scene's end.
class CPICompletedEvent : public engine::Component {
public:
    using BasicDelegate = engine::Event<>;

    static inline BasicDelegate CPILevelComplete;
    static constexpr engine::Sender SendLevelCompleteEvent{CPILevelComplete};

    static void Describe(engine::TypeBuilder<CPICompletedEvent>& type);

    void TriggerCompleteEvent() { SendLevelCompleteEvent(); }
};

/// Keeps the completion screen hidden until the end.
class CPICanvas : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<CPICanvas>& type);

private:
    void OnCreate() override;

    engine::Handle<engine::SceneObject> m_levelCompleteScreen;
};

/// The hint that shows while no finger is down.
class CPIFTUE : public engine::Component {
private:
    void OnCreate() override;

    engine::Handle<VNCore::UI::UIAnimator> m_uiAnimator;
};

class CPILevelCompleteScreen : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<CPILevelCompleteScreen>& type);

    /// Starts the scene over.
    void PressedContinue();
};
