/*
 * Makes the meshes of the basic shapes, mostly by adding rows of vertices and joining neighbouring
 * rows into a grid. The rows of one grid must be equally long and added in order, because AddGrid
 * is told just the first vertex and the length of a row. For the same reason flat caps, which
 * bring their own vertices, come after the grid. Ellipsoid is a scaled Lathe, while Box and Shadow
 * share the walk around four corners. Taper and ProjectFromFront work on a finished mesh and
 * change it in place.
 */
#include "engine/render/model/shapes.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine::shapes {
namespace {

// Stands in for 0 where a length or scale is divided by or must not vanish, and marks points that
// count as on the axis.
constexpr float TINY = 1e-4f;

// Needs `steps` above 0; the casts keep the division from being a whole-number one.
float Share(int step, int steps) {
    return static_cast<float>(step) / static_cast<float>(steps);
}

/// A point of a profile, turned around Y.
Vec3 Turned(Vec2 point, float degrees) {
    // 0 degrees points along Z and 90 along X: the point {2, 1} turned by 90 lands on {2, 1, 0}.
    const Vec2 around = Direction(degrees);
    return {point.x * around.y, point.y, point.x * around.x};
}

/// Closes an outline with a flat face. `place` gives the position of each of its points.
template <class Place>
void AddCap(Mesh& mesh, const Outline& outline, const Vec3& normal, Place place) {
    // The cap has vertices of its own even where the sides already have some in the same place,
    // since its normal differs from theirs. Triangulate counts from the start of the outline,
    // hence the shift by `first`.
    const Mesh::Index first = mesh.NextIndex();
    for (std::size_t point = 0; point < outline.size(); ++point) mesh.Add({place(point), normal});
    for (const auto& [a, b, c] : Triangulate(outline)) {
        mesh.AddTriangle(first + static_cast<Mesh::Index>(a), first + static_cast<Mesh::Index>(b),
                         first + static_cast<Mesh::Index>(c));
    }
}

/// One row around a rounded rectangle: `visit` gets the signs of each corner in turn with the angles around it, and the
/// first once more.
template <class Visit>
void AroundCorners(int steps, Visit visit) {
    // The corners follow the angles of Turned: the first covers 0 to 90 degrees, from Z to X. Each
    // starts at the angle where the last one ended, so the stretch between two corners is a flat
    // side with one normal.
    constexpr Vec3 CORNERS[] = {{1, 0, 1}, {1, 0, -1}, {-1, 0, -1}, {-1, 0, 1}};
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= steps; ++step) {
            visit(CORNERS[corner], 90 * (static_cast<float>(corner) + Share(step, steps)));
        }
    }
    // Uses 0 and not 360, so that the row closes on exactly the same position.
    visit(CORNERS[0], 0);
}

int ColumnsAroundCorners(int steps) {
    // With 4 steps each corner has 5 visits, which makes 21 with the repeated first.
    return 4 * (steps + 1) + 1;
}

// Fills the middle of a row with one quad, from the first vertex of each corner. That suffices
// because the rows it is used on have no radius left, so all vertices of a corner share one
// position.
void CloseRowAroundCorners(Mesh& mesh, Mesh::Index row, int steps) {
    const auto corner = static_cast<Mesh::Index>(steps + 1);
    mesh.AddQuad(row, row + corner, row + 2 * corner, row + 3 * corner);
}

Mesh SharpBox(Vec3 half) {
    Mesh mesh;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            // Every side gets its own four vertices, two rows of two, so that normals are not
            // shared across an edge.
            const Mesh::Index first = mesh.NextIndex();
            for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
                Vertex vertex;
                vertex.normal[axis] = vertex.position[axis] = side;
                vertex.position[(axis + 1) % 3] = corner.x;
                vertex.position[(axis + 2) % 3] = corner.y;
                vertex.position *= half;
                mesh.Add(vertex);
            }
            mesh.AddGrid(first, 2);
        }
    }
    return mesh;
}

void AddMeridian(Outline& profile, float radius, float from, float to, Detail detail) {
    // With a single step, a meridian from -90 to 90 would be a straight line on the axis; two put
    // a point on the equator.
    const int steps = std::max(detail.Segments(radius, to - from), 2);
    for (int step = 0; step <= steps; ++step) {
        profile.push_back({Direction(Lerp(from, to, Share(step, steps))) * radius, true});
    }
}

