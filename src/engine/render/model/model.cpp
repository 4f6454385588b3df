/*
 * Merges a tree of model nodes into one mesh for each distinct surface, and shares models between
 * equal data. FromData looks a model up by a signature of the data's content and reads the tree on
 * a miss. The first call of Parts walks that tree, handing looks and transforms down and
 * collecting the shapes' triangles by surface. Bounds and triangle counts are stored during that
 * call, so they outlast the meshes, which drawing may move away.
 */
#include "engine/render/model/model.h"

#include <unordered_map>

#include "engine/assets/data.h"
#include "engine/render/model/model_node.h"

namespace engine {
namespace {

using Look = ModelNode::Look;

/// Equal only for equal content.
void AppendSignature(std::string& signature, const Data& data) {
    // The kind comes first, so that values of different kinds with the same bytes stay apart.
    signature += static_cast<char>(data.GetKind());
    if (data.IsNumber()) {
        const double number = data.Number();
        signature.append(reinterpret_cast<const char*>(&number), sizeof number);
    } else if (data.IsBool()) {
        signature += static_cast<char>(data.Bool());
    } else if (data.IsText()) {
        signature += data.Text();
    } else if (!data.IsNull()) {
        for (const Data& child : data.IsList() ? data.Items() : data.Members()) {
            signature += child.Key();
            AppendSignature(signature, child);
        }
    }
    // This byte does not occur in UTF-8 text, so it can mark an end: a list of "ab" differs from a
    // list of "a" and "b".
    signature += '\xFF';
}

Look Inherit(const Look& above, const Look& own) {
    Look look = above;
    if (own.reset) {
        look.colour = look.fade = std::nullopt;
        look.texture = nullptr;
        look.material = nullptr;
    }
    if (own.colour) look.colour = own.colour;
    if (own.fade) look.fade = own.fade;
    if (own.texture) look.texture = own.texture;
    if (own.material) look.material = own.material;
    if (own.unlit) look.unlit = own.unlit;
    if (own.twoSided) look.twoSided = own.twoSided;
    look.shade *= own.shade;
    look.detail *= own.detail;
    // insert leaves names that are already there, so the outermost node decides. This is how a
    // model that includes another recolours its named paints.
    look.colours.insert(own.colours.begin(), own.colours.end());
    return look;
}

// A colour given to the paint's name in `look` replaces the one the paint was read with. Shade
// darkens red, green and blue and leaves alpha alone.
Vec4 Resolve(const std::optional<ModelNode::Paint>& paint, const Look& look) {
    Colour colour;
    if (paint) {
        const auto named = look.colours.find(paint->name);
        colour = named != look.colours.end() ? named->second : paint->colour;
    }
    return colour.ToVec4() * Vec4(Vec3(look.shade), 1);
}

// The first three columns are the images of the axes, so their lengths are the scales: 1, 3 and 2
// give 3.
float LargestScale(const Mat4& transform) {
    return std::max(
        {glm::length(Vec3(transform[0])), glm::length(Vec3(transform[1])), glm::length(Vec3(transform[2]))});
}

class Merger {
public:
    // The children are added again for each placement: three placements of a group of two shapes
    // make six. The node's own shape gets the bare parent transform, because AddShape applies the
    // placements itself.
    void Add(const ModelNode& node, const Look& above, const Mat4& parent) {
        const Look look = Inherit(above, node.look);
        if (node.shape) AddShape(node, look, parent);
        for (const Mat4& placement : node.placements) {
            for (const auto& child : node.children) Add(*child, look, parent * placement);
        }
    }

    std::vector<Model::Part> TakeParts() { return std::move(m_parts); }

private:
    // The shape is built once and copied to each placement. The first placement stands for all of
    // them when detail is chosen, since repeats and mirrors do not scale. A scale of 4 doubles the
    // detail.
    void AddShape(const ModelNode& node, const Look& look, const Mat4& parent) {
        // The segments that a curve needs grow with the root of its radius.
        Mesh mesh = node.shape({look.detail * std::sqrt(LargestScale(parent * node.placements.front()))});
        if (mesh.indices.empty()) return;
        if (look.twoSided.value_or(false)) mesh.AddBackFaces();

        const Vec4 top = Resolve(look.colour, look);
        const Vec4 bottom = look.fade ? Resolve(look.fade, look) : top;
        // Measured before placing, so the fade runs down the shape's own y axis. With y from 0 to
        // 2, a vertex at 0.5 is 0.75 of the way from top to bottom colour.
        const Bounds bounds = mesh.Measure();
        for (Vertex& vertex : mesh.vertices) {
            vertex.colour *= Lerp(top, bottom, InverseLerp(bounds.max.y, bounds.min.y, vertex.position.y));
            // Cleared after the back faces are made, as winding depends on the normals until then.
            if (look.unlit.value_or(false)) vertex.normal = Vec3(0);
        }

        Mesh& merged = MeshFor({.open = !look.colour && !look.texture && !look.material,
                                .material = look.material,
                                .texture = look.texture,
                                .translucent = top.w < 1 || bottom.w < 1,
                                .shadow = node.isShadow});
        for (const Mat4& placement : node.placements) {
            Mesh copy = mesh;
            copy.Transform(parent * placement);
            merged.Append(copy);
        }
    }

    // The reference holds until the next call, since adding a part may move the others.
    Mesh& MeshFor(const Model::Surface& surface) {
        for (Model::Part& part : m_parts) {
            if (part.surface == surface) return part.mesh;
        }
        m_parts.push_back({surface});
        return m_parts.back().mesh;
    }

    std::vector<Model::Part> m_parts;
};

}  // namespace

Asset<Model> Model::FromData(const Data& data) {
    // Holds on to its models, so they live until the program ends.
    static std::unordered_map<std::string, Asset<Model>> models;
    std::string signature;
    AppendSignature(signature, data);
    if (const auto known = models.find(signature); known != models.end()) return known->second;
    auto model = std::make_shared<Model>(ModelNode::Read(data));
    models.emplace(std::move(signature), model);
    return model;
}

const std::vector<Model::Part>& Model::Parts() const {
    if (!m_parts) {
        Merger merger;
        merger.Add(*m_root, {}, Mat4(1));
        m_parts = merger.TakeParts();
        for (Part& part : *m_parts) {
            part.bounds = part.mesh.Measure();
            part.triangles = part.mesh.TriangleCount();
            m_bounds.Include(part.bounds);
        }
    }
    return *m_parts;
}

const Bounds& Model::GetBounds() const {
    // Called for its side effect: m_bounds is filled while the parts are merged.
    Parts();
    return m_bounds;
}

int Model::TriangleCount() const {
    int triangles = 0;
    for (const Part& part : Parts()) triangles += part.triangles;
    return triangles;
}

}  // namespace engine
