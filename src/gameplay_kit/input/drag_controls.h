#pragma once

#include "core/utils/mono_singleton.h"
#include "gameplay_kit/helpers/weak_delegate.h"
#include "gameplay_kit/input/touch_area.h"

namespace engine {
class Canvas;
}

namespace VNGameplay {

/// What a drag on a TouchArea steers.
class IDragControllable {
public:
    virtual ~IDragControllable() = default;

    /// Every frame once the finger has left the dead zone, with its offset in screen widths times the control's factor.
    virtual void ControlChanged(engine::Vec2 offset) = 0;
    virtual void ControlStop() = 0;
    virtual void ControlStart() = 0;
};

class IJoyControllable : public IDragControllable {};
class IOffsetControllable : public IDragControllable {};

/// One finger's drag away from an anchor, as both controls follow it. Distances are in screen widths.
class Drag {
public:
    void SetControllable(IDragControllable* controllable) { m_controllable = controllable; }
    void HandlePress(TouchArea::PressType press);
    /// The anchor is pulled along so that it is never further from the finger than `followDistance`.
    void Update(float deadZone, float followDistance, float factor);

    bool IsHeld() const { return m_mouseDown; }
    /// In screen pixels.
    engine::Vec2 Anchor() const { return m_initialMousePress; }

private:
    WeakDelegate<IDragControllable> m_controllable;
    engine::Vec2 m_initialMousePress{0};
    bool m_mouseDown = false;
    bool m_moving = false;
};

/// An on-screen stick that appears under the finger and follows it.
class VirtualJoystick : public VNCore::Utils::MonoSingleton<VirtualJoystick> {
public:
    static void Describe(engine::TypeBuilder<VirtualJoystick>& type);

    void RegisterControllable(IJoyControllable* controllable) { m_drag.SetControllable(controllable); }
    void DeregisterControllble() { m_drag.SetControllable(nullptr); }
    void RegisterUIVisuals(engine::SceneObject* visuals) { m_uiVisuals = visuals; }

private:
    void Init() override;
    void OnUpdate() override;
    void HandleInput(TouchArea::PressType press);
    void PlaceVisuals() const;

    float m_followDistance = 0.3f;
    float m_deadZone = 0.05f;
    float m_factor = 1;
    /// Without one, the canvas that the visuals are on.
    engine::Handle<engine::Canvas> m_canvas;
    engine::Handle<engine::SceneObject> m_uiVisuals;
    Drag m_drag;
};

/// Reports how far the finger is from where it came down.
class OffsetControl : public VNCore::Utils::MonoSingleton<OffsetControl> {
public:
    static void Describe(engine::TypeBuilder<OffsetControl>& type);

    void RegisterControllable(IOffsetControllable* controllable) { m_drag.SetControllable(controllable); }
    void DeregisterControllble() { m_drag.SetControllable(nullptr); }

private:
    void Init() override;
    void OnUpdate() override;

    float m_deadZone = 0.05f;
    float m_factor = 1;
    Drag m_drag;
};

}  // namespace VNGameplay
