/*
 * Builds models from short JSON texts and checks the geometry that comes out: enclosed volume,
 * bounds, triangle counts, vertex colours and error messages. The tests get their models through
 * one parsing helper and measure them with small numeric helpers, so no expected mesh is stored.
 * Tests that include a model by name register its text with Resources first, because the name is
 * looked up while the outer model is built.
 */
#include "engine/render/model/model.h"

#include <gmock/gmock.h>

#include <numbers>

#include "engine/assets/resources.h"

using namespace engine;
using testing::HasSubstr;

namespace {

constexpr float PI = std::numbers::pi_v<float>;

// The name given to the parser is what lets the fault test look for ".json" in a message.
Asset<Model> Make(const std::string& json) {
    return Model::FromData(Data::Parse(json, "Test.json"));
}

/// Right only when the surface is closed and every triangle faces outwards.
float VolumeOf(const Model& model) {
    // Sums the signed volumes of the tetrahedra between the origin and each triangle. Corners
    // (1,0,0), (0,1,0), (0,0,1) add 1/6; the reverse order adds -1/6, so inward faces lower the
    // total.
    float volume = 0;
    for (const Model::Part& part : model.Parts()) {
        const auto corner = [&](std::size_t at) { return part.mesh.vertices[part.mesh.indices[at]].position; };
        for (std::size_t at = 0; at < part.mesh.indices.size(); at += 3) {
            volume += glm::dot(corner(at), glm::cross(corner(at + 1), corner(at + 2))) / 6;
        }
    }
    return volume;
}

void ExpectNear(const Vec3& actual, const Vec3& expected) {
    EXPECT_LT(glm::distance(actual, expected), 0.01f) << actual.x << " " << actual.y << " " << actual.z;
}

TEST(Model, SolidShapesAreClosedAndOfTheStatedSize) {
    // Expected volumes are worked out by hand. The rounded box of size 4 is a core of 2³ = 8, six
    // slabs of 2·2·1 = 24, twelve quarter cylinders of length 2 = 6π, and eight corners making one
    // unit sphere. The partial ellipsoid is a quarter of a shell between radii 2 and 1: (8 -
    // 1)·4π/3 / 4 = 7π/3. The last case flips x by a negative scale, so it fails unless the
    // winding is flipped back.
    const std::pair<std::string, float> cases[] = {
        {R"("shape": "box", "size": [1, 2, 3])", 6},
        {R"("shape": "box", "size": 4, "round": 1)", 8 + 24 + 6 * PI + 4 * PI / 3},
        {R"("shape": "box", "size": 2, "taper": [0.5, 1])", 6},
        {R"("shape": "ellipsoid", "size": [2, 4, 6])", 8 * PI},
        {R"("shape": "ellipsoid", "size": 4, "latitude": [0, 90], "arc": [0, 180], "thickness": 1)", 7 * PI / 3},
        {R"("shape": "capsule", "radius": 1, "height": 5)", 3 * PI + 4 * PI / 3},
        {R"("shape": "cylinder", "radius": 1, "from": [0, 0, 0], "to": [0, -3, 4])", 5 * PI},
        {R"("shape": "cylinder", "radius": [1, 0], "height": 3)", PI},
        {R"("shape": "cylinder", "radius": 1, "height": 2, "arc": [20, 110])", PI / 2},
        {R"("shape": "cylinder", "radius": 1, "height": 1, "sides": 4)", 2},
        {R"("shape": "lathe", "profile": [[0, 2], [1, 2], [1, 0], [0, 0]])", 2 * PI},
        {R"("shape": "torus", "radius": 2, "thickness": 1)", PI * PI},
        {R"("shape": "tube", "path": [[0, 0, 0], [1, 0, 0], [3, 0, 0]], "radius": 1)", 3 * PI + 4 * PI / 3},
        {R"("shape": "extrusion", "outline": [[0, 0], [0, 3], [1, 3], [1, 1], [3, 1], [3, 0]], "depth": 2)", 10},
        {R"("shape": "extrusion", "outline": [[0, 0], [4, 0], [4, 4], [0, 4]], "round": 1, "depth": 1)", 12 + PI},
        {R"("shape": "box", "size": 1, "mirror": "xz", "scale": [-1, 1, 1])", 4},
    };
    for (const auto& [shape, volume] : cases) {
        // Away from the origin, where a hole would not show in the volume.
        const auto model = Make("{" + shape + R"(, "position": [7, 11, 13], "detail": 4})");
        // The relative tolerance leaves room for flat facets, which enclose slightly less than the
        // true curve.
        EXPECT_NEAR(VolumeOf(*model), volume, volume * 0.015f) << shape;
    }
}

TEST(Model, RepeatsTurnAboutTheParentAndMirrorsCopyThem) {
    // The copies sit at x = 1, 3, 5 and y = 0, 1, 2. A minimum x of -5.5 shows that the whole row
    // is mirrored, giving six boxes of 12 triangles.
    const auto row = Make(R"({"shape": "box", "size": 1, "position": [1, 0, 0], "mirror": "x",
                              "repeat": {"count": 3, "step": [2, 1, 0]}})");
    EXPECT_EQ(row->TriangleCount(), 6 * 12);
    ExpectNear(row->GetBounds().min, {-5.5f, -0.5f, -0.5f});
    ExpectNear(row->GetBounds().max, {5.5f, 2.5f, 0.5f});

