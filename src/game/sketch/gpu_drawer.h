#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "game/game_fwd.h"

/// Stamps the pad's points into the drawing on the graphics device, and keeps one step of undo. All drawers share the
/// one drawing, so it lasts from screen to screen until it is released.
class GPUDrawer : public engine::Component {
public:
    static constexpr int TEXTURE_SIZE = 512;

    static void Describe(engine::TypeBuilder<GPUDrawer>& type);
    /// The next drawer to start gets an empty drawing.
    static void ReleaseTexture();

    void ClearRenderTarget();
    /// `forceTransparent` selects the eraser.
    void SetColour(const engine::Colour& colour, bool forceTransparent);
    void SetThickness(bool eraser);
    /// An even number of points in texture space. They are stamped every frame until replaced, or the press ends.
    void SetPos(const std::vector<engine::Vec2>& points) { m_uvs = Vec2ToVec4(points); }
    static std::vector<engine::Vec4> Vec2ToVec4(const std::vector<engine::Vec2>& points);
    /// Whether the pointer is on the pad.
    bool IsPositionInRect() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    engine::Material& MaterialInUse() const { return m_isEraser ? *m_eraserMat : *m_mat; }
    void Undo();

    static inline engine::Asset<engine::RenderTexture> s_rt;
    static inline engine::Asset<engine::RenderTexture> s_undoTexture;

    engine::Asset<engine::Material> m_mat;
    engine::Asset<engine::Material> m_eraserMat;

    std::vector<engine::Vec4> m_uvs;
    engine::Colour m_color = engine::BLACK;
    bool m_isEraser = false;
};
