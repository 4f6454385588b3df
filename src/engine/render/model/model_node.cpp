/*
 * Reads the written form of a model into a tree of nodes. A node gets its look and placements
 * first, and then a shape, the root of another model, or child nodes read in the same way. The
 * known colour names are passed by value, so a node's names reach its descendants but not its
 * siblings. A bad value is reported on the member that holds it.
 */
#include "engine/render/model/model_node.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/resources.h"
#include "engine/render/material.h"
#include "engine/render/model/model.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr std::string_view COMMON_MEMBERS[] = {"position", "rotation", "scale",  "repeat",  "mirror",
                                               "colour",   "shade",    "fade",   "texture", "material",
                                               "unlit",    "twoSided", "detail", "colours"};
constexpr std::string_view GROUP_MEMBERS[] = {"shapes"};
constexpr std::string_view INCLUDE_MEMBERS[] = {"model"};

// Text that is a known name gives that name's colour; other text is read as a colour. Null gives
// the same result as a missing member, so a caller that must tell them apart has to look for
// itself.
std::optional<ModelNode::Paint> ReadPaint(const Data* data, const ModelNode::Colours& known) {
    if (!data || data->IsNull()) return std::nullopt;
    const auto named = known.find(data->Text());
    return ModelNode::Paint{data->Text(), named != known.end() ? named->second : Read<Colour>(*data)};
}

/// Adds the node's own names for colours to `known`.
ModelNode::Look ReadLook(const Data& data, ModelNode::Colours& known) {
    ModelNode::Look look;
    if (const Data* colours = data.Find("colours")) {
        for (const Data& member : colours->Members()) {
            // May use a name from a node above, but not one from this same list, because `known`
            // grows after the loop.
            const auto paint = ReadPaint(&member, known);
            if (!paint) member.Fail("needs a colour");
            look.colours[member.Key()] = paint->colour;
        }
        // Names from above keep their colour, which agrees with how Inherit in model.cpp merges
        // them.
        known.insert(look.colours.begin(), look.colours.end());
    }
    const Data* colour = data.Find("colour");
    // A colour written as null cuts off what the node would inherit; a missing one does not.
    look.reset = colour && colour->IsNull();
    look.colour = ReadPaint(colour, known);
    look.fade = ReadPaint(data.Find("fade"), known);
    look.texture = ReadOr(data, "texture", look.texture);
    look.material = ReadOr(data, "material", look.material);
    look.unlit = ReadOr(data, "unlit", look.unlit);
    look.twoSided = ReadOr(data, "twoSided", look.twoSided);
    look.shade = ReadOr(data, "shade", look.shade);
    look.detail = ReadOr(data, "detail", look.detail);
    return look;
}

// Copy n is the placement turned by n times `turn` about the parent's origin, then moved by n
// times `step`. Copy 0 is the placement unchanged; a count of 3 and a step of 2 along x put copies
// at 0, 2 and 4.
std::vector<Mat4> Repeated(const Mat4& placement, const Data& repeat) {
    constexpr int MOST_COPIES = 1000;
    repeat.AllowOnly({"count", "step", "turn"});
    const int count = Read<int>(repeat["count"]);
    if (count < 1 || count > MOST_COPIES) repeat["count"].Fail("must be from 1 to " + std::to_string(MOST_COPIES));
    const Vec3 step = ReadOr(repeat, "step", Vec3(0));
    const Vec3 turn = ReadOr(repeat, "turn", Vec3(0));

    std::vector<Mat4> copies;
    for (int copy = 0; copy < count; ++copy) {
        const auto times = static_cast<float>(copy);
        copies.push_back(glm::translate(Mat4(1), step * times) * glm::mat4_cast(FromEuler(turn * times)) * placement);
    }
    return copies;
}

std::vector<Mat4> ReadPlacements(const Data& data) {
    const Vec3 scale = ReadOr(data, "scale", Vec3(1));
    // A flattened shape has no inverse matrix, and Mesh::Transform needs one for the normals.
    if (scale.x * scale.y * scale.z == 0) data["scale"].Fail("must not be 0");
    // Applies from right to left: scale, then rotation, then position.
    const Mat4 placement = glm::translate(Mat4(1), ReadOr(data, "position", Vec3(0))) *
                           glm::mat4_cast(FromEuler(ReadOr(data, "rotation", Vec3(0)))) * glm::scale(Mat4(1), scale);

    const Data* repeat = data.Find("repeat");
    std::vector<Mat4> placements = repeat ? Repeated(placement, *repeat) : std::vector{placement};
    // Each letter doubles the list, so "xz" makes four placements out of one, and three repeats
    // with "x" make six.
    for (const char axis : ReadOr<std::string>(data, "mirror", "")) {
        if (axis < 'x' || axis > 'z') data["mirror"].Fail("takes the letters x, y and z");
        Mat4 mirror(1);
        mirror[axis - 'x'][axis - 'x'] = -1;
        // Loops over a copy, as push_back may move the list's storage. The mirror multiplies from
        // the left and so flips the position too: a copy at x = 2 gets a twin at x = -2.
        for (const Mat4& copy : std::vector(placements)) placements.push_back(mirror * copy);
    }
    return placements;
}

}  // namespace

std::shared_ptr<const ModelNode> ModelNode::Read(const Data& data, Colours known) {
    auto node = std::make_shared<ModelNode>();
    // Must run before the children are read, since it adds this node's colour names to `known`.
    node->look = ReadLook(data, known);
    node->placements = ReadPlacements(data);

    if (const Data* shape = data.Find("shape")) {
        node->shape = shapes::ReadShape(data, COMMON_MEMBERS);
        node->isShadow = shape->Text() == "shadow";
        if (node->isShadow) {
            const Colour shade = node->look.colour ? node->look.colour->colour : SHADOW_COLOUR;
            // A shadow keeps nothing of its written look but the colour, and `opacity` replaces
            // that colour's alpha. The reset keeps colours, textures and materials from above
            // away, though their shade still applies.
            node->look = {.reset = true,
                          .colour = Paint{"", shade.WithAlpha(ReadOr(data, "opacity", SHADOW_COLOUR.a))},
                          .unlit = true,
                          .twoSided = false};
        }
    } else if (const Data* model = data.Find("model")) {
        shapes::AllowOnly(data, INCLUDE_MEMBERS, COMMON_MEMBERS);
        if (model->IsNull()) model->Fail("needs a model");
        // Shares the other model's root instead of copying it. Its paints keep their names, so
        // this node's `colours` can still replace them at the merge. The engine:: prefix is needed
        // because the member Read hides the free one.
        node->children.push_back(engine::Read<Asset<Model>>(*model)->Root());
    } else {
        shapes::AllowOnly(data, GROUP_MEMBERS, COMMON_MEMBERS);
        for (const Data& child : data["shapes"].Items()) node->children.push_back(Read(child, known));
    }
    return node;
}

}  // namespace engine
