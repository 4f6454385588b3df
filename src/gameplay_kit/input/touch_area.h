#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

namespace VNGameplay {

/// Turns the presses on an interface area into one event that the whole game can follow.
class TouchArea : public engine::Component, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    enum class PressType { DOWN, UP };

    using InputEvent = engine::Event<PressType>;

    static inline InputEvent Input;
    static constexpr engine::Sender SendInputEvent{Input};

    static void Describe(engine::TypeBuilder<TouchArea>& type);

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

private:
    void OnUpdate() override;
    static void Report(PressType press);

    static inline bool s_pressed = false;
    /// Also catch, once, the release of a press that began on another area, such as that of the screen before.
    bool m_workInScreenTransition = false;
};

namespace InputExtension {

/// The pointer in screen widths, on both axes.
engine::Vec2 unescaledMousePosition();

}  // namespace InputExtension

}  // namespace VNGameplay
