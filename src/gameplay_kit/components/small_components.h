#pragma once

#include <string>

#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "gameplay_kit/components/designer_event.h"

namespace VNGameplay {

/// Stops scaled time for as long as it exists.
class TimeStopper : public engine::Component {
private:
    void OnCreate() override;
    void OnDestroy() override;

    float m_timeScale = 1;
};

/// Destroys its object after a while, even if that is switched off meanwhile.
class KillMePlease : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<KillMePlease>& type);
    /// The same for any object, in scaled seconds from now.
    static void DestroyAfter(engine::SceneObject& object, float seconds);

private:
    void OnCreate() override;
    void OnStart() override;

    /// Whether the time counts from the creation or from the first frame.
    bool m_onAwake = true;
    float m_killTime = 0;
};

using ColliderEvent = DesignerEvent<engine::Collider&>;
/// Flat colliders are colliders too.
using Collider2DEvent = ColliderEvent;

/// Runs its actions when a collider enters the trigger on its object.
class ExecuteOnTrigger : public engine::Component, public engine::TriggerHandler {
public:
    static void Describe(engine::TypeBuilder<ExecuteOnTrigger>& type);

    ColliderEvent& Events() { return m_events; }
    void OnTriggerEnter(engine::Collider& other) override;

private:
    virtual bool HearsFlatColliders() const { return false; }

    ColliderEvent m_events;
};

/// The same for flat colliders.
class ExecuteOnTrigger2D : public ExecuteOnTrigger {
private:
    bool HearsFlatColliders() const override { return true; }
};

/// Passes a named event, such as an animation's, on to its actions.
class EventPropagator : public engine::Component {
public:
    using StringEvent = DesignerEvent<const std::string&>;

    static void Describe(engine::TypeBuilder<EventPropagator>& type);

    StringEvent& Event() { return m_event; }
    void PropagateEvent(const std::string& eventName) { m_event.Invoke(eventName); }

private:
    StringEvent m_event;
    /// What an animation's "PropagateEvent" passes on, because those events carry no arguments.
    std::string m_eventName;

    void PropagateOwnEvent() { PropagateEvent(m_eventName); }
};

/// Asks for the ambient cross-promotion slot at its first frame.
class TryShowAmbientAd : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<TryShowAmbientAd>& type);

private:
    void OnStart() override;

    /// Where the slot goes; without one, under this object.
    engine::Handle<engine::Transform> m_parent;
};

/// Marks what only a build for desktop stores would use, and removes itself at its first frame.
class DesktopApp : public engine::Component {
private:
    void OnStart() override { Destroy(); }
};

}  // namespace VNGameplay
