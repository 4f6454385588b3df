/*
 * Places the children of a group in two stages. Arrange collects the children and asks MakePlan
 * for corners measured right and down from the top left of the space they take, then adds padding
 * and alignment and turns the result into anchored positions. A line settles each child while it
 * measures, so nested groups are arranged from the inside out, whereas a grid gives its children
 * one fixed size.
 */
#include "engine/ui/layout.h"

#include <glm/common.hpp>

#include "engine/scene/describe.h"
#include "engine/scene/roster.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace engine {

PARADE_COMPONENT(HorizontalLayout);
PARADE_COMPONENT(VerticalLayout);
PARADE_COMPONENT(GridLayout);
PARADE_COMPONENT(IgnoreLayout);

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type) {
    type.Base<Component>()
        .Field("align", &LayoutGroup::m_align)
        .Field("padding", &LayoutGroup::m_padding)
        .Field("fitWidth", &LayoutGroup::m_fitWidth)
        .Field("fitHeight", &LayoutGroup::m_fitHeight);
}

void LayoutGroup::OnEnable() {
    Roster<LayoutGroup>::Join(this);
}

void LayoutGroup::OnDisable() {
    Roster<LayoutGroup>::Leave(this);
}

// The text goes first, so a group on the same object starts from the fitted size. Through Arrange
// this recurses down nested line layouts.
void LayoutGroup::Settle(const RectTransform& child) {
    if (auto* text = child.Object().GetComponent<Text>()) text->FitRectangle();
    if (auto* group = child.Object().GetComponent<LayoutGroup>(); group && group->IsEnabled()) group->Arrange();
}

void LayoutGroup::Arrange() {
    RectTransform& rect = RequireRect(*this);
    std::vector<RectTransform*> children;
    for (const Transform* child : rect.Children()) {
        const SceneObject& object = child->Object();
        RectTransform* childRect = RectTransform::Of(object);
        if (!childRect || !object.IsActiveSelf() || object.GetComponent<IgnoreLayout>()) continue;

        // The size is read before the anchors move and written back afterwards, so that the child
        // keeps it.
        const Vec2 size = childRect->Size();
        childRect->SetAnchors({0, 1}, {0, 1});
        childRect->SetSizeDelta(size);
        children.push_back(childRect);
    }

    // The padding holds left, bottom, right and top, in that order.
    const Vec2 padding(m_padding.x + m_padding.z, m_padding.y + m_padding.w);
    const Plan plan = MakePlan(children, rect.Size() - padding);
    // Fitting comes before the spare room is measured, so a fitted direction has none left and the
    // alignment does not matter there. A plan 300 wide with padding of 10 on both sides gives a
    // width of 320.
    if (m_fitWidth) rect.SetSize({plan.size.x + padding.x, rect.Size().y});
    if (m_fitHeight) rect.SetSize({rect.Size().x, plan.size.y + padding.y});

    const Vec2 fractions = FractionsOf(m_align);
    const Vec2 spare = rect.Size() - padding - plan.size;
    // Alignment fractions count upward and the plan counts downward, hence 1 - y. Children that
    // take more than the room make the spare negative, and centred ones then stick out equally on
    // both sides.
    const Vec2 origin = Vec2(m_padding.x, m_padding.w) + spare * Vec2(fractions.x, 1 - fractions.y);
    for (std::size_t index = 0; index < children.size(); ++index) {
        RectTransform& child = *children[index];
        // A child of 100 by 40 with a central pivot, its corner at (50, 10), has its pivot at
        // (100, 30) and gets the position (100, -30), as positions count upward.
        const Vec2 pivot = origin + plan.corners[index] + child.Size() * Vec2(child.Pivot().x, 1 - child.Pivot().y);
        child.SetAnchoredPosition({pivot.x, -pivot.y});
    }
}

void LineLayout::Describe(TypeBuilder<LineLayout>& type) {
    type.Base<LayoutGroup>().Field("spacing", &LineLayout::m_spacing).Field("stretch", &LineLayout::m_stretch);
}

LayoutGroup::Plan LineLayout::MakePlan(const std::vector<RectTransform*>& children, Vec2 room) const {
    const int across = 1 - m_axis;
    Plan plan;
    for (RectTransform* child : children) {
        // Stretching comes before settling, so a wrapped text in a column gets its width before
        // its height is measured.
        if (m_stretch) {
            Vec2 size = child->Size();
            size[across] = room[across];
            child->SetSize(size);
        }
        Settle(*child);
        // Spacing goes between children only. Lengths of 100 and 50 with a spacing of 10 start at
        // 0 and 110 and take 160.
        if (!plan.corners.empty()) plan.size[m_axis] += m_spacing;
        plan.corners.emplace_back()[m_axis] = plan.size[m_axis];
        plan.size[m_axis] += child->Size()[m_axis];
        plan.size[across] = std::max(plan.size[across], child->Size()[across]);
    }

    const Vec2 fractions = FractionsOf(m_align);
    const float lead = across == 0 ? fractions.x : 1 - fractions.y;
    // This needs a second pass, since the largest child is known only now. Children are aligned
    // within that extent, and Arrange aligns the whole in the group.
    for (std::size_t index = 0; index < children.size(); ++index) {
        plan.corners[index][across] = (plan.size[across] - children[index]->Size()[across]) * lead;
    }
    return plan;
}

void GridLayout::Describe(TypeBuilder<GridLayout>& type) {
    type.Base<LayoutGroup>()
        .Field("cellSize", &GridLayout::m_cellSize)
        .Field("spacing", &GridLayout::m_spacing)
        .Field("columns", &GridLayout::m_columns);
}

LayoutGroup::Plan GridLayout::MakePlan(const std::vector<RectTransform*>& children, Vec2 room) const {
    const Vec2 pitch = m_cellSize + m_spacing;
    // The last cell needs no spacing after it, so one spacing is added to the room. Cells of 100
    // with a spacing of 10 in a room of 320 give 330.01 / 110, so 3 columns. The 0.01 absorbs
    // rounding.
    const int fitting = pitch.x > 0 ? static_cast<int>((room.x + m_spacing.x + 0.01f) / pitch.x) : 1;
    // At least one column, even in a room narrower than a cell, keeps the divisions below valid.
    const int columns = m_columns > 0 ? m_columns : std::max(fitting, 1);

    Plan plan;
    for (RectTransform* child : children) {
        const int index = static_cast<int>(plan.corners.size());
        child->SetSize(m_cellSize);
        plan.corners.push_back(Vec2(index % columns, index / columns) * pitch);
        plan.size = glm::max(plan.size, plan.corners.back() + m_cellSize);
    }
    return plan;
}

}  // namespace engine
