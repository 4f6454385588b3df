/*
 * Turns a data node that names a shape into a recipe, a function that makes the mesh once it is
 * given a level of detail. ReadShape looks the name up in the table of KindOf, turns away members
 * that the shape does not know, then runs that kind's reader. The readers check their measures at
 * once, so that faulty data fails on reading and not on drawing, and they capture plain values
 * that outlive the node. What depends on the detail, such as rounding and smoothing, waits until
 * the recipe is called. The outcome is then tapered and given its picture coordinates, in that
 * order.
 */
#include "engine/render/model/shape_reader.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/reflection.h"
#include "engine/render/model/shapes.h"

namespace engine::shapes {
namespace {

float ReadPositive(const Data& data) {
    const float value = Read<float>(data);
    if (value <= 0) data.Fail("must be more than 0");
    return value;
}

template <class Vector>
Vector ReadSize(const Data& node) {
    const Vector size = Read<Vector>(node["size"]);
    if (glm::any(glm::lessThanEqual(size, Vector(0)))) node["size"].Fail("must be more than 0 each way");
    return size;
}

// Limits how wide the range is, not where it lies: with a `whole` of 0 to 360, an arc from 270 to
// 450 passes, as it spans 180. Equal ends fail, so the span that callers divide into steps is
// above 0.
Vec2 ReadRange(const Data& node, std::string_view key, Vec2 whole) {
    const Vec2 range = ReadOr(node, key, whole);
    if (range.x >= range.y || range.y - range.x > whole.y - whole.x) {
        node[key].Fail("must rise, by no more than all the way round");
    }
    return range;
}

// A lone number must be more than 0, but a list may hold zeros, which is how a shape comes to a
// point.
std::vector<float> ReadRadii(const Data& node) {
    const Data& data = node["radius"];
    const std::vector<float> radii = data.IsList() ? Read<std::vector<float>>(data) : std::vector{ReadPositive(data)};
    // The test for an empty list has to come first, as there would be no smallest element to look
    // at.
    if (radii.empty() || *std::min_element(radii.begin(), radii.end()) < 0) data.Fail("needs radii of 0 or more");
    return radii;
}

template <class Point>
std::vector<Point> ReadPoints(const Data& data, std::size_t fewest) {
    auto points = Read<std::vector<Point>>(data);
    // Drops a point that equals the one just before it, since a side without length has no
    // direction. A last point equal to the first stays, and ReadLathe takes that as the sign of a
    // closed profile.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < fewest) data.Fail("needs at least " + std::to_string(fewest) + " different points");
    return points;
}

Outline ToOutline(const std::vector<Vec2>& points) {
    Outline outline;
    for (const Vec2& point : points) outline.push_back({point});
    return outline;
}

/// The two ends of a capsule or cylinder. With a "height" they lie `inset` within its bottom and top.
std::pair<Vec3, Vec3> ReadAxis(const Data& node, Vec2 inset) {
    // "from" wins over "height", and `inset` then has no effect, so a capsule's round ends reach
    // beyond the two points.
    if (node.Find("from")) {
        const std::pair ends{Read<Vec3>(node["from"]), Read<Vec3>(node["to"])};
        if (ends.first == ends.second) node["to"].Fail("must differ from \"from\"");
        return ends;
    }
    constexpr float SHORTEST = 0.01f;
    const float half = ReadPositive(node["height"]) / 2;
    // For a capsule of height 2 with radii of 0.5 the axis runs from -0.5 to 0.5, and the round
    // ends add the rest. With height 1 both ends would fall on 0, so the top is put 0.01 above the
    // bottom to leave the axis a direction.
    const float bottom = inset.x - half;
    return {UP * bottom, UP * std::max(half - inset.y, bottom + SHORTEST)};
}

Sweep ReadSweep(const Data& node) {
    // Without "sides" the count is 0, which tells Lathe to turn smoothly and to take its steps
    // from the detail.
    const Sweep sweep{ReadRange(node, "arc", FULL_ARC), ReadOr(node, "sides", 0)};
    if (sweep.sides < 0) node["sides"].Fail("must be more than 0");
    return sweep;
}

Recipe ReadBox(const Data& node) {
    // Binding the front arguments leaves the detail as the one still to be given, which makes this
    // a Recipe.
    return std::bind_front(Box, ReadSize<Vec3>(node), ReadOr(node, "round", 0.0f));
}

Recipe ReadEllipsoid(const Data& node) {
    return std::bind_front(Ellipsoid, ReadSize<Vec3>(node), ReadRange(node, "latitude", {-90, 90}),
                           ReadRange(node, "arc", FULL_ARC), ReadOr(node, "thickness", 0.0f));
}

Recipe ReadCapsule(const Data& node) {
    const std::vector<float> radii = ReadRadii(node);
    const auto [from, to] = ReadAxis(node, {radii.front(), radii.back()});
    return std::bind_front(Tube, std::vector{from, to}, radii, Ends::OPEN);
}

Recipe ReadCylinder(const Data& node) {
    const std::vector<float> radii = ReadRadii(node);
    const auto [from, to] = ReadAxis(node, {0, 0});
    const float half = glm::distance(from, to) / 2;
    // Runs from the axis out along the bottom, up the side and back to the axis, which keeps the
    // outside on the right. A radius of 0 puts two points in one place, and the next line merges
    // them: radii of 0.5 and 0 leave the three points of a cone.
    std::vector<Vec2> points{{0, -half}, {radii.front(), -half}, {radii.back(), half}, {0, half}};
    points.erase(std::unique(points.begin(), points.end()), points.end());
    // Applied from right to left: the upright profile, centred on the origin, is first tipped from
    // UP to the axis and then moved to its middle.
    const Mat4 placement =
        glm::translate(Mat4(1), (from + to) / 2.0f) * glm::mat4_cast(Quat(UP, Normalised(to - from)));

    return [profile = ToOutline(points), placement, sweep = ReadSweep(node),
            round = ReadOr(node, "round", 0.0f)](Detail detail) {
        Mesh mesh = Lathe(Rounded(profile, round, Ends::OPEN, detail), Ends::OPEN, sweep, detail);
        mesh.Transform(placement);
        return mesh;
    };
}

Recipe ReadLathe(const Data& node) {
    std::vector<Vec2> points = ReadPoints<Vec2>(node["profile"], 2);
    const Ends ends = points.front() == points.back() ? Ends::JOINED : Ends::OPEN;
    // JOINED already implies the side back to the first point, so the repeated one must go.
    if (ends == Ends::JOINED) points.pop_back();
    Outline profile = ToOutline(points);

    // An open profile has no area of its own, so it is closed by way of the axis to find which way
    // it runs. (1, 2) to (1, 0) gives a section of area -2 and is reversed; (1, 0) to (1, 2) gives
    // 2 and stays.
    Outline section = profile;
    if (ends == Ends::OPEN) section.insert(section.end(), {{{0, points.back().y}}, {{0, points.front().y}}});
    if (Area(section) < 0) std::reverse(profile.begin(), profile.end());

    Sweep sweep = ReadSweep(node);
    // The cut faces of a part turn can be filled only where the section is closed, by itself or by
    // the axis.
    sweep.capped = ends == Ends::JOINED || (points.front().x == 0 && points.back().x == 0);
    return [profile, ends, sweep, smooth = ReadOr(node, "smooth", false),
            round = ReadOr(node, "round", 0.0f)](Detail detail) {
        // With "smooth" set, "round" has no effect.
        return Lathe(smooth ? Smoothed(profile, ends, detail) : Rounded(profile, round, ends, detail), ends, sweep,
                     detail);
    };
}

Recipe ReadTorus(const Data& node) {
    return [radius = ReadPositive(node["radius"]), thickness = ReadPositive(node["thickness"]),
            arc = ReadRange(node, "arc", FULL_ARC)](Detail detail) {
        const float span = arc.y - arc.x;
        const Ends ends = span < 360 ? Ends::OPEN : Ends::JOINED;
        const int steps = std::max(detail.Segments(radius + thickness, span), 3);
        std::vector<Vec3> path;
        // An open arc needs both of its ends, so one point more than it has steps. A full ring
        // leaves the last one out, because Tube adds the first point again.
        for (int step = 0; step < (ends == Ends::OPEN ? steps + 1 : steps); ++step) {
            const Vec2 around = Direction(arc.x + span * static_cast<float>(step) / static_cast<float>(steps));
            path.emplace_back(around.y * radius, 0, around.x * radius);
        }
        return Tube(path, {thickness / 2}, ends, detail);
    };
}

Recipe ReadTube(const Data& node) {
    return [path = ReadPoints<Vec3>(node["path"], 2), radii = ReadRadii(node), smooth = ReadOr(node, "smooth", true),
            ends = ReadOr(node, "closed", false) ? Ends::JOINED : Ends::OPEN](Detail detail) {
        return Tube(smooth ? Smoothed(path, ends, detail) : path, radii, ends, detail);
    };
}

Recipe ReadExtrusion(const Data& node) {
    Outline outline = ToOutline(ReadPoints<Vec2>(node["outline"], 3));
    if (outline.front().at == outline.back().at) outline.pop_back();
    // Facings takes the outside to be on the right, so a clockwise outline would have its sides
    // facing inwards.
    if (Area(outline) < 0) std::reverse(outline.begin(), outline.end());
    return [outline, depth = ReadPositive(node["depth"]), bevel = ReadOr(node, "bevel", 0.0f),
            round = ReadOr(node, "round", 0.0f), smooth = ReadOr(node, "smooth", false)](Detail detail) {
        return Extrusion(
            smooth ? Smoothed(outline, Ends::JOINED, detail) : Rounded(outline, round, Ends::JOINED, detail), depth,
            std::max(bevel, 0.0f));
    };
}

Recipe ReadQuad(const Data& node) {
    const Vec2 half = ReadSize<Vec2>(node) / 2.0f;
    return [outline = ToOutline({-half, {half.x, -half.y}, half, {-half.x, half.y}}),
            round = ReadOr(node, "round", 0.0f)](Detail detail) {
        return Flat(Rounded(outline, round, Ends::JOINED, detail));
    };
}

// If a quarter takes 3 segments there are 16 points, and numbers 0, 4, 8 and 12 fall exactly on
// the axes. There are never fewer than 8.
Recipe ReadDisc(const Data& node) {
    return [half = ReadSize<Vec2>(node) / 2.0f](Detail detail) {
        // A multiple of four reaches the full size each way, which a picture on the disc relies on.
        const int steps = 4 * (detail.Segments(std::max(half.x, half.y), 90) + 1);
        Outline outline;
        for (int step = 0; step < steps; ++step) {
            outline.push_back({Direction(360 * static_cast<float>(step) / static_cast<float>(steps)) * half});
        }
        return Flat(outline);
    };
}

Recipe ReadDecal(const Data& node) {
    constexpr float USUAL_LIFT = 0.03f;
    const Vec3 size = ReadSize<Vec3>(node);
    Rect area = ReadOr(node, "area", Rect{0, 0, size.x, size.y});
    if (area.width <= 0 || area.height <= 0) node["area"].Fail("needs a width and a height");
    // The node gives the middle of the area, while Rect starts from its lowest corner. The default
    // for a size of 2 by 1 goes from {0, 0, 2, 1} to {-1, -0.5, 2, 1}, the whole front.
    area.x -= area.width / 2;
    area.y -= area.height / 2;
    return std::bind_front(Decal, size, area, ReadOr(node, "lift", USUAL_LIFT));
}

Recipe ReadShadow(const Data& node) {
    const Vec2 size = ReadSize<Vec2>(node);
    // Without "round" the softness is the full size, which Shadow cuts to half, so the fade starts
    // right at the centre. The detail has no effect.
    return [size, softness = ReadOr(node, "round", size)](Detail) { return Shadow(size, softness); };
}

struct Kind {
    std::string_view name;
    Recipe (*read)(const Data& node);
    // Leaves out "shape" and "taper", which ReadShape adds for every kind.
    std::vector<std::string_view> members;
};

const Kind& KindOf(const Data& name) {
    static const Kind KINDS[] = {
        {"box", ReadBox, {"size", "round"}},
        {"ellipsoid", ReadEllipsoid, {"size", "latitude", "arc", "thickness"}},
        {"capsule", ReadCapsule, {"radius", "height", "from", "to"}},
        {"cylinder", ReadCylinder, {"radius", "height", "from", "to", "round", "arc", "sides"}},
        {"lathe", ReadLathe, {"profile", "smooth", "round", "arc", "sides"}},
        {"torus", ReadTorus, {"radius", "thickness", "arc"}},
        {"tube", ReadTube, {"path", "radius", "smooth", "closed"}},
        {"extrusion", ReadExtrusion, {"outline", "depth", "bevel", "round", "smooth"}},
        {"quad", ReadQuad, {"size", "round"}},
        {"disc", ReadDisc, {"size"}},
        {"decal", ReadDecal, {"size", "area", "lift"}},
        {"shadow", ReadShadow, {"size", "round", "opacity"}},
    };
    for (const Kind& kind : KINDS) {
        if (kind.name == name.Text()) return kind;
    }
    // Nothing is returned after this, so Fail must not come back.
    name.Fail("\"" + name.Text() + "\" is not a shape");
}

}  // namespace

void AllowOnly(const Data& node, std::span<const std::string_view> own, std::span<const std::string_view> others) {
    for (const Data& member : node.Members()) {
        const auto holdsKey = [&](auto keys) {
            return std::find(keys.begin(), keys.end(), member.Key()) != keys.end();
        };
        if (!holdsKey(own) && !holdsKey(others)) member.Fail("\"" + member.Key() + "\" has no meaning here");
    }
}

Recipe ReadShape(const Data& node, std::span<const std::string_view> others) {
    const Kind& kind = KindOf(node["shape"]);
    // A copy, because the table is shared by all later calls.
    std::vector<std::string_view> members = kind.members;
    members.insert(members.end(), {"shape", "taper"});
    AllowOnly(node, members, others);

    return [recipe = kind.read(node), ownPicture = kind.read == ReadDecal,
            taper = ReadOr(node, "taper", Vec2(1))](Detail detail) {
        Mesh mesh = recipe(detail);
        // Tapering moves the vertices, so it must come before the picture is fitted to their
        // bounds. A decal keeps the coordinates that it worked out from its own area.
        if (taper != Vec2(1)) Taper(mesh, taper);
        if (!ownPicture) ProjectFromFront(mesh);
        return mesh;
    };
}

}  // namespace engine::shapes
