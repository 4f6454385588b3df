/*
 * Turns renderers into items of a camera's draw list. Submit runs anew for each list, so whatever
 * depends on the view, such as a sprite's turn or the sides of a ribbon, is worked out there and
 * not kept. Models hand over geometry that stays uploaded between frames, while sprites, lines and
 * shadows pass small meshes through AddLoose. Items point to materials and textures, which must
 * therefore live until the list has been drawn.
 */
#include "engine/render/renderers.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/curve.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/model/model.h"
#include "engine/render/model/shapes.h"
#include "engine/render/texture.h"
#include "engine/scene/describe.h"

namespace engine {

PARADE_COMPONENT(MeshRenderer);
PARADE_COMPONENT(SpriteRenderer);
PARADE_COMPONENT(LineRenderer);
PARADE_COMPONENT(BlobShadow);

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
    type.Base<Renderer>()
        .Field("model", &MeshRenderer::m_model)
        .Field("texture", &MeshRenderer::m_texture)
        .Field("opacity", &MeshRenderer::m_opacity);
}

void MeshRenderer::Submit(DrawList& list) {
    if (m_model) SubmitModel(list, *m_model, GetTransform());
}

Bounds MeshRenderer::WorldBounds() {
    Bounds bounds;
    if (m_model) bounds.Include(m_model->GetBounds(), GetTransform().LocalToWorld());
    return bounds;
}

// The place need not be this renderer's own transform: SkinnedMeshRenderer passes a bone.
// Material, colour and opacity still come from this renderer. The whole model is projected before
// its parts, so one out of view costs a single test and uploads nothing.
void MeshRenderer::SubmitModel(DrawList& list, const Model& model, const Transform& place) const {
    if (m_opacity <= 0) return;
    const Mat4& toWorld = place.LocalToWorld();
    const Bounds& bounds = model.GetBounds();
    if (!list.Project(bounds, toWorld)) return;
    // Measured once, to the centre of the whole model, so that its parts all start from the same
    // distance.
    const float distance = list.DistanceTo(place.TransformPoint(bounds.Centre()));

    for (const Model::Part& part : model.Parts()) {
        const std::optional<Rect> area = list.Project(part.bounds, toWorld);
        if (!area) continue;
        // The mesh stays for a context made anew.
        if (!part.geometry) part.mesh.UploadTo(part.geometry);

        const Model::Surface& surface = part.surface;
        // An open surface takes the renderer's material, texture and colour. Any other keeps its
        // own and is not tinted, but the renderer's opacity fades both kinds.
        const Material& material =
            surface.open ? ShownMaterial() : (surface.material ? *surface.material : Material::Default());
        const Texture* picture = (surface.open ? m_texture : surface.texture).get();
        const Colour tint = surface.open ? GetColour() : WHITE;
        // Opacity is left out here, so a solid surface that fades is blended and still asks to
        // write depth. A material alpha of 0.8 under a tint alpha of 0.5 gives 0.4, which is not
        // solid.
        const bool solid = !picture && !surface.translucent && !material.transparent && material.colour.a * tint.a >= 1;

        DrawList::Item item{.geometry = &part.geometry,
                            .toWorld = toWorld,
                            .material = &material,
                            .tint = tint.WithAlpha(tint.a * std::min(m_opacity, 1.0f)),
                            .texture = picture ? picture : material.texture.get(),
                            .texturePixels = std::max(area->width, area->height),
                            .blended = !solid || m_opacity < 1,
                            .alwaysWritesDepth = solid,
                            .order = surface.shadow ? DrawList::SHADOW_ORDER : Order(),
                            .distance = distance};
        // A room is around what stands in it, so it counts as far as its far side.
        if (!item.blended) item.distance += glm::length(Vec3(toWorld * Vec4(bounds.Size(), 0))) / 2;
        list.Add(item, *area);
    }
}

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& type) {
    type.Base<Renderer>()
        .Field("sprite", &SpriteRenderer::m_sprite)
        .Field("size", &SpriteRenderer::m_size)
        .Field("faceCamera", &SpriteRenderer::m_faceCamera);
}

void SpriteRenderer::Submit(DrawList& list) {
    if (!m_sprite) return;
    const Transform& transform = GetTransform();
    // Facing the camera replaces the object's rotation with the view's; its position and world
    // scale still count.
    const Mat4 toWorld = m_faceCamera
                             ? glm::translate(Mat4(1), transform.Position()) * glm::mat4_cast(list.GetView().rotation) *
                                   glm::scale(Mat4(1), transform.WorldScale())
                             : transform.LocalToWorld();
    Mesh mesh;
    mesh.AddSprite(Vec3(0), RIGHT * m_size.x, UP * m_size.y, WHITE);
    list.AddLoose(mesh, {.toWorld = toWorld,
                         .material = &ShownMaterial(),
                         .tint = GetColour(),
                         .texture = m_sprite.get(),
                         .order = Order()});
}

