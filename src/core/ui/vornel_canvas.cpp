/*
 * Insets a nested canvas so that it stays within the window's safe area from top to bottom. The
 * fit is computed from scratch at start and again on each update, so it follows changes of window
 * size or safe area. Pixel distances are converted to the units of the root canvas before they
 * become offsets.
 */
#include "engine/render/texture.h"
#include "engine/scene/describe.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "platform/service.h"
#include "platform/window.h"

namespace VNCore::UI {

using namespace engine;

/// Keeps a canvas, which lies inside one that covers the screen, clear of the notch and the system bar.
class VornelCanvas final : public Component {
public:
    static void Describe(TypeBuilder<VornelCanvas>& type);

private:
    void OnStart() override;
    void OnUpdate() override { FitSafeArea(); }
    void FitSafeArea() const;

    Handle<Canvas> m_canvas;
    Handle<Image> m_backgroundImage;
    Asset<Texture> m_bgSprite;
    bool m_useTopSafeArea = true;
    bool m_useBottomSafeArea = true;
};

PARADE_COMPONENT(VornelCanvas);

void VornelCanvas::Describe(TypeBuilder<VornelCanvas>& type) {
    type.Field("canvas", &VornelCanvas::m_canvas)
        .Field("backgroundImage", &VornelCanvas::m_backgroundImage)
        .Field("bgSprite", &VornelCanvas::m_bgSprite)
        .Field("useTopSafeArea", &VornelCanvas::m_useTopSafeArea)
        .Field("useBottomSafeArea", &VornelCanvas::m_useBottomSafeArea);
}

void VornelCanvas::OnStart() {
    if (m_backgroundImage && m_bgSprite) m_backgroundImage->SetSprite(m_bgSprite);
    // Without a sprite the image would show as a plain area, so its object is switched off.
    if (m_backgroundImage && !m_bgSprite) m_backgroundImage->Object().SetActive(false);
    FitSafeArea();
}

void VornelCanvas::FitSafeArea() const {
    const auto& window = platform::Service<platform::Window>();
    const int screenHeight = window.Size().height;
    // A root canvas has no parent to be inset from, and a zero height would divide by zero below.
    if (!m_canvas || &m_canvas->Root() == m_canvas.Get() || screenHeight == 0) return;

    const platform::PixelRect safe = window.SafeArea();
    const int top = safe.y + safe.height;
    const int hiddenBelow = m_useBottomSafeArea ? safe.y : 0;
    // A top of 0 means an empty safe area; taking it literally would hide the whole screen.
    const int hiddenAbove = m_useTopSafeArea && top != 0 ? screenHeight - top : 0;
    // With 2400 pixels for 1200 units the factor is 0.5. A safe area with y 60 and height 2220
    // then hides 60 pixels below and 120 above, giving offsets of 30 and -60.
    const float unitsPerPixel = m_canvas->Root().GetRect().Size().y / static_cast<float>(screenHeight);

    RectTransform& rect = m_canvas->GetRect();
    // Anchors at the parent's corners make the offsets distances from its edges.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsets(Vec2(0, hiddenBelow) * unitsPerPixel, Vec2(0, -hiddenAbove) * unitsPerPixel);
}

}  // namespace VNCore::UI
