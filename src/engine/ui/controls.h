#pragma once

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/action_link.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {

/// A designer field of one action or a list of them, called in order.
struct ActionList {
    std::vector<ActionLink> links;

    void operator()() const;
};

/// Base of controls. Its own rectangle catches presses, with or without a graphic. All that is drawn on and below it
/// squashes while it is pressed and changes its look while it is not interactable; no transform or colour is touched.
class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    enum class DisabledLook { GREY, FADED, UNCHANGED };

    static void Describe(TypeBuilder<Selectable>& type);

    /// The control's own switch.
    bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable);
    /// Running and interactable, in groups that all are.
    bool AcceptsPresses() const;

    /// What a press does, such as "GameScreen.PressedNext", for tools and tests.
    virtual std::string ActionName() const { return m_actionName; }

    /// How far beyond its rectangle it catches presses.
    float Reach() const { return m_reach; }
    DisabledLook GetDisabledLook() const { return m_disabledLook; }
    /// The scale that it is drawn with just now.
    Vec2 Squash() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnFieldAnimated() override { SetInteractable(m_interactable); }

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    bool m_interactable = true;
    DisabledLook m_disabledLook = DisabledLook::GREY;
    Handle<SceneObject> m_shownWhenDisabled;
    float m_squash = 0.08f;
    float m_reach = 0;
    std::string m_actionName;

    bool m_pressed = false;
    float m_depth = 0;
    float m_depthSpeed = 0;
};

/// Calls its actions when it is pressed and released.
class Button : public Selectable, public PointerClickHandler {
public:
    static void Describe(TypeBuilder<Button>& type);

    /// Raised after the designer's actions.
    Event<> Clicked;

    /// Does what a click does; nothing unless the button accepts presses.
    void Click();

    std::string ActionName() const override;
    void OnPointerClick(const PointerEvent& /*event*/) override { Click(); }

private:
    ActionList m_onClick;
};

/// A control that each click turns on or off.
class Toggle : public Selectable, public PointerClickHandler {
public:
    enum class Notify { NO, YES };

    static void Describe(TypeBuilder<Toggle>& type);

    /// Raised after the designer's actions.
    Event<bool> Changed;

    void SetOn(bool on, Notify notify = Notify::YES);

    std::string ActionName() const override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnEnable() override;
    void ShowState() const;

    bool m_isOn = false;
    Handle<SceneObject> m_shownWhenOn;
    Handle<SceneObject> m_shownWhenOff;
    ActionList m_onChanged;
};

}  // namespace engine
