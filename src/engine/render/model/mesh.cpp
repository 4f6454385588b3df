/*
 * Builds and alters indexed triangle meshes. Quads, grids and sprites all pass through
 * AddTriangle, which picks the winding from the normals, so vertices must be in place with their
 * normals before they are joined. Transform and AddBackFaces change finished meshes and keep
 * winding and normals in step.
 */
#include "engine/render/model/mesh.h"

#include <glm/mat3x3.hpp>

#include "engine/render/gl/objects.h"

namespace engine {

Mesh::Index Mesh::Add(const Vertex& vertex) {
    vertices.push_back(vertex);
    return NextIndex() - 1;
}

void Mesh::AddTriangle(Index a, Index b, Index c) {
    constexpr float LEAST_AREA = 1e-6f;
    const Vec3& origin = vertices[a].position;
    const Vec3 front = glm::cross(vertices[b].position - origin, vertices[c].position - origin);
    // The cross product's length is twice the area: sides of 0.001 and 0.0005 at a right angle
    // give 5e-7, and the triangle is dropped.
    if (glm::length(front) < LEAST_AREA) return;
    // Zero normals give 0 here, so the order as passed stands.
    if (glm::dot(front, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

void Mesh::AddQuad(Index a, Index b, Index c, Index d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

// Six vertices from 0 in rows of 3 give the quads 0, 1, 4, 3 and 1, 2, 5, 4. `columns` must be
// above 0, or the row would not advance.
void Mesh::AddGrid(Index first, int columns) {
    const auto stride = static_cast<Index>(columns);
    for (Index row = first; row + stride < NextIndex(); row += stride) {
        for (Index at = row; at + 1 < row + stride; ++at) AddQuad(at, at + 1, at + stride + 1, at + stride);
    }
}

void Mesh::AddSprite(const Vec3& centre, const Vec3& width, const Vec3& height, const Colour& colour) {
    const Index first = NextIndex();
    for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        Add({centre + width * (uv.x - 0.5f) + height * (uv.y - 0.5f), Vec3(0), uv, colour.ToVec4()});
    }
    // The corners lie in two rows of two. Their normals are zero, so the front is where width x
    // height points.
    AddGrid(first, 2);
}

void Mesh::Append(const Mesh& other) {
    // Must come before the vertices are added, while NextIndex() is still the old count: with 4
    // vertices here, index 2 becomes 6.
    for (const Index index : other.indices) indices.push_back(NextIndex() + index);
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
}

void Mesh::Transform(const Mat4& transform) {
    const glm::mat3 linear(transform);
    // The inverse transpose keeps normals at right angles to the surface under uneven scaling. It
    // needs a transform that can be inverted.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
    for (Vertex& vertex : vertices) {
        vertex.position = Vec3(transform * Vec4(vertex.position, 1));
        vertex.normal = Normalised(forNormals * vertex.normal);
    }
    // A negative determinant means mirroring, which reverses the winding; swapping two corners of
    // each triangle restores it.
    if (glm::determinant(linear) >= 0) return;
    for (std::size_t at = 0; at < indices.size(); at += 3) std::swap(indices[at], indices[at + 1]);
}

void Mesh::AddBackFaces() {
    Mesh back = *this;
    for (Vertex& vertex : back.vertices) vertex.normal = -vertex.normal;
    // Reversing the whole list also reverses each triangle: 0 1 2, 3 4 5 becomes 5 4 3, 2 1 0.
    std::reverse(back.indices.begin(), back.indices.end());
    Append(back);
}

Bounds Mesh::Measure() const {
    Bounds bounds;
    for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
    return bounds;
}

void Mesh::UploadTo(gl::Geometry& geometry) const {
    geometry.Upload<Vertex>(vertices,
                            {{3, offsetof(Vertex, position)},
                             {3, offsetof(Vertex, normal)},
                             {2, offsetof(Vertex, uv)},
                             {4, offsetof(Vertex, colour)}},
                            indices);
}

}  // namespace engine
