/*
 * Uploads the vertices and indices of the whole list once, then draws them batch by batch,
 * choosing the shader variant, texture and blending for each. Later batches cover earlier ones, so
 * their order must be kept.
 */
#include "engine/render/paint/paint_list.h"

#include "engine/render/gl/objects.h"
#include "engine/render/texture.h"

namespace engine {

void PaintList::Draw(gl::Geometry& geometry, const Mat4& worldToClip) const {
    if (indices.empty()) return;
    geometry.Upload<Vertex>(vertices,
                            {{3, offsetof(Vertex, position)},
                             {2, offsetof(Vertex, uv)},
                             {4, offsetof(Vertex, colour), gl::Attribute::Type::BYTE}},
                            indices);

    const gl::Program& flat = gl::Program::Get("Shaders/Paint");
    const gl::Program& textured = gl::Program::Get("Shaders/Paint", "TEXTURED");
    // Uniforms belong to one program, and either may be needed below, so both get the matrix.
    for (const gl::Program* program : {&flat, &textured}) {
        program->Use();
        program->Set("worldToClip", worldToClip);
    }

    // A batch stores no start: counts of 6, 3 and 12 begin at 0, 6 and 9.
    int first = 0;
    for (const Batch& batch : batches) {
        if (batch.texture) batch.texture->Bind(0, batch.shownSize);
        (batch.texture ? textured : flat).Use();
        gl::SetBlend(batch.opaque ? gl::Blend::REPLACE : gl::Blend::OVER);
        geometry.Draw(first, batch.indexCount);
        first += batch.indexCount;
    }
}

}  // namespace engine
