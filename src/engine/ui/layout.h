#pragma once

#include <vector>

#include "engine/scene/rect_transform.h"
#include "engine/ui/alignment.h"

namespace engine {

/// Places its active children, each frame before drawing. It sets their anchors and positions.
class LayoutGroup : public Component {
public:
    static void Describe(TypeBuilder<LayoutGroup>& type);

    /// Places them now, for code that needs the result in the same frame.
    void Arrange();

protected:
    /// The space that the children take, and each one's top left corner, measured right and down from that of the
    /// space.
    struct Plan {
        Vec2 size{0};
        std::vector<Vec2> corners;
    };

    virtual Plan MakePlan(const std::vector<RectTransform*>& children, Vec2 room) const = 0;
    /// Lets a child that fits its own content take its size.
    static void Settle(const RectTransform& child);

    Alignment m_align = Alignment::CENTRE;

private:
    void OnEnable() override;
    void OnDisable() override;

    Vec4 m_padding{0};
    bool m_fitWidth = false;
    bool m_fitHeight = false;
};

/// A row or a column.
class LineLayout : public LayoutGroup {
public:
    static void Describe(TypeBuilder<LineLayout>& type);

protected:
    explicit LineLayout(int axis) : m_axis(axis) {}

private:
    Plan MakePlan(const std::vector<RectTransform*>& children, Vec2 room) const override;

    int m_axis;
    float m_spacing = 0;
    bool m_stretch = false;
};

/// From left to right.
class HorizontalLayout : public LineLayout {
public:
    HorizontalLayout() : LineLayout(0) {}
};

/// From top to bottom.
class VerticalLayout : public LineLayout {
public:
    VerticalLayout() : LineLayout(1) {}
};

/// Equal cells, row by row from the top left.
class GridLayout : public LayoutGroup {
public:
    static void Describe(TypeBuilder<GridLayout>& type);

private:
    Plan MakePlan(const std::vector<RectTransform*>& children, Vec2 room) const override;

    Vec2 m_cellSize{100};
    Vec2 m_spacing{0};
    int m_columns = 0;
};

/// Marks a child that the layout group above it leaves alone.
class IgnoreLayout : public Component {};

}  // namespace engine
