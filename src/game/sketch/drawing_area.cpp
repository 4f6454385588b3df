/*
 * Turns pointer movement into strokes on the sketch texture and measures how long a new player has
 * drawn. HandleInput starts a stroke on a press, and OnUpdate carries it on through ContinueStroke
 * until the pointer is released. Drawing time counts only at level 0, and reaching the target
 * announces the next tutorial step. The texture is static, so it is shared and can outlast a
 * single area.
 */
#include "game/sketch/drawing_area.h"

#include <algorithm>
#include <cmath>

#include "core/vornel.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/render/render_texture.h"
#include "engine/scene/describe.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_points.h"
#include "game/gameplay_events.h"
#include "game/sketch/drawing_widget.h"
#include "game/sketch/gpu_drawer.h"
#include "game/tutorial/ftue.h"
#include "gameplay_kit/progress/game_progress_manager.h"
#include "settings/sections.h"

using namespace engine;
using namespace VNGameplay;
namespace Sections = VNGameSettings::Sections;

PARADE_COMPONENT(DrawingArea);

void DrawingArea::Describe(TypeBuilder<DrawingArea>& type) {
    type.Field("image", &DrawingArea::m_image).Action("CanStartDrawing", &DrawingArea::CanStartDrawing);
}

void DrawingArea::OnCreate() {
    TouchArea::Input.Subscribe(this, &DrawingArea::HandleInput);
    GameplayEvents::GameStarted.Subscribe(this, &ResetDrawingArea);
    GameplayEvents::PressedNext.Subscribe(this,
                                          [this] { RestartFTUETimer(Sections::Gameplay()->ftueDrawTimeStageTwo); });
    m_drawWidget = Object().GetComponentInParent<DrawingWidget>();
    m_whiteboard = Object().GetComponent<GPUDrawer>();
}

void DrawingArea::OnStart() {
    // An existing texture is taken over as it is, which is why the size is read from the texture
    // and not from the image.
    if (!s_tex) CreateCanvasTexture();
    m_textureSize = s_tex->Size();
    // An image that the drawer shares must go on showing the drawing.
    if (&m_image->Object() != &Object()) m_image->SetTexture(s_tex);
    RestartFTUETimer(Sections::Gameplay()->ftueDrawTimeStageOne);
}

void DrawingArea::CreateCanvasTexture() const {
    // Whole pixels, and at least 1 by 1, so that an empty rect still gives a texture with a size.
    const Vec2 size = glm::max(glm::round(m_image->GetRect().Size()), Vec2(1));
    s_tex = std::make_shared<RenderTexture>(static_cast<int>(size.x), static_cast<int>(size.y));
}

void DrawingArea::SetColor(const Colour& colour, bool forceTransparent) {
    m_color = colour;
    m_whiteboard->SetColour(m_color, forceTransparent);
}

bool DrawingArea::IsPositionInRect(Vec2 screenPoint) const {
    return ContainsScreenPoint(m_image->GetRect(), screenPoint);
}

Vec2 DrawingArea::PointerOnPad() const {
    const Rect pad = m_image->GetRect().LocalRect();
    // A point that cannot be converted counts as the pad's minimum corner, and one outside is
    // moved to the edge. On a pad from (-200, -100) to (200, 100), the local point (50, -130)
    // becomes (250, 0).
    const Vec2 local = ScreenPointToLocal(m_image->GetRect(), Input::PointerPosition()).value_or(pad.Min());
    return glm::round(glm::clamp(local - pad.Min(), Vec2(0), pad.Size()));
}

void DrawingArea::HandleInput(TouchArea::PressType press) {
    if (press != TouchArea::PressType::DOWN || !IsActiveAndEnabled() || !FTUE::CanDraw()) return;

    GameplayEvents::SendStartedStrokeEvent();
    // A further press during a stroke must not move its starting point.
    if (!m_drawing) {
        m_drawWidget->EnableUndoButton();
        m_drawStart = PointerOnPad();
        m_drawing = true;
    }
    Vornel::TriggerHaptics(Vornel::HapticType::LIGHT);
}

void DrawingArea::OnUpdate() {
    // Leaving the pad only pauses the stroke. If the pointer returns while still held, the line
    // runs on from the last point inside.
    if (m_drawing && m_canDraw && FTUE::CanDraw() && IsPositionInRect(Input::PointerPosition())) ContinueStroke();
    if (!Input::IsHeld()) m_drawing = false;
}

void DrawingArea::ContinueStroke() {
    // The end itself is the first point of the next frame.
    const Vec2 end = PointerOnPad();
    std::vector<Vec2> points;
    points.reserve(CIRCLE_STEPS);
    for (int step = 0; step < CIRCLE_STEPS; ++step) {
        // Dividing by the texture's size turns pixels into a share of it. With 4 steps from 0 to
        // 8, the points would lie at 0, 2, 4 and 6.
        points.push_back(Lerp(m_drawStart, end, static_cast<float>(step) / CIRCLE_STEPS) / m_textureSize);
    }
    m_drawStart = end;
    m_whiteboard->SetPos(points);

    if (GameProgressManager::CurrentLevel() == 0) AdvanceFTUETimer(Time::Delta());
}

// Part seconds are dropped, so 4500 gives a target of 4. If that target was met after 6 seconds of
// drawing, 2 carry over to the next; if it was not met, the count starts again from 0.
void DrawingArea::RestartFTUETimer(std::int64_t milliseconds) {
    const std::int64_t wholeSeconds = milliseconds / 1000;
    // A player who drew ahead has already done some of the next statement's sketching.
    m_ftueDrawTimer = m_ftueSent ? std::max(m_ftueDrawTimer - m_ftueDrawTargetTime, 0.0f) : 0;
    m_ftueDrawTargetTime = static_cast<float>(wholeSeconds);
    m_ftueSent = false;
    // Advancing by 0 announces the step at once if the time carried over already meets the new
    // target.
    if (m_ftueDrawTimer > 0) AdvanceFTUETimer(0);
}

void DrawingArea::AdvanceFTUETimer(float seconds) {
    m_ftueDrawTimer += seconds;
    // The meter is full exactly at the target, and Next comes with it.
    if (m_ftueSent || m_ftueDrawTimer < m_ftueDrawTargetTime) return;
    m_ftueSent = true;
    GameplayEvents::SendShowSecondFTUE();
}

float DrawingArea::TutorialInkShare() const {
    // A target of 0 counts as full, which also keeps it out of the division below.
    if (m_ftueSent || m_ftueDrawTargetTime <= 0) return 1;
    // A share that rounds up to the whole would show a full meter a frame before Next.
    return std::min(m_ftueDrawTimer / m_ftueDrawTargetTime, std::nextafter(1.0f, 0.0f));
}
