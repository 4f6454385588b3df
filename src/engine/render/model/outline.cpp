/*
 * Turns points into smooth curves, rounded corners, normals and triangles. Smoothed and Rounded
 * take their step counts from Detail::Segments and mark the points they make as smooth; Facings
 * reads that mark to decide whether a point shares one normal or has two. Facings and Triangulate
 * both expect a closed outline to run counter-clockwise with y upwards, and the sign of Area tells
 * which way it runs.
 */
#include "engine/render/model/outline.h"

#include <numbers>
#include <numeric>

namespace engine::shapes {
namespace {

// How far a straight segment may stray from its arc at detail level 1, in the units of the radius.
constexpr float TOLERANCE = 0.014f;
constexpr float FEWEST_SEGMENTS = 6;
constexpr float MOST_SEGMENTS = 96;
constexpr float SHARP_DEGREES = 40;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

Vec2 Unit(Vec2 vector) {
    return Vec2(Normalised(Vec3(vector, 0)));
}

template <class Vector>
float DegreesBetween(const Vector& unitA, const Vector& unitB) {
    // Rounding can push the dot product just past 1, where acos gives no number.
    return glm::degrees(std::acos(std::clamp(glm::dot(unitA, unitB), -1.0f, 1.0f)));
}

/// The neighbours of an item; the end of an open line is its own neighbour.
template <class T>
std::pair<T, T> Neighbours(const std::vector<T>& line, std::size_t index, Ends ends) {
    // Needs at least one item, or this wraps round.
    const std::size_t last = line.size() - 1;
    const bool joined = ends == Ends::JOINED;
    return {line[index > 0 ? index - 1 : (joined ? last : 0)], line[index < last ? index + 1 : (joined ? 0 : last)]};
}

// A corner can be cut if it does not turn right and no other remaining point lies inside its
// triangle or on its edge. Points at the same place as a corner do not count, which also passes
// over the corners themselves.
bool IsEar(const Outline& outline, const std::vector<std::size_t>& left, const std::array<std::size_t, 3>& corners) {
    const Vec2 a = outline[corners[0]].at;
    const Vec2 b = outline[corners[1]].at;
    const Vec2 c = outline[corners[2]].at;
    if (Cross(b - a, c - b) < 0) return false;
    return std::none_of(left.begin(), left.end(), [&](std::size_t other) {
        const Vec2 p = outline[other].at;
        if (p == a || p == b || p == c) return false;
        return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
    });
}

}  // namespace

int Detail::Segments(float radius, float degrees) const {
    // A chord of a circle cut into n strays by about radius * pi^2 / (2 * n^2); this solves that
    // for n. Radius 1 at level 1 needs 18.8, which becomes 18 below.
    const float needed = std::numbers::pi_v<float> * std::sqrt(std::max(radius, 0.0f) / (2 * TOLERANCE));
    // An even number keeps a round shape symmetrical.
    const float whole = 2 * std::round(std::clamp(needed * level, FEWEST_SEGMENTS, MOST_SEGMENTS) / 2);
    // The 0.01 makes exact halves round down: a quarter of 18 is 4.5 and gives 4. Even the
    // smallest arc keeps one segment.
    return std::max(static_cast<int>(std::round(whole * std::abs(degrees) / 360 - 0.01f)), 1);
}

Vec2 Direction(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

std::vector<Vec3> Smoothed(const std::vector<Vec3>& points, Ends ends, Detail detail) {
    // Both directions are normalised before they are added, so a long side does not outweigh a
    // short one.
    const auto tangentAt = [&](std::size_t index) {
        const auto [before, after] = Neighbours(points, index, ends);
        return Normalised(Normalised(points[index] - before) + Normalised(after - points[index]));
    };

    std::vector<Vec3> curve;
    // An open line needs at least one point; a closed one has an extra span from the last point to
    // the first.
    const std::size_t spans = ends == Ends::JOINED ? points.size() : points.size() - 1;
    for (std::size_t span = 0; span < spans; ++span) {
        const std::size_t next = (span + 1) % points.size();
        const Vec3 chord = points[next] - points[span];
        const float length = glm::length(chord);
        const Vec3 leaving = tangentAt(span);
        const Vec3 arriving = tangentAt(next);
        // Treats the span as an arc that bends by both deviations from its chord, with radius
        // length / turn. A bend takes at least two steps, since one would be the straight chord.
        const float turn = DegreesBetween(leaving, Normalised(chord)) + DegreesBetween(Normalised(chord), arriving);
        const int steps = turn < 1 ? 1 : std::max(detail.Segments(length / glm::radians(turn), turn), 2);
        // Leaves out t = 1, because the next span starts at that point.
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            // A cubic Hermite curve, which passes through the given points. Halfway, at t = 0.5,
            // it takes half the chord and an eighth of the length along each tangent, the arriving
            // one subtracted.
            curve.push_back(points[span] + chord * (t * t * (3 - 2 * t)) +
                            (leaving * (1 - t) - arriving * t) * (length * t * (1 - t)));
        }
    }
    if (ends == Ends::OPEN) curve.push_back(points.back());
    return curve;
}

Outline Smoothed(const Outline& outline, Ends ends, Detail detail) {
    std::vector<Vec3> points;
    for (const OutlinePoint& point : outline) points.emplace_back(point.at, 0);
    Outline curve;
    for (const Vec3& point : Smoothed(points, ends, detail)) curve.push_back({Vec2(point), true});
    return curve;
}

Outline Rounded(const Outline& outline, float radius, Ends ends, Detail detail) {
    if (radius <= 0) return outline;
    Outline rounded;
    for (std::size_t index = 0; index < outline.size(); ++index) {
        const Vec2 corner = outline[index].at;
        const auto [before, after] = Neighbours(outline, index, ends);
        const Vec2 in = Unit(corner - before.at);
        const Vec2 out = Unit(after.at - corner);
        const float turn = DegreesBetween(in, out);
        // Stays as it is at the end of an open line, where nearly straight, and where the line
        // folds back and the tangent below would grow without limit.
        if (in == Vec2(0) || out == Vec2(0) || turn < 1 || turn > 179) {
            rounded.push_back(outline[index]);
            continue;
        }

        // Just under half a side, so that two arcs never meet in one point.
        const float room = 0.495f * std::min(glm::distance(corner, before.at), glm::distance(corner, after.at));
        const float slope = std::tan(glm::radians(turn / 2));
        // An arc starts radius * slope before its corner. At 90 degrees the slope is 1, so with a
        // shorter side of 1 a radius of 2 shrinks to 0.495.
        const float fitted = std::min(radius, room / slope);
        const Vec2 start = corner - in * (fitted * slope);
        // Points from the start of the arc to its centre: left of the path for a left turn, right
        // for a right turn.
        const Vec2 inwards = Vec2(-in.y, in.x) * (Cross(in, out) > 0 ? 1.0f : -1.0f);
        const int steps = detail.Segments(fitted, turn);
        for (int step = 0; step <= steps; ++step) {
            const Vec2 around = Direction(turn * static_cast<float>(step) / static_cast<float>(steps));
            // After an angle a the arc has gone sin a along `in` and 1 - cos a inwards, times the
            // radius. Both ends are included, so there is one point more than there are steps.
            rounded.push_back({start + (in * around.y + inwards * (1 - around.x)) * fitted, true});
        }
    }
    return rounded;
}

std::vector<Facing> Facings(const Outline& outline, Ends ends) {
    // The right-hand side of the path, which is outside when the outline runs counter-clockwise.
    const auto outside = [](Vec2 along) { return Unit({along.y, -along.x}); };
    std::vector<Facing> facings;
    for (std::size_t index = 0; index < outline.size(); ++index) {
        const auto [before, after] = Neighbours(outline, index, ends);
        const Vec2 in = outline[index].at - before.at;
        const Vec2 out = after.at - outline[index].at;
        const bool isEnd = in == Vec2(0) || out == Vec2(0);
        // A point gets one normal unless it is an unmarked corner of 40 degrees or more, which
        // gets one for each side.
        if (isEnd || outline[index].smooth || DegreesBetween(Unit(in), Unit(out)) < SHARP_DEGREES) {
            // The longer side counts for more, so a flat face stays flat up to its rounded edge.
            facings.push_back({index, outside(in + out)});
        } else {
            facings.push_back({index, outside(in)});
            facings.push_back({index, outside(out)});
        }
    }
    // Repeats the first entry to close the ring, so a plain square gives 9: two for each corner
    // and this one.
    if (ends == Ends::JOINED) facings.push_back(facings.front());
    return facings;
}

// Sums cross products of successive points: positive for a counter-clockwise outline, negative for
// a clockwise one. The unit square gives 2 / 2 = 1.
float Area(const Outline& outline) {
    float twice = 0;
    for (std::size_t index = 0; index < outline.size(); ++index) {
        twice += Cross(outline[index].at, outline[(index + 1) % outline.size()].at);
    }
    return twice / 2;
}

// Cuts off one corner at a time until fewer than three points are left, so n points give n - 2
// triangles of indices into the outline. Fewer than three points give none.
std::vector<std::array<std::size_t, 3>> Triangulate(const Outline& outline) {
    std::vector<std::size_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::array<std::size_t, 3>> triangles;
    std::size_t at = 0;
    std::size_t misses = 0;
    while (left.size() >= 3) {
        at %= left.size();
        const auto [before, after] = Neighbours(left, at, Ends::JOINED);
        // `misses` counts the corners passed over since the last cut; when it reaches the number
        // left, a full round has found no ear.
        const std::array corners{before, left[at], after};
        // An outline that crosses itself may have no ear; any corner is then cut, so that this ends.
        if (misses >= left.size() || IsEar(outline, left, corners)) {
            triangles.push_back(corners);
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
            misses = 0;
        } else {
            ++misses;
        }
        // After a cut `at` already names the next point, so this skips one and spreads the cuts
        // around the outline. A square 0 1 2 3 gives 3 0 1 and then 1 2 3.
        ++at;
    }
    return triangles;
}

}  // namespace engine::shapes