// Spreads the values evenly over a share from 0 to 1. With three values, 0.75 gives place 1.5,
// halfway between the second and the third. At 1 the index is already the last, so the next one is
// held there; a lone value holds throughout.
float Sample(const std::vector<float>& values, float share) {
    const float place = share * static_cast<float>(values.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return Lerp(values[index], values[std::min(index + 1, values.size() - 1)], place - std::floor(place));
}

}  // namespace

Mesh Box(Vec3 size, float round, Detail detail) {
    const Vec3 half = size / 2.0f;
    // The rounding can take at most half of the shortest side: a box of 2 by 1 by 1 with a round
    // of 0.8 gets 0.5.
    const float radius = std::min({round, half.x, half.y, half.z});
    if (radius <= 0) return SharpBox(half);

    Mesh mesh;
    // The centres of the rounded corners lie on this smaller box, and each vertex is one radius
    // away from it along its normal.
    const Vec3 core = half - radius;
    const int steps = detail.Segments(radius, 90);
    for (const float level : {-1.0f, 1.0f}) {
        for (int step = 0; step <= steps; ++step) {
            // The lower half tilts from -90 to 0 and the upper from 0 to 90. Both have a row at 0,
            // and the grid between those two forms the upright sides.
            const Vec2 tilt = Direction(90 * Share(step, steps) - (level < 0 ? 90.0f : 0.0f));
            AroundCorners(steps, [&](const Vec3& corner, float degrees) {
                const Vec3 normal = Turned(tilt, degrees);
                mesh.Add({(corner + UP * level) * core + normal * radius, normal});
            });
        }
    }
    const int columns = ColumnsAroundCorners(steps);
    mesh.AddGrid(0, columns);
    CloseRowAroundCorners(mesh, 0, steps);
    // The last row starts one row's length before the next free index, which holds as long as
    // nothing is added after the grid.
    CloseRowAroundCorners(mesh, mesh.NextIndex() - static_cast<Mesh::Index>(columns), steps);
    return mesh;
}

Mesh Lathe(const Outline& profile, Ends ends, const Sweep& sweep, Detail detail) {
    float widest = 0;
    for (const OutlinePoint& point : profile) widest = std::max(widest, point.at.x);
    std::vector<Facing> facings = Facings(profile, ends);
    for (Facing& facing : facings) {
        const OutlinePoint& point = profile[facing.point];
        // The piece of curve next to the axis leans a little, and its normal, turned all the way
        // round, would leave a dent or a peak at the pole. Straight up or down is the same from
        // every angle.
        if (point.smooth && point.at.x < TINY) facing.normal = {0, facing.normal.y < 0 ? -1 : 1};
    }

    Mesh mesh;
    // The length of a row is that of the facings, not of the profile, as a sharp corner has two.
    // Normals take an angle of their own so that a flat side can share one.
    const auto addRow = [&](float degrees, float normalDegrees) {
        for (const Facing& facing : facings) {
            mesh.Add({Turned(profile[facing.point].at, degrees), Turned(facing.normal, normalDegrees)});
        }
    };
    const float span = sweep.arc.y - sweep.arc.x;
    const int steps = sweep.sides > 0 ? sweep.sides : detail.Segments(widest, span);
    const auto angleAt = [&](int step) { return sweep.arc.x + span * Share(step, steps); };
    for (int step = 0; step <= steps; ++step) {
        if (sweep.sides == 0) {
            addRow(angleAt(step), angleAt(step));
        } else if (step < steps) {
            // Each flat side has two rows with the normal of its middle: with 4 sides over a full
            // turn, the first has rows at 0 and 90 degrees, both facing 45. The grid also joins
            // one side to the next, but those rows lie in the same place, so the quads between
            // them have no area.
            const float middle = (angleAt(step) + angleAt(step + 1)) / 2;
            addRow(angleAt(step), middle);
            addRow(angleAt(step + 1), middle);
        }
    }
    mesh.AddGrid(0, static_cast<int>(facings.size()));

    if (!sweep.capped || span >= 360) return mesh;
    const auto addCap = [&](float degrees, float outwards) {
        AddCap(mesh, profile, Turned({1, 0}, degrees + outwards),
               [&](std::size_t point) { return Turned(profile[point].at, degrees); });
    };
    // The start faces back against the turn and the end faces onwards. For an arc from 0 to 180
    // these are -90 and 270, so both cuts face the same way, along -X.
    addCap(sweep.arc.x, -90);
    addCap(sweep.arc.y, 90);
    return mesh;
}