    // The second box swings from z = 3 to x = 3 about the parent's origin; turning about its own
    // centre would leave the maximum x at 0.5.
    const auto fan = Make(R"({"position": [0, 10, 0], "shapes": [
        {"shape": "box", "size": 1, "position": [0, 0, 3], "repeat": {"count": 2, "turn": [0, 90, 0]}}]})");
    ExpectNear(fan->GetBounds().min, {-0.5f, 9.5f, -0.5f});
    ExpectNear(fan->GetBounds().max, {3.5f, 10.5f, 3.5f});
}

TEST(Model, ShapesMergeBySurfaceAndAnIncludedModelCanBeRecoloured) {
    Resources::Add("Stool.json", R"({"colours": {"wood": "#FF0000"}, "shapes": [
        {"shape": "box", "size": 1, "colour": "wood"}, {"shape": "box", "size": 1, "shade": 0.5}]})");
    const auto model = Make(R"({"shapes": [{"model": "Stool", "colours": {"wood": "#0000FF"}},
                                           {"shape": "box", "size": 1, "colour": "#00FF00"}]})");

    // Three boxes give two parts because the blue and green ones share a surface. Stops here on a
    // mismatch, since the lines below index both parts.
    ASSERT_EQ(model->Parts().size(), 2u);
    const Model::Part& fixed = model->Parts()[0];
    EXPECT_FALSE(fixed.surface.open);
    EXPECT_EQ(fixed.mesh.vertices.front().colour, Vec4(0, 0, 1, 1));
    EXPECT_EQ(fixed.mesh.vertices.back().colour, Vec4(0, 1, 0, 1));
    EXPECT_TRUE(model->Parts()[1].surface.open);
    EXPECT_EQ(model->Parts()[1].mesh.vertices.front().colour, Vec4(0.5f, 0.5f, 0.5f, 1));
}

TEST(Model, TheSameTextGivesTheSameModel) {
    // The texts differ in spacing and in 1 against 1.0, so equality cannot rest on the raw
    // characters.
    EXPECT_EQ(Make(R"({"shape": "box", "size": 1})"), Make(R"({ "shape": "box", "size": 1.0 })"));
    EXPECT_NE(Make(R"({"shape": "box", "size": 1})"), Make(R"({"shape": "box", "size": 2})"));
}

TEST(Model, AFaultNamesItsPlace) {
    Resources::Add("Loop.json", R"({"model": "Loop"})");
    const std::pair<std::string, std::string> cases[] = {
        {R"({"shape": "cube"})", "not a shape"},
        {R"({"shapes": [{"shape": "box", "size": 1, "radius": 1}]})", "radius"},
        {R"({"shape": "box", "size": [1, 0, 1]})", "size"},
        {R"({"shape": "tube", "path": [[1, 1, 1], [1, 1, 1]], "radius": 1})", "path"},
        {R"({"shape": "box", "size": 1, "mirror": "w"})", "mirror"},
        {R"({"model": "Nowhere"})", "Nowhere"},
        {R"({"model": "Loop"})", "itself"},
    };
    for (const auto& [json, complaint] : cases) {
        // Make runs inside the lambda so that the matcher can catch what it throws.
        EXPECT_THAT([&] { Make(json); },
                    testing::ThrowsMessage<AssetError>(testing::AllOf(HasSubstr(".json"), HasSubstr(complaint))));
    }
}

}  // namespace
