/*
 * Turns the state of the pointer into a press that begins, moves and ends, and tells the handlers
 * about it. RoutePointer picks one of these steps per call, and the press is kept in between. The
 * objects that take the press and the drag are chosen once, when it begins, and hear the rest
 * wherever the pointer goes. The selection is kept apart from the press and outlasts it.
 */
#include <glm/geometric.hpp>

#include "engine/base/contain.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls.h"
#include "engine/ui/interface.h"

namespace engine {
namespace {

constexpr float DRAG_THRESHOLD = 10;

/// The press in progress.
struct Press {
    PointerEvent event;
    Handle<SceneObject> pressed;
    // Can differ from `pressed`, as when a button lies on a list that is dragged.
    Handle<SceneObject> dragged;
    bool dragging = false;
    bool canClick = true;
};

Handle<SceneObject> s_selected;
Press s_press;

template <class Handler>
std::vector<Component*> RunningHandlers(const SceneObject& object) {
    std::vector<Component*> handlers;
    for (const auto& component : object.Components()) {
        if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) {
            handlers.push_back(component.get());
        }
    }
    return handlers;
}

/// The nearest object from `start` upward that has one of these handlers.
template <class... Handlers>
SceneObject* FindTaker(SceneObject* start) {
    for (const Transform* at = start ? &start->GetTransform() : nullptr; at; at = at->Parent()) {
        if ((!RunningHandlers<Handlers>(at->Object()).empty() || ...)) return &at->Object();
    }
    return nullptr;
}

SceneObject* FindPressTaker(SceneObject* start) {
    return FindTaker<PointerDownHandler, PointerUpHandler, PointerClickHandler>(start);
}

template <class Handler>
void Tell(const Handle<SceneObject>& object, void (Handler::*method)(const PointerEvent&)) {
    if (!object) return;
    for (Component* handler : RunningHandlers<Handler>(*object)) {
        // An earlier handler in the list may have switched this one off.
        if (!handler->IsActiveAndEnabled()) continue;
        Contain("a pointer handler", [&] { (dynamic_cast<Handler&>(*handler).*method)(s_press.event); });
    }
}

void BeginPress(Vec2 position) {
    SceneObject* hit = Interface::ObjectAt(position);
    const Selectable* control = hit ? hit->GetComponentInParent<Selectable>() : nullptr;
    // A press that meets no control that accepts it clears the selection.
    s_selected = control && control->AcceptsPresses() ? &control->Object() : nullptr;
    // The press is stored before anyone is told, because Tell passes on the stored event.
    s_press = {.event = {position, position, Vec2(0)},
               .pressed = FindPressTaker(hit),
               .dragged = FindTaker<PointerDragHandler>(hit)};

    Physics::DeliverPress(position);
    Tell(s_press.pressed, &PointerDownHandler::OnPointerDown);
}

void MovePress(Vec2 position) {
    s_press.event.delta = position - s_press.event.position;
    s_press.event.position = position;
    // The position is already updated here, so the delta covers one step only. After a press at
    // (100, 100), a move to (106, 100) stays below the threshold; a further move to (112, 100)
    // starts the drag with a delta of 6, not 12.
    if (!s_press.dragged || s_press.event.delta == Vec2(0)) return;
    if (!s_press.dragging && glm::distance(position, s_press.event.pressPosition) < DRAG_THRESHOLD) return;

    s_press.dragging = true;
    // Dragging another object than the pressed one cancels the click. An object that takes both
    // can still be clicked after a drag.
    s_press.canClick = s_press.pressed == s_press.dragged;
    Tell(s_press.dragged, &PointerDragHandler::OnPointerDrag);
}

void EndPress(Vec2 position) {
    // Decided before the release is announced, since a handler may move or hide what is under the
    // pointer. With nothing pressed this can be true, but Tell then does nothing.
    const bool clicked = s_press.canClick && s_press.pressed == FindPressTaker(Interface::ObjectAt(position));
    Tell(s_press.pressed, &PointerUpHandler::OnPointerUp);
    if (clicked) Tell(s_press.pressed, &PointerClickHandler::OnPointerClick);
    s_press = {};
}

}  // namespace

SceneObject* Interface::SelectedObject() {
    return s_selected.Get();
}

void Interface::RoutePointer() {
    const Vec2 position = Input::PointerPosition();
    if (Input::WentDown()) {
        BeginPress(position);
    } else if (Input::IsHeld()) {
        MovePress(position);
    } else if (s_press.pressed || s_press.dragged) {
        // A press that was reset ends without a click.
        if (Input::WentUp()) MovePress(position);
        // Follows the last move, which may itself start a drag and cancel the click.
        s_press.canClick = s_press.canClick && Input::WentUp();
        EndPress(position);
    }
}

}  // namespace engine
