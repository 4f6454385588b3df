/*
 * Flattens the hierarchy below a canvas into a list in painting order. StateBelow collects what
 * the objects above the canvas impose, and Gather then walks down depth first, listing a parent's
 * items before its children's. Both pass each object through Impose, and the state travels by
 * value, so siblings cannot affect each other. The list for all canvases joins the lists of those
 * that sort by themselves, ranked by their placement.
 */
#include "engine/ui/canvas_items.h"

#include <glm/ext/matrix_transform.hpp>
#include <tuple>

#include "engine/camera/camera.h"
#include "engine/scene/roster.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen_points.h"

namespace engine {
namespace {

constexpr float FADED_OPACITY = 0.4f;

void ImposeControl(const Selectable& control, const RectTransform& rect, CanvasItem& state) {
    if (!control.IsInteractable()) {
        if (control.GetDisabledLook() == Selectable::DisabledLook::GREY) state.grey = true;
        if (control.GetDisabledLook() == Selectable::DisabledLook::FADED) state.opacity *= FADED_OPACITY;
    }
    if (control.Squash() == Vec2(1)) return;
    const Rect area = rect.LocalRect();
    // The squash holds a point a quarter of the way up the rectangle still: with y = -50 and
    // height 100 that is y = -25.
    const Vec3 base = rect.TransformPoint({area.Centre().x, area.y + area.height / 4, 0});
    // Moves the base to the origin, scales and moves it back. Multiplying onto the existing warp
    // lets the squashes of nested controls add up.
    state.warp = glm::translate(glm::scale(glm::translate(state.warp, base), Vec3(control.Squash(), 1)), -base);
}

/// Adds what one object imposes on itself and on all below it.
void Impose(const SceneObject& object, CanvasItem& state) {
    // Null for an object without a rectangle. Its controls and masks are then ignored and it lists
    // no items, but its groups still count and its children are still visited.
    state.rect = RectTransform::Of(object);
    for (const auto& component : object.Components()) {
        if (!component->IsEnabled()) continue;
        if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get())) {
            state.opacity *= group->Alpha();
            state.blocksRaycasts = state.blocksRaycasts && group->BlocksRaycasts();
        } else if (const auto* control = dynamic_cast<const Selectable*>(component.get()); control && state.rect) {
            ImposeControl(*control, *state.rect, state);
        } else if (dynamic_cast<const RectMask*>(component.get()) && state.rect) {
            // The mask keeps the warp gathered so far, so the squash of a control further down
            // moves the content but not the mask's edge.
            state.masks.push_back({state.rect, state.warp});
        }
    }
}

CanvasItem StateBelow(const Transform* transform) {
    if (!transform) return {};
    CanvasItem state = StateBelow(transform->Parent());
    Impose(transform->Object(), state);
    return state;
}

void Gather(const SceneObject& object, CanvasItem state, std::vector<CanvasItem>& items) {
    Impose(object, state);
    // Opacity is only ever multiplied by factors from 0 to 1, so nothing below could become
    // visible again.
    if (!(state.opacity > 0)) return;

    for (const auto& component : object.Components()) {
        if (!state.rect || !component->IsActiveAndEnabled()) continue;
        if (const auto* graphic = dynamic_cast<const Graphic*>(component.get())) {
            // The graphic is set on the copy in the list, never on the state, so children do not
            // inherit it.
            items.emplace_back(state).graphic = graphic;
        } else if (auto* control = dynamic_cast<Selectable*>(component.get())) {
            items.emplace_back(state).control = control;
        }
    }
    for (const Transform* child : object.GetTransform().Children()) {
        if (!child->Object().IsActiveSelf()) continue;
        const auto* canvas = child->Object().GetComponent<Canvas>();
        // A canvas that sorts by itself lists its own items, and a disabled one hides its whole
        // branch.
        if (!canvas || (canvas->IsEnabled() && !canvas->SortsByItself())) Gather(child->Object(), state, items);
    }
}

// Compared from left to right: stage, then camera depth, then layer and order in one number.
auto RankOf(const Canvas* canvas) {
    const Painting::Placement placement = canvas->Place();
    return std::tuple(placement.stage, placement.camera ? placement.camera->Depth() : 0, placement.order);
}

}  // namespace

bool CanvasItem::IsMaskedAt(Vec2 screenPoint) const {
    return std::ranges::any_of(masks, [&](const Mask& mask) { return !ContainsScreenPoint(*mask.rect, screenPoint); });
}

bool CanvasItem::CatchesPressAt(Vec2 screenPoint) const {
    if (!blocksRaycasts || (graphic && !graphic->IsRaycastTarget())) return false;
    // Reach widens only the control's own rectangle. A press in that margin still fails if it is
    // outside any mask.
    return ContainsScreenPoint(*rect, screenPoint, control ? control->Reach() : 0) && !IsMaskedAt(screenPoint);
}

std::vector<CanvasItem> ListCanvasItems(const Canvas& canvas) {
    std::vector<CanvasItem> items;
    Gather(canvas.Object(), StateBelow(canvas.GetTransform().Parent()), items);
    return items;
}

std::vector<CanvasItem> ListCanvasItems() {
    std::vector<Canvas*> canvases = Roster<Canvas>::Members();
    std::erase_if(canvases, [](const Canvas* canvas) { return !canvas->SortsByItself(); });
    // Stable, so canvases of equal rank keep their order in the roster.
    std::stable_sort(canvases.begin(), canvases.end(), [](auto* a, auto* b) { return RankOf(a) < RankOf(b); });

    std::vector<CanvasItem> items;
    for (const Canvas* canvas : canvases) {
        Gather(canvas->Object(), StateBelow(canvas->GetTransform().Parent()), items);
    }
    return items;
}

}  // namespace engine
