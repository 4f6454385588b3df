/*
 * Works out what a player can see and press by listing the canvas items and testing screen points
 * against them. The list runs back to front, so a press belongs to the last item that catches it.
 * Visible texts are found first and then matched to controls to make their labels. A control is
 * reported only with a point at which the same front-most test leads back to it.
 */
#include "engine/ui/interface.h"

#include <algorithm>

#include <glm/common.hpp>
#include <optional>

#include "engine/base/contain.h"
#include "engine/input/input.h"
#include "engine/scene/roster.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_items.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout.h"
#include "engine/ui/screen_points.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

/// The middle of a rectangle first, then places toward its sides and corners.
constexpr float PROBES[] = {0.5f, 0.25f, 0.75f, 0.06f, 0.94f};

SceneObject* FrontObjectAt(const std::vector<CanvasItem>& items, Vec2 screenPoint) {
    const auto front = std::find_if(items.rbegin(), items.rend(),
                                    [&](const CanvasItem& item) { return item.CatchesPressAt(screenPoint); });
    return front == items.rend() ? nullptr : &front->rect->Object();
}

// Tries a grid of 25 points, the middle first, and returns the first one on the screen that passes
// the test. For a rectangle 200 by 100 the order starts with (100, 50), then (50, 50) and (150,
// 50). An item that passes only between these points counts as not found.
template <class Test>
std::optional<Vec2> FindPointOnScreen(const CanvasItem& item, Test test) {
    const Rect area = item.rect->LocalRect();
    for (const float y : PROBES) {
        for (const float x : PROBES) {
            // Rounding comes before the test, so the point handed back is exactly the one that was
            // tested.
            Vec2 point = glm::floor(LocalPointToScreen(*item.rect, area.Min() + area.Size() * Vec2(x, y)));
            if (WholeScreen().Contains(point) && test(point)) return point;
        }
    }
    return std::nullopt;
}

std::vector<const Text*> VisibleTextsOf(const std::vector<CanvasItem>& items) {
    std::vector<const Text*> texts;
    for (const CanvasItem& item : items) {
        const auto* text = dynamic_cast<const Text*>(item.graphic);
        if (!text || text->GetText().empty() || text->GetColour().a <= 0) continue;
        // With no scale all probes fall on one point, which could pass the mask test although the
        // text has no area.
        const Vec3 scale = item.rect->WorldScale();
        if (scale.x == 0 || scale.y == 0) continue;
        if (FindPointOnScreen(item, [&](Vec2 point) { return !item.IsMaskedAt(point); })) texts.push_back(text);
    }
    return texts;
}

std::string LabelOf(const Selectable& control, const std::vector<const Text*>& texts) {
    std::string label;
    for (const Text* text : texts) {
        // The lookup gives one control for each text, so a text never ends up in the labels of two
        // controls.
        if (text->Object().GetComponentInParent<Selectable>() != &control) continue;
        label.append(label.empty() ? "" : " ").append(text->GetText());
    }
    return label;
}

}  // namespace

SceneObject* Interface::ObjectAt(Vec2 screenPoint) {
    return FrontObjectAt(ListCanvasItems(), screenPoint);
}

bool Interface::IsPointerOverControl() {
    return ObjectAt(Input::PointerPosition()) != nullptr;
}

std::vector<const Text*> Interface::VisibleTexts() {
    return VisibleTextsOf(ListCanvasItems());
}

std::vector<Interface::ReachableControl> Interface::ReachableControls() {
    const std::vector<CanvasItem> items = ListCanvasItems();
    const std::vector<const Text*> texts = VisibleTextsOf(items);
    std::vector<ReachableControl> controls;
    for (const CanvasItem& item : items) {
        if (!item.control || !item.control->AcceptsPresses()) continue;
        const std::optional<Vec2> point = FindPointOnScreen(item, [&](Vec2 candidate) {
            const SceneObject* front = FrontObjectAt(items, candidate);
            // A graphic below the control in the tree may be in front; climbing from it still
            // reaches the control. Another control in front rejects the point.
            return front && front->GetComponentInParent<Selectable>() == item.control;
        });
        if (point)
            controls.push_back({item.control, item.control->ActionName(), LabelOf(*item.control, texts), *point});
    }
    return controls;
}

// Groups come after texts because they read the sizes of their children.
void Interface::LayOut() {
    constexpr std::string_view WHERE = "laying out the interface";
    for (Canvas* canvas : Roster<Canvas>::Members()) Contain(WHERE, [&] { canvas->FitToScreen(); });
    for (Text* text : Roster<Text>::Members()) Contain(WHERE, [&] { text->FitRectangle(); });
    for (LayoutGroup* group : Roster<LayoutGroup>::Members()) Contain(WHERE, [&] { group->Arrange(); });
}

}  // namespace engine
