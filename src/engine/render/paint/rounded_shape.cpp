/*
 * Paints a rounded rectangle as rings and bands of polygons, from back to front: the shadow, the
 * edge below the face, the border and the face. One tracer makes contours at different insets
 * whose points correspond by index, so that a ring between two of them is a row of quads.
 * Smoothness comes from rings that fade to no alpha across about a pixel, not from the shader.
 */
#include "engine/render/paint/rounded_shape.h"

#include <glm/geometric.hpp>
#include <numbers>
#include <vector>

#include "engine/render/paint/painter.h"

namespace engine {
namespace {

constexpr int MAX_CORNER_STEPS = 20;

/// Anticlockwise from the right end of the top right corner; the first half is the upper one.
using Contour = std::vector<Painter::Point>;

/// Makes contours of one rounded rectangle, all with the same number of points so that they can be joined.
class Tracer {
public:
    Tracer(const Rect& area, float radius, float pixelsPerUnit)
        : m_area(area), m_radius(std::clamp(radius, 0.0f, std::min(area.width, area.height) / 2)) {
        // Steps grow with the root of the radius in pixels: 16 pixels give 1.4 * 4 + 1 = 6.6, so 6
        // steps and 7 points in each corner. A radius of 0 still gives one step, which keeps the
        // division below valid.
        const float steps = std::min<float>(1.4f * std::sqrt(m_radius * pixelsPerUnit) + 1, MAX_CORNER_STEPS);
        const int wholeSteps = static_cast<int>(steps);
        for (int corner = 0; corner < 4; ++corner) {
            for (int step = 0; step <= wholeSteps; ++step) {
                const float quarters =
                    static_cast<float>(corner) + static_cast<float>(step) / static_cast<float>(wholeSteps);
                const float angle = quarters * std::numbers::pi_v<float> / 2;
                m_spokes.push_back(
                    {{corner == 0 || corner == 3 ? 1 : -1, corner < 2 ? 1 : -1}, {std::cos(angle), std::sin(angle)}});
            }
        }
    }

    Contour Trace(float inset, const Colour& top, const Colour& bottom) const {
        // A negative inset grows the contour. Inset and radius shrink together, so the centres of
        // the corner arcs stay put and rings are equally wide all round, until the radius reaches
        // 0.
        const Vec2 half = glm::max(m_area.Size() / 2.0f - inset, Vec2(0));
        const float radius = std::clamp(m_radius - inset, 0.0f, std::min(half.x, half.y));
        Contour contour;
        contour.reserve(m_spokes.size());
        for (const auto& [corner, direction] : m_spokes) {
            const Vec2 position = m_area.Centre() + corner * (half - radius) + direction * radius;
            // The height is measured in the whole area, not in the contour, so a gradient does not
            // shift with the inset: 10 above the bottom of a height of 40 is a quarter of the way
            // to `top`.
            contour.push_back({position, Lerp(bottom, top, (position.y - m_area.y) / m_area.height)});
        }
        return contour;
    }

    Contour Trace(float inset, const Colour& colour) const { return Trace(inset, colour, colour); }

private:
    struct Spoke {
        Vec2 corner;
        Vec2 direction;
    };

    Rect m_area;
    float m_radius;
    std::vector<Spoke> m_spokes;
};

// Both contours must come from tracers with equal point counts. The last point joins the first to
// close the ring.
void Join(Painter& painter, const Contour& outer, const Contour& inner) {
    for (std::size_t index = 0; index < outer.size(); ++index) {
        const std::size_t next = (index + 1) % outer.size();
        const Painter::Point quad[] = {outer[index], outer[next], inner[next], inner[index]};
        painter.Polygon(quad);
    }
}

// In level bands, so that a gradient stays straight and the middle is one large quad.
void Fill(Painter& painter, const Contour& contour) {
    const std::size_t count = contour.size();
    const std::size_t topLeft = count / 4;
    for (std::size_t band = 0; band + 1 < count / 2; ++band) {
        // Walks down both sides from the top. With 28 points, the left goes from 7 to 20 while the
        // right goes from 6 through 0 and 27 to 21; adding `count` keeps the unsigned index from
        // passing below zero.
        const std::size_t left = topLeft + band;
        const std::size_t right = topLeft + count - 1 - band;
        const Painter::Point quad[] = {contour[left], contour[left + 1], contour[(right - 1) % count],
                                       contour[right % count]};
        painter.Polygon(quad);
    }
}

// Only the lower half moves, so the sides grow longer and the top stays in place.
Contour Lowered(Contour contour, float drop) {
    for (std::size_t index = contour.size() / 2; index < contour.size(); ++index) contour[index].position.y -= drop;
    return contour;
}

// Only the rim: the shape hides the middle.
void PaintShadow(Painter& painter, const RoundedShape& shape) {
    const Vec2 corner = shape.area.Min() + shape.shadowOffset;
    // The radius is at least half the fade, so that even a square shape has a soft shadow. A third
    // of the resolution gives fewer steps, as a blurred curve shows no corners.
    const Tracer tracer({corner.x, corner.y, shape.area.width, shape.area.height},
                        std::max(shape.radius, shape.shadow / 2), painter.PixelsPerUnit() / 3);
    const Colour& colour = shape.shadowColour;
    const Contour faint = tracer.Trace(-shape.shadow * 0.2f, colour.WithAlpha(colour.a * 0.25f));
    const Contour full = tracer.Trace(shape.shadow * 0.4f, colour);
    Join(painter, tracer.Trace(-shape.shadow * 0.7f, colour.WithAlpha(0)), faint);
    Join(painter, faint, full);

    // The shape is shifted against its shadow by this much, which can bare the part inside the
    // full ring. With a shadow of 10 and an offset of (3, -4), the ring at 4 is extended to 5.
    const float uncovered = glm::length(shape.shadowOffset);
    if (uncovered > shape.shadow * 0.4f) Join(painter, full, tracer.Trace(uncovered, colour));
}

}  // namespace

void RoundedShape::Paint(Painter& painter) const {
    const Rect face{area.x, area.y + edge, area.width, area.height - edge};
    if (!(face.width > 0 && face.height > 0)) return;
    if (shadow > 0) PaintShadow(painter, *this);

    // Half a pixel to each side of the outline. White with no alpha premultiplies to all zeros, so
    // it tints nothing as it fades.
    const float feather = 0.5f / painter.PixelsPerUnit();
    const Tracer tracer(face, radius, painter.PixelsPerUnit());
    const Contour outside = tracer.Trace(-feather, WHITE.WithAlpha(0));
    if (edge > 0) {
        const Contour upper = tracer.Trace(feather, edgeColour);
        const Contour lower = Lowered(upper, edge);
        Join(painter, Lowered(outside, edge), lower);
        Join(painter, lower, upper);
    }

    const Contour inside = tracer.Trace(border + feather, top, bottom);
    if (border > 0) {
        const Contour outerRim = tracer.Trace(feather, borderColour);
        // For a border thinner than a pixel, the inner rim stops at the outer one instead of
        // crossing it. At a feather of 0.25, a border of 3 has its rims at 0.25 and 2.75.
        const Contour innerRim = tracer.Trace(std::max(border - feather, feather), borderColour);
        Join(painter, outside, outerRim);
        Join(painter, outerRim, innerRim);
        Join(painter, innerRim, inside);
    } else {
        Join(painter, outside, inside);
    }
    if (top.a > 0 || bottom.a > 0) Fill(painter, inside);
}

}  // namespace engine
