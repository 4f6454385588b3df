/*
 * Runs the buttons beside the sketch pad and shows the marks that fit the gender and height held
 * by the GameManager. Colour and eraser presses go straight to the DrawingArea, while undo and
 * clear go out as GameplayEvents. Whenever the widget is enabled, it sets the marks and the Undo
 * and Clear buttons afresh, and brings up the skip button if the LevelManager allows a skip.
 */
#include "game/sketch/drawing_widget.h"

#include "core/vornel.h"
#include "engine/scene/describe.h"
#include "engine/ui/controls.h"
#include "game/director/game_manager.h"
#include "game/gameplay_events.h"
#include "game/levels/level_manager.h"
#include "game/sketch/drawing_area.h"
#include "game/tutorial/ftue.h"

using namespace engine;
using ConfigEnums::Gender;
using ConfigEnums::Height;

PARADE_COMPONENT(DrawingWidget);

void DrawingWidget::Describe(TypeBuilder<DrawingWidget>& type) {
    type.Field("drawingArea", &DrawingWidget::m_drawingArea)
        .Field("skipButton", &DrawingWidget::m_skipButton)
        .Field("undoButton", &DrawingWidget::m_undoButton)
        .Field("clearButton", &DrawingWidget::m_clearButton)
        .Field("colorButtons", &DrawingWidget::m_colorButtons)
        .Field("transparentColorButton", &DrawingWidget::m_transparentColorButton)
        .Field("maleShape", &DrawingWidget::m_maleShape)
        .Field("femaleShape", &DrawingWidget::m_femaleShape)
        .Field("maleStiker", &DrawingWidget::m_maleStiker)
        .Field("femaleSticker", &DrawingWidget::m_femaleSticker)
        .Field("tallSticker", &DrawingWidget::m_tallSticker)
        .Field("mediumSticker", &DrawingWidget::m_mediumSticker)
        .Field("smallStiker", &DrawingWidget::m_smallStiker)
        .Action("PressTransparentButton", &DrawingWidget::PressTransparentButton)
        .Action("PressedUndoButton", &DrawingWidget::PressedUndoButton)
        .Action("PressedClearButton", &DrawingWidget::PressedClearButton);
}

// ShowUndoButton always puts Undo on show, so the branch for an earlier drawing sets both buttons
// itself to get Clear instead.
void DrawingWidget::OnEnable() {
    ShowMarks();
    if (LevelManager::Instance().CanSkipLevel()) ShowSkipButton();
    if (DrawingArea::HasDrawingBeenCreated()) {
        m_undoButton->Object().SetActive(false);
        m_clearButton->Object().SetActive(true);
    } else {
        ShowUndoButton(false);
    }
}

// Whatever is not FEMALE shows the male marks. The height is compared with each value in turn, so
// MEDIUM shows the medium sticker and hides the tall and small ones left from an earlier call.
void DrawingWidget::ShowMarks() const {
    const auto show = [](const Handle<SceneObject>& mark, bool shown) {
        if (mark) mark->SetActive(shown);
    };
    const bool female = GameManager::Instance().Gender() == Gender::FEMALE;
    show(m_femaleShape, female);
    show(m_femaleSticker, female);
    show(m_maleShape, !female);
    show(m_maleStiker, !female);

    const Height height = GameManager::Instance().Height();
    show(m_tallSticker, height == Height::TALL);
    show(m_mediumSticker, height == Height::MEDIUM);
    show(m_smallStiker, height == Height::SMALL);
}

// This enables every swatch and disables none, so a swatch that is to count as the one in use must
// be disabled after this call.
void DrawingWidget::PressColourButton(const Colour& colour) {
    EnableAllColourButtons();
    m_drawingArea->SetColor(colour, false);
    Vornel::TriggerHaptics(Vornel::HapticType::LIGHT);
}

void DrawingWidget::PressTransparentButton() {
    if (!FTUE::CanDraw()) return;
    // This has to come first: it enables the eraser too, and in the other order the eraser would
    // stay pressable while in use.
    EnableAllColourButtons();
    m_transparentColorButton->SetInteractable(false);
    m_drawingArea->SetColor(WHITE.WithAlpha(0.5f), true);
    Vornel::TriggerHaptics(Vornel::HapticType::LIGHT);
}

void DrawingWidget::PressedUndoButton() {
    if (!FTUE::CanDraw()) return;
    GameplayEvents::SendUndo();
    // The drawer keeps a single step, so the button stays dead until EnableUndoButton is called.
    m_undoButton->SetInteractable(false);
}

void DrawingWidget::PressedClearButton() {
    ShowUndoButton(false);
    GameplayEvents::SendPressedClearEvent();
}

void DrawingWidget::EnableUndoButton() {
    ShowUndoButton(true);
}

void DrawingWidget::ShowUndoButton(bool interactable) const {
    m_clearButton->Object().SetActive(false);
    m_undoButton->Object().SetActive(true);
    m_undoButton->SetInteractable(interactable);
}

void DrawingWidget::EnableAllColourButtons() {
    for (const Handle<Button>& swatch : m_colorButtons) swatch->SetInteractable(true);
    m_transparentColorButton->SetInteractable(true);
}

void DrawingWidget::ShowSkipButton() {
    m_skipButton->SetActive(true);
}
