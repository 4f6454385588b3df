#pragma once

#include "engine/base/math.h"
#include "game/game_fwd.h"
#include "gameplay_kit/input/touch_area.h"

class DrawingWidget;
class GPUDrawer;

/// The sketch pad: it turns the pointer into points for the GPUDrawer beside it. The sketch is the player's own aid,
/// and decides nothing.
class DrawingArea : public engine::Component {
public:
    /// Points per frame.
    static constexpr int CIRCLE_STEPS = 40;

    static void Describe(engine::TypeBuilder<DrawingArea>& type);

    /// Whether a pad was in use in this case already.
    static bool HasDrawingBeenCreated() { return s_tex != nullptr; }
    static void ResetDrawingArea() { s_tex = nullptr; }

    void CanStartDrawing() { m_canDraw = true; }
    /// In the first case, how much of the ink that the statement on show asks for has been drawn, from 0 to 1; it is 1
    /// only once that is enough for Next.
    float TutorialInkShare() const;
    /// `forceTransparent` selects the eraser.
    void SetColor(const engine::Colour& colour, bool forceTransparent);
    bool IsPositionInRect(engine::Vec2 screenPoint) const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void CreateCanvasTexture() const;
    void HandleInput(VNGameplay::TouchArea::PressType press);
    void ContinueStroke();
    /// In whole units from the pad's bottom left, and never outside it.
    engine::Vec2 PointerOnPad() const;
    void RestartFTUETimer(std::int64_t milliseconds);
    void AdvanceFTUETimer(float seconds);

    /// The blank sheet under the drawing; its size is the pad's scale.
    static inline engine::Asset<engine::Texture> s_tex;

    engine::Handle<engine::RawImage> m_image;

    engine::Handle<DrawingWidget> m_drawWidget;
    engine::Handle<GPUDrawer> m_whiteboard;
    engine::Colour m_color = engine::BLACK;
    engine::Vec2 m_textureSize{1};
    engine::Vec2 m_drawStart{0};
    bool m_canDraw = false;
    bool m_drawing = false;

    float m_ftueDrawTimer = 0;
    float m_ftueDrawTargetTime = 0;
    bool m_ftueSent = false;
};
