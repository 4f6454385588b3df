#pragma once

#include <span>
#include <vector>

#include "engine/render/paint/paint_list.h"

namespace engine {

/// Turns flat figures into a PaintList. Smooth edges and clipping are done here, as geometry, so that the shaders stay
/// as cheap as they can be.
class Painter {
public:
    struct Point {
        Vec2 position;
        Colour colour;
        Vec2 uv{0};
    };

    /// What applies to all that is painted next.
    struct Pen {
        /// From the figures' space to the world.
        Mat4 transform{1};
        float pixelsPerUnit = 1;
        float opacity = 1;
        bool grey = false;
    };

    /// Keeps only what lies on one side of a line, until it ends.
    class Clip {
    public:
        /// `inward` points from `through` to the side that is kept.
        Clip(Painter& painter, Vec2 through, Vec2 inward);
        /// Keeps the inside of a rectangle.
        Clip(Painter& painter, const Rect& area);
        Clip(const Clip&) = delete;
        Clip& operator=(const Clip&) = delete;
        ~Clip() { m_painter.m_planes.resize(m_planesBefore); }

    private:
        Painter& m_painter;
        std::size_t m_planesBefore;
    };

    void SetPen(const Pen& pen) { m_pen = pen; }
    float PixelsPerUnit() const { return m_pen.pixelsPerUnit; }

    /// Convex, with either winding. The texture must last until the list is drawn; `textureSize` is how large the
    /// whole of it would be.
    void Polygon(std::span<const Point> points, const Texture* texture = nullptr, Vec2 textureSize = {});
    /// `uv` is in fractions from the picture's bottom left.
    void Picture(const Rect& area, const Texture& texture, const Colour& colour, const Rect& uv, Vec2 textureSize);

    const PaintList& List() const { return m_list; }
    /// Empties the list and keeps its memory.
    void Clear();

private:
    struct Corner {
        Vec3 position;
        Vec2 uv;
        Vec4 colour;
    };

    void AddPlane(Vec2 through, Vec2 inward);
    Vec4 Shade(const Colour& colour) const;
    bool IsLargeAndOpaque(std::span<const Point> points) const;
    void CutCorners(const Vec4& plane);

    Pen m_pen;
    std::vector<Vec4> m_planes;
    std::vector<Corner> m_corners;
    std::vector<Corner> m_cutCorners;
    PaintList m_list;
};

}  // namespace engine
