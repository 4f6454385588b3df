/*
 * Moves flat figures into the world with the pen, cuts them by the planes in force and appends
 * what is left to the list as triangles. Planes and corners are both in world space, so a clip
 * stays where it was made even if the pen changes afterwards. Clips form a stack: each remembers
 * how many planes there were before it and goes back to that number, so they must end in the
 * reverse order of their making.
 */
#include "engine/render/paint/painter.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace engine {
namespace {

// Below this many pixels, a batch of its own costs more than the blending that it saves.
constexpr float LARGE_AREA = 30000;

float DistanceTo(const Vec4& plane, const Vec3& point) {
    return glm::dot(Vec3(plane), point) + plane.w;
}

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(Clamp01(channel) * 255.9f);
}

}  // namespace

Painter::Clip::Clip(Painter& painter, Vec2 through, Vec2 inward)
    : m_painter(painter), m_planesBefore(painter.m_planes.size()) {
    painter.AddPlane(through, inward);
}

Painter::Clip::Clip(Painter& painter, const Rect& area) : Clip(painter, area.Min(), {1, 0}) {
    painter.AddPlane(area.Min(), {0, 1});
    painter.AddPlane(area.Max(), {-1, 0});
    painter.AddPlane(area.Max(), {0, -1});
}

void Painter::AddPlane(Vec2 through, Vec2 inward) {
    // An uneven scale can leave the transformed directions no longer at right angles. Taking away
    // the part that runs along the line gives a true normal. It is not of unit length, which is
    // enough because only signs and ratios of distances are used.
    const Vec3 along = Normalised(Vec3(m_pen.transform * Vec4(inward.y, -inward.x, 0, 0)));
    const Vec3 across(m_pen.transform * Vec4(inward, 0, 0));
    const Vec3 normal = across - along * glm::dot(across, along);
    m_planes.emplace_back(normal, -glm::dot(normal, Vec3(m_pen.transform * Vec4(through, 0, 1))));
}

Vec4 Painter::Shade(const Colour& colour) const {
    Vec3 rgb(colour.r, colour.g, colour.b);
    if (m_pen.grey) {
        const float lightness = glm::dot(rgb, Vec3(0.3f, 0.59f, 0.11f));
        rgb = LerpUnclamped(Vec3(0.3f, 0.33f, 0.4f), Vec3(0.95f), lightness);
    }
    // Premultiplied before the cutting, so that corners made on a plane are blended in the same
    // form as the others.
    const float alpha = Clamp01(colour.a) * m_pen.opacity;
    return {rgb * alpha, alpha};
}

bool Painter::IsLargeAndOpaque(std::span<const Point> points) const {
    if (m_pen.opacity < 1 || points.size() != 4) return false;
    // Points 0 and 2 are opposite corners, so for an upright rectangle this product is its area in
    // pixels: 200 by 150 is just large enough.
    const Vec2 diagonal = (points[2].position - points[0].position) * m_pen.pixelsPerUnit;
    return std::abs(diagonal.x * diagonal.y) >= LARGE_AREA &&
           std::ranges::all_of(points, [](const Point& point) { return point.colour.a >= 1; });
}

// Walks around the edges, keeping the corners on the inner side and adding one wherever an edge
// crosses the plane. A corner exactly on the plane is kept.
void Painter::CutCorners(const Vec4& plane) {
    m_cutCorners.clear();
    for (std::size_t index = 0; index < m_corners.size(); ++index) {
        const Corner& from = m_corners[index];
        const Corner& to = m_corners[(index + 1) % m_corners.size()];
        const float fromDistance = DistanceTo(plane, from.position);
        const float toDistance = DistanceTo(plane, to.position);
        if (fromDistance >= 0) m_cutCorners.push_back(from);
        if ((fromDistance >= 0) == (toDistance >= 0)) continue;

        // The signs differ here, so the divisor is not zero. From 3 inside to 1 outside, the
        // crossing is at 3 / (3 + 1) = 0.75 of the edge.
        const float weight = fromDistance / (fromDistance - toDistance);
        m_cutCorners.push_back({LerpUnclamped(from.position, to.position, weight),
                                LerpUnclamped(from.uv, to.uv, weight), LerpUnclamped(from.colour, to.colour, weight)});
    }
    m_corners.swap(m_cutCorners);
}

void Painter::Polygon(std::span<const Point> points, const Texture* texture, Vec2 textureSize) {
    m_corners.clear();
    for (const Point& point : points) {
        m_corners.push_back({Vec3(m_pen.transform * Vec4(point.position, 0, 1)), point.uv, Shade(point.colour)});
    }
    for (const Vec4& plane : m_planes) CutCorners(plane);
    if (m_corners.size() < 3) return;

    const bool opaque = !texture && IsLargeAndOpaque(points);
    // Only the last batch can be extended, as joining an earlier one would change the order of
    // drawing.
    if (m_list.batches.empty() || m_list.batches.back().texture != texture || m_list.batches.back().opaque != opaque) {
        m_list.batches.push_back({.texture = texture, .opaque = opaque});
    }
    PaintList::Batch& batch = m_list.batches.back();
    batch.shownSize = glm::max(batch.shownSize, textureSize * m_pen.pixelsPerUnit);

    const auto first = static_cast<std::uint32_t>(m_list.vertices.size());
    for (const auto& [position, uv, colour] : m_corners) {
        m_list.vertices.push_back(
            {position, uv, {ToByte(colour.x), ToByte(colour.y), ToByte(colour.z), ToByte(colour.w)}});
    }
    // A fan around the first corner, which needs a convex figure: five corners give 0 1 2, 0 2 3
    // and 0 3 4, so 9 indices.
    for (std::uint32_t last = first + 2; last < m_list.vertices.size(); ++last) {
        m_list.indices.insert(m_list.indices.end(), {first, last - 1, last});
        batch.indexCount += 3;
    }
}

void Painter::Picture(const Rect& area, const Texture& texture, const Colour& colour, const Rect& uv,
                      Vec2 textureSize) {
    const Point corners[] = {{area.Min(), colour, uv.Min()},
                             {{area.Max().x, area.y}, colour, {uv.Max().x, uv.y}},
                             {area.Max(), colour, uv.Max()},
                             {{area.x, area.Max().y}, colour, {uv.x, uv.Max().y}}};
    Polygon(corners, &texture, textureSize);
}

void Painter::Clear() {
    m_list.vertices.clear();
    m_list.indices.clear();
    m_list.batches.clear();
}

}  // namespace engine
