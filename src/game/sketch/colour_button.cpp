/*
 * Takes a swatch's colour from an image and hands it to the drawing widget above it, on a tap or
 * at the start for the starting swatch.
 */
#include "game/sketch/colour_button.h"

#include "engine/scene/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "game/sketch/drawing_widget.h"
#include "game/tutorial/ftue.h"

using namespace engine;

PARADE_COMPONENT(ColourButton);

void ColourButton::Describe(TypeBuilder<ColourButton>& type) {
    type.Field("getColourFrom", &ColourButton::m_getColourFrom)
        .Field("startButton", &ColourButton::m_startButton)
        .Action("Pressed", &ColourButton::Pressed);
}

void ColourButton::OnCreate() {
    m_drawWidget = Object().GetComponentInParent<DrawingWidget>();
    m_button = Object().GetComponent<Button>();
    m_color = m_getColourFrom->GetColour();
}

void ColourButton::OnStart() {
    // Goes past Pressed, so that the tutorial does not take the starting swatch for a tap.
    if (m_startButton) FTUEButtonPress();
}

/// A tap on a colour always takes it, in the tutorial too, even before its hint asks for it.
void ColourButton::Pressed() {
    FTUEButtonPress();
    if (FTUE* tutorial = FindComponent<FTUE>()) tutorial->SwatchPressed(Object().Name());
}

void ColourButton::FTUEButtonPress() {
    m_drawWidget->PressColourButton(m_color);
    // The chosen swatch stops responding, and this class does not turn it back on.
    m_button->SetInteractable(false);
}