Mesh Ellipsoid(Vec3 size, Vec2 latitude, Vec2 arc, float thickness, Detail detail) {
    // Builds a ball with the average of the three half sizes as its radius, then stretches it. A
    // size of {2, 4, 6} gives radius 2 and a scale of {0.5, 1, 1.5}. The thickness is that of the
    // ball, so the stretch changes it too.
    const float radius = (size.x + size.y + size.z) / 6;
    const bool shell = thickness > 0;
    Outline profile;
    AddMeridian(profile, radius, latitude.x, latitude.y, detail);
    // The inner wall runs back the other way, which closes the section and keeps the outside on
    // its right.
    if (shell) AddMeridian(profile, std::max(radius - thickness, TINY), latitude.y, latitude.x, detail);

    Mesh mesh = Lathe(profile, shell ? Ends::JOINED : Ends::OPEN, {.arc = arc, .capped = shell}, detail);
    if (!shell) {
        // On a ball the exact normal is the direction from the centre, but only before the stretch
        // below.
        for (Vertex& vertex : mesh.vertices) vertex.normal = vertex.position / radius;
    }
    mesh.Transform(glm::scale(Mat4(1), size / (2 * radius)));
    return mesh;
}

Mesh Tube(const std::vector<Vec3>& path, const std::vector<float>& radii, Ends ends, Detail detail) {
    std::vector<Vec3> points = path;
    if (ends == Ends::JOINED) points.push_back(path.front());
    const std::size_t last = points.size() - 1;
    // The way along the path up to each point, so that radii are spread by length and not by the
    // number of points. With radii of 0.2 and 0.6, a point 1 along a path of 4 gets 0.3.
    std::vector<float> travelled{0};
    for (std::size_t index = 0; index < last; ++index) {
        travelled.push_back(travelled.back() + glm::distance(points[index], points[index + 1]));
    }

    Mesh mesh;
    const int sides = detail.Segments(*std::max_element(radii.begin(), radii.end()));
    const int endSteps = std::max(sides / 4, 2);
    // A joined path ends on a copy of its first point, so the neighbours beyond its ends are one
    // place further in. An open end is its own neighbour, which leaves the direction to its one
    // real side.
    const Vec3 beforeFirst = points[ends == Ends::JOINED ? last - 1 : 0];
    const Vec3 afterLast = points[ends == Ends::JOINED ? 1 : last];
    Vec3 across(0);
    for (std::size_t index = 0; index <= last; ++index) {
        const Vec3& point = points[index];
        const Vec3& before = index > 0 ? points[index - 1] : beforeFirst;
        const Vec3& after = index < last ? points[index + 1] : afterLast;
        Vec3 along = Normalised(Normalised(point - before) + Normalised(after - point));
        // Happens where the path turns straight back and the two directions cancel out.
        if (along == Vec3(0)) along = UP;

        // Carrying the previous ring's direction along keeps the tube from twisting.
        across = Normalised(across - along * glm::dot(across, along));
        // The first ring has nothing to carry on from. UP serves unless the path is nearly upright
        // itself, as their cross product would then almost vanish.
        if (across == Vec3(0)) across = Normalised(glm::cross(along, std::abs(along.y) < 0.9f ? UP : FORWARD));
        const float radius = Sample(radii, Clamp01(travelled[index] / travelled.back()));
        // A tilt of 0 gives the full ring, while -90 and 90 shrink it to the tips behind and ahead
        // of the point.
        const auto addRing = [&](float tiltDegrees) {
            const Vec2 tilt = Direction(tiltDegrees);
            for (int side = 0; side <= sides; ++side) {
                const Vec2 around = Direction(360 * Share(side, sides));
                const Vec3 normal =
                    (across * around.x + glm::cross(along, across) * around.y) * tilt.x + along * tilt.y;
                mesh.Add({point + normal * radius, normal});
            }
        };

        const bool rounded = ends == Ends::OPEN;
        // Rings are added from the back tip to the front one, so the round ends belong to the same
        // grid as the tube. They reach one radius beyond the path.
        for (int step = endSteps; rounded && index == 0 && step > 0; --step) addRing(-90 * Share(step, endSteps));
        addRing(0);
        for (int step = 1; rounded && index == last && step <= endSteps; ++step) addRing(90 * Share(step, endSteps));
    }
    mesh.AddGrid(0, sides + 1);
    return mesh;
}

