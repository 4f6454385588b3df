#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "game/game_fwd.h"

class DrawingArea;

/// The controls around the sketch pad, and the marks of the gender and height that the player chose.
class DrawingWidget : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DrawingWidget>& type);

    void PressColourButton(const engine::Colour& colour);
    /// Selects the eraser.
    void PressTransparentButton();
    void PressedUndoButton();
    void PressedClearButton();

    void EnableUndoButton();
    /// The eraser among them. The one in use is the one that is not interactable.
    void EnableAllColourButtons();
    void ShowSkipButton();

private:
    /// A sketch kept from an earlier hearing keeps Clear through every statement, until a stroke brings Undo.
    void OnEnable() override;
    void ShowMarks() const;
    /// Undo and clear share one place.
    void ShowUndoButton(bool interactable) const;

    engine::Handle<DrawingArea> m_drawingArea;
    engine::Handle<engine::SceneObject> m_skipButton;
    engine::Handle<engine::Button> m_undoButton;
    engine::Handle<engine::Button> m_clearButton;
    std::vector<engine::Handle<engine::Button>> m_colorButtons;
    engine::Handle<engine::Button> m_transparentColorButton;

    /// A template may leave out any of the marks.
    engine::Handle<engine::SceneObject> m_maleShape;
    engine::Handle<engine::SceneObject> m_femaleShape;
    engine::Handle<engine::SceneObject> m_maleStiker;
    engine::Handle<engine::SceneObject> m_femaleSticker;
    engine::Handle<engine::SceneObject> m_tallSticker;
    engine::Handle<engine::SceneObject> m_mediumSticker;
    engine::Handle<engine::SceneObject> m_smallStiker;
};
