#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/gl/objects.h"
#include "engine/render/model/mesh.h"

namespace engine {

class Material;
class Texture;
struct ModelNode;

inline constexpr Colour SHADOW_COLOUR{0.12f, 0.13f, 0.27f, 0.3f};

/// A tree of shapes, merged on first use into one mesh for each surface; docs/rendering.md gives the format.
class Model {
public:
    struct Surface {
        /// Takes the renderer's material, colour and texture.
        bool open = false;
        Asset<Material> material;
        Asset<Texture> texture;
        /// Has vertex colours that are not opaque.
        bool translucent = false;
        bool shadow = false;

        bool operator==(const Surface&) const = default;
    };

    struct Part {
        Surface surface;
        /// Moves to the device, into `geometry`, when the part is first drawn.
        mutable Mesh mesh;
        mutable gl::Geometry geometry;
        Bounds bounds;
        int triangles = 0;
    };

    explicit Model(std::shared_ptr<const ModelNode> root) : m_root(std::move(root)) {}
    /// The same text gives the same model, so one written in a template is shared by all the template's copies.
    static Asset<Model> FromData(const Data& data);

    const std::vector<Part>& Parts() const;
    const Bounds& GetBounds() const;
    int TriangleCount() const;
    const std::shared_ptr<const ModelNode>& Root() const { return m_root; }

private:
    std::shared_ptr<const ModelNode> m_root;
    mutable std::optional<std::vector<Part>> m_parts;
    mutable Bounds m_bounds;
};

}  // namespace engine