Mesh Extrusion(const Outline& outline, float depth, float bevel) {
    constexpr float LONGEST_MITRE = 2;
    constexpr float FINE_BEVEL = 0.12f;
    bevel = std::min(bevel, depth / 2);
    const std::vector<Facing> facings = Facings(outline, Ends::JOINED);

    // Where each point goes when the outline grows by one unit.
    std::vector<Vec2> mitres(outline.size());
    // Stops before the last facing, which repeats the first and would be counted twice.
    for (std::size_t index = 0; index + 1 < facings.size(); ++index) {
        const Facing& facing = facings[index];
        Vec2& mitre = mitres[facing.point];
        if (mitre == Vec2(0)) {
            mitre = facing.normal;
        } else {
            // Moves a corner so that both its sides shift by one unit: normals {1, 0} and {0, 1}
            // give {1, 1}. The least divisor of 0.5 keeps the mitre of a very sharp corner no
            // longer than 2.
            mitre = (mitre + facing.normal) / std::max(1 + glm::dot(mitre, facing.normal), 1 / LONGEST_MITRE);
        }
    }
    // A tilt of {1, 0} is the edge of the side and {0, 1} that of the face. With depth 1 and bevel
    // 0.1 the first lies on the outline at 0.4, the second is drawn in by 0.1 at 0.5.
    const auto place = [&](std::size_t point, Vec2 tilt, float side) {
        return Vec3(outline[point].at - mitres[point] * (bevel * (1 - tilt.x)),
                    side * (depth / 2 - bevel * (1 - tilt.y)));
    };

    Mesh mesh;
    const int steps = bevel <= 0 ? 0 : (bevel < FINE_BEVEL ? 1 : 2);
    for (const float side : {-1.0f, 1.0f}) {
        for (int step = 0; step <= steps; ++step) {
            // The back runs from its face to the side and the front from the side to its face, so
            // the rows follow on from each other. Without a bevel each has a single row, at tilt
            // 0.
            const Vec2 tilt = Direction(90 * Share(side < 0 ? steps - step : step, std::max(steps, 1)));
            for (const Facing& facing : facings) {
                mesh.Add({place(facing.point, tilt, side), Vec3(facing.normal * tilt.x, side * tilt.y)});
            }
        }
    }
    mesh.AddGrid(0, static_cast<int>(facings.size()));
    for (const float side : {-1.0f, 1.0f}) {
        AddCap(mesh, outline, FORWARD * side, [&](std::size_t point) { return place(point, {0, 1}, side); });
    }
    return mesh;
}

Mesh Flat(const Outline& outline) {
    Mesh mesh;
    AddCap(mesh, outline, FORWARD, [&](std::size_t point) { return Vec3(outline[point].at, 0); });
    return mesh;
}

