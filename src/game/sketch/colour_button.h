#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "game/game_fwd.h"

class DrawingWidget;

/// One swatch of the sketch pad.
class ColourButton : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ColourButton>& type);

    void Pressed();
    /// Selects the swatch even while the tutorial forbids drawing.
    void FTUEButtonPress();

private:
    void OnCreate() override;
    void OnStart() override;

    engine::Handle<engine::Image> m_getColourFrom;
    bool m_startButton = false;

    engine::Colour m_color;
    engine::Handle<DrawingWidget> m_drawWidget;
    engine::Handle<engine::Button> m_button;
};
