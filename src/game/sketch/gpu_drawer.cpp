/*
 * Draws strokes into a static render texture, which the RawImage on the same object shows. SetPos
 * and SetColour only store what to draw; OnUpdate does the stamping. The copy for undo is taken at
 * the press, ahead of that frame's stamping, so it holds the picture without the new stroke.
 */
#include "game/sketch/gpu_drawer.h"

#include "engine/input/input.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/scene/describe.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_points.h"
#include "game/gameplay_events.h"
#include "settings/sections.h"

using namespace engine;

PARADE_COMPONENT(GPUDrawer);

void GPUDrawer::Describe(TypeBuilder<GPUDrawer>& type) {
    type.Field("mat", &GPUDrawer::m_mat)
        .Field("eraserMat", &GPUDrawer::m_eraserMat)
        .Action("ClearRenderTarget", &GPUDrawer::ClearRenderTarget);
}

void GPUDrawer::ReleaseTexture() {
    s_rt = nullptr;
    s_undoTexture = nullptr;
}

void GPUDrawer::OnCreate() {
    GameplayEvents::Undo.Subscribe(this, &GPUDrawer::Undo);
}

void GPUDrawer::OnStart() {
    // ReleaseTexture drops both textures together, so testing one is enough. If they exist, the
    // earlier picture is kept.
    if (!s_undoTexture) {
        s_rt = std::make_shared<RenderTexture>(TEXTURE_SIZE, TEXTURE_SIZE);
        s_undoTexture = std::make_shared<RenderTexture>(TEXTURE_SIZE, TEXTURE_SIZE);
        ClearRenderTarget();
    }
    if (auto* image = Object().GetComponent<RawImage>()) image->SetTexture(s_rt);
    SetThickness(m_isEraser);
}

void GPUDrawer::OnUpdate() {
    if (!s_rt) return;
    if (Input::WentDown() && IsPositionInRect()) s_undoTexture->CopyFrom(*s_rt);
    if (m_uvs.empty()) return;

    Material& material = MaterialInUse();
    material.SetColour("_brushColor", m_color);
    material.SetVectorArray("_uvs", m_uvs);
    if (m_isEraser) material.SetTexture("_DrawnImageCopy", s_rt);
    s_rt->Draw(material, Texture::Black().get());

    // Only now, or a quick stroke would lose the stretch that came with its release.
    if (!Input::IsHeld()) m_uvs.clear();
}

void GPUDrawer::ClearRenderTarget() {
    if (s_rt) s_rt->Clear(WHITE.WithAlpha(0));
}

void GPUDrawer::Undo() {
    if (s_rt) s_rt->CopyFrom(*s_undoTexture);
}

void GPUDrawer::SetColour(const Colour& colour, bool forceTransparent) {
    m_color = colour;
    // The flag must change before SetThickness runs, as it selects the material that receives the
    // radius. The other material gets its radius when it is switched to.
    if (std::exchange(m_isEraser, forceTransparent) != forceTransparent) SetThickness(m_isEraser);
}

void GPUDrawer::SetThickness(bool eraser) {
    const auto settings = VNGameSettings::Sections::Gameplay();
    MaterialInUse().SetFloat("_radius", eraser ? settings->gpuDrawingEraserSize : settings->gpuDrawingBrushSize);
}

// Packs two points into each vector: a, b, c, d become (a, b) and (c, d), and with five points the
// last is dropped. Writing `i + 1 < size` keeps an empty list from wrapping below zero.
std::vector<Vec4> GPUDrawer::Vec2ToVec4(const std::vector<Vec2>& points) {
    std::vector<Vec4> pairs;
    for (std::size_t i = 0; i + 1 < points.size(); i += 2) pairs.emplace_back(points[i], points[i + 1]);
    return pairs;
}

bool GPUDrawer::IsPositionInRect() const {
    const RectTransform* pad = RectTransform::Of(Object());
    return pad && ContainsScreenPoint(*pad, Input::PointerPosition());
}