Mesh Decal(Vec3 size, const Rect& area, float lift, Detail detail) {
    // The patch lies on an ellipsoid larger by `lift` each way, clear of a body of the given size.
    const Vec3 half = size / 2.0f + lift;
    // Even steps of angle, not of x and y, keep the patch close to the surface where that turns away.
    const auto degreesTo = [](float offset, float radius) {
        // An offset beyond the surface stops at 90 degrees, where asin would otherwise have no
        // answer. Half the radius gives 30.
        return radius > TINY ? glm::degrees(std::asin(std::clamp(offset / radius, -1.0f, 1.0f))) : 0.0f;
    };
    const Vec2 latitude(degreesTo(area.y, half.y), degreesTo(area.Max().y, half.y));
    const int rows = detail.Segments(half.y, latitude.y - latitude.x) + 1;
    const int columns = detail.Segments(half.x, degreesTo(area.Max().x, half.x) - degreesTo(area.x, half.x)) + 2;

    Mesh mesh;
    for (int row = 0; row <= rows; ++row) {
        const Vec2 tilt = Direction(Lerp(latitude.x, latitude.y, Share(row, rows)));
        // Worked out for each row, since the ellipsoid narrows towards its poles. An edge at half
        // of half.x is at 30 degrees on the equator but at 90 on latitude 60, which keeps the
        // patch's sides straight from the front.
        const Vec2 arc(degreesTo(area.x, half.x * tilt.x), degreesTo(area.Max().x, half.x * tilt.x));
        for (int column = 0; column <= columns; ++column) {
            const Vec3 unit = Turned(tilt, Lerp(arc.x, arc.y, Share(column, columns)));
            const Vec3 position = unit * half;
            const Vec2 uv = (Vec2(position) - area.Min()) / area.Size();
            // Dividing by the half sizes once more gives the normal of an ellipsoid. The picture
            // runs against X, as in ProjectFromFront.
            mesh.Add({position, Normalised(unit / half), {1 - uv.x, uv.y}});
        }
    }
    mesh.AddGrid(0, columns + 1);
    return mesh;
}

Mesh Shadow(Vec2 size, Vec2 softness) {
    constexpr int STEPS = 4;
    // How far out each ring is, and its alpha.
    constexpr Vec2 RINGS[] = {{0, 1}, {0.5f, 0.8f}, {0.8f, 0.25f}, {1, 0}};
    // The fade lies within the size: with a size of 4 and a softness of 1, full alpha ends 1 from
    // the centre, 0.8 is reached at 1.5 and nothing is left at 2.
    const Vec2 edge = glm::min(softness, size / 2.0f);
    const Vec2 core = size / 2.0f - edge;

    Mesh mesh;
    for (const Vec2& ring : RINGS) {
        AroundCorners(STEPS, [&](const Vec3& corner, float degrees) {
            const Vec3 position =
                corner * Vec3(core.x, 0, core.y) + Turned({ring.x, 0}, degrees) * Vec3(edge.x, 0, edge.y);
            mesh.Add({position, UP, {}, {1, 1, 1, ring.y}});
        });
    }
    mesh.AddGrid(0, ColumnsAroundCorners(STEPS));
    CloseRowAroundCorners(mesh, 0, STEPS);
    return mesh;
}

void Taper(Mesh& mesh, Vec2 top) {
    const Bounds bounds = mesh.Measure();
    // The change of scale per unit of height, from 1 at the bottom to `top` at the top. At height
    // 2 and a top of 0.5 it is -0.25, so halfway up the scale is 0.75.
    const Vec2 rate = (top - 1.0f) / std::max(bounds.Size().y, TINY);
    for (Vertex& vertex : mesh.vertices) {
        Vec3& position = vertex.position;
        const Vec2 scale = glm::max(1.0f + rate * (position.y - bounds.min.y), TINY);
        const Vec2 level = Vec2(vertex.normal.x, vertex.normal.z) / scale;
        // Tilts the normal to match the new slope: where the shape narrows upwards, its sides come
        // to face a little up. This needs the position from before the scaling, so the position
        // changes last.
        const float lean = glm::dot(level, rate * Vec2(position.x, position.z));
        vertex.normal = Normalised({level.x, vertex.normal.y - lean, level.y});
        position *= Vec3(scale.x, 1, scale.y);
    }
}

void ProjectFromFront(Mesh& mesh) {
    const Bounds bounds = mesh.Measure();
    const Vec2 size = glm::max(Vec2(bounds.Size()), TINY);
    for (Vertex& vertex : mesh.vertices) {
        // The picture starts at the highest X and the bottom. Depth plays no part, so points one
        // behind the other get the same spot of it.
        vertex.uv = Vec2(bounds.max.x - vertex.position.x, vertex.position.y - bounds.min.y) / size;
    }
}

}  // namespace engine::shapes