void LineRenderer::Describe(TypeBuilder<LineRenderer>& type) {
    type.Base<Renderer>()
        .Field("positions", &LineRenderer::m_positions)
        .Field("width", &LineRenderer::m_width)
        .Field("widthCurve", &LineRenderer::m_widthCurve)
        .Field("useWorldSpace", &LineRenderer::m_useWorldSpace)
        .Field("loop", &LineRenderer::m_loop);
}

void LineRenderer::Submit(DrawList& list) {
    if (m_positions.size() < 2) return;
    std::vector<Vec3> points = m_positions;
    // Repeating the first point closes the ring: A, B, C becomes A, B, C, A, and the last index is
    // 3.
    if (m_loop) points.push_back(points.front());
    if (!m_useWorldSpace) {
        for (Vec3& point : points) point = GetTransform().TransformPoint(point);
    }
    const std::size_t last = points.size() - 1;
    float length = 0;
    for (std::size_t index = 0; index < last; ++index) length += glm::distance(points[index], points[index + 1]);

    Mesh mesh;
    float travelled = 0;
    for (std::size_t index = 0; index <= last; ++index) {
        const Vec3& point = points[index];
        // Both ends of a loop get the same neighbours, C and B in A, B, C, A, so the ribbon's
        // edges meet at the seam. The ends of an open line stand in for the neighbour they lack.
        const Vec3& before = index > 0 ? points[index - 1] : (m_loop ? points[last - 1] : point);
        const Vec3& after = index < last ? points[index + 1] : (m_loop ? points[1] : point);
        // The first point of a loop also has a point before it, but that stretch belongs to the
        // end and must not count yet.
        if (index > 0) travelled += glm::distance(before, point);
        // The share goes by length, not by the number of points: stretches of 3 and 1 give 0, 0.75
        // and 1. It drives both the width curve and the texture.
        const float share = InverseLerp(0, length, travelled);
        const float width = m_width * (m_widthCurve ? m_widthCurve->Evaluate(share) : 1);
        // At right angles to the line of sight and to the line itself, which turns the flat side
        // to the camera. Each edge lies half the width from the point.
        const Vec3 across = Normalised(glm::cross(point - list.GetView().position, after - before)) * (width / 2);
        mesh.Add({.position = point - across, .uv = {share, 0}});
        mesh.Add({.position = point + across, .uv = {share, 1}});
    }
    mesh.AddGrid(0, 2);
    const Material& material = ShownMaterial();
    // No matrix is given, because the points are in world space by now.
    list.AddLoose(mesh,
                  {.material = &material, .tint = GetColour(), .texture = material.texture.get(), .order = Order()});
}

void BlobShadow::Describe(TypeBuilder<BlobShadow>& type) {
    type.Base<Renderer>()
        .Field("size", &BlobShadow::m_size)
        .Field("opacity", &BlobShadow::m_opacity)
        .Field("ground", &BlobShadow::m_ground);
}

void BlobShadow::Submit(DrawList& list) {
    // Clear of rugs and of the floor's own depth.
    constexpr float LIFT = 0.12f;
    // Built once at unit size and shared by all blob shadows; the matrix below gives each its own
    // size.
    static const Mesh blob = shapes::Shadow(Vec2(1), Vec2(1));

    const Transform& transform = GetTransform();
    Vec3 position = transform.Position();
    position.y = (m_ground ? m_ground->Position().y : position.y) + LIFT;
    // Dropping the height keeps the patch level when the object tilts: a forward of (0.6, 0.8, 0)
    // becomes (1, 0, 0).
    const Vec3 heading = Normalised(transform.Forward() * Vec3(1, 0, 1));
    const Mat4 toWorld = glm::translate(Mat4(1), position) * glm::mat4_cast(LookRotation(heading)) *
                         glm::scale(Mat4(1), transform.WorldScale() * Vec3(m_size.x, 1, m_size.y));
    // The renderer's own order plays no part here, since shadows have an order of their own.
    list.AddLoose(blob, {.toWorld = toWorld,
                         .material = &ShownMaterial(),
                         .tint = SHADOW_COLOUR.WithAlpha(m_opacity) * GetColour(),
                         .order = DrawList::SHADOW_ORDER});
}

}  // namespace engine
