#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/bounds.h"

namespace engine {

namespace gl {
class Geometry;
}

struct Vertex {
    Vec3 position{0};
    /// Zero where the surface is unlit.
    Vec3 normal{0};
    Vec2 uv{0};
    Vec4 colour{1};
};

/// Triangles in memory. The front of the triangle a, b, c is where (b - a) x (c - a) points.
struct Mesh {
    using Index = std::uint32_t;

    std::vector<Vertex> vertices;
    std::vector<Index> indices;

    Index NextIndex() const { return static_cast<Index>(vertices.size()); }
    Index Add(const Vertex& vertex);
    /// These turn each triangle the way its vertices' normals point, and drop those without area.
    void AddTriangle(Index a, Index b, Index c);
    void AddQuad(Index a, Index b, Index c, Index d);
    /// Joins the vertices from `first` to the last, which are rows of `columns` each.
    void AddGrid(Index first, int columns);
    /// An unlit parallelogram that shows a whole picture.
    void AddSprite(const Vec3& centre, const Vec3& width, const Vec3& height, const Colour& colour);

    void Append(const Mesh& other);
    /// A mirroring transform keeps the fronts outside.
    void Transform(const Mat4& transform);
    void AddBackFaces();

    Bounds Measure() const;
    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    void UploadTo(gl::Geometry& geometry) const;
};

}  // namespace engine
