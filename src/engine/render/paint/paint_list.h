#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/math.h"

namespace engine {

class Texture;
namespace gl {
class Geometry;
}

/// Flat triangles in the order they are drawn, in runs that share a texture.
struct PaintList {
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        /// With premultiplied alpha.
        std::array<std::uint8_t, 4> colour;
    };

    struct Batch {
        const Texture* texture = nullptr;
        /// The most pixels that the whole texture would cover.
        Vec2 shownSize{0};
        /// Whether it can be drawn without blending.
        bool opaque = false;
        int indexCount = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;

    /// Draws into the current target, through `geometry`.
    void Draw(gl::Geometry& geometry, const Mat4& worldToClip) const;
};

}  // namespace engine
