#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/game_fwd.h"

class ColourButton;

/// The tutorial of the first case: it points at the colour that each statement calls for. Outside the tutorial it
/// removes its object.
class FTUE : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<FTUE>& type);

    static bool ForcedFTUEEnabled();
    /// In the tutorial, only from a statement's arrival until Next.
    static bool CanDraw();

    void OnGressPressed();
    void OnBlackPressed();
    /// Selects the swatch whose object has that name.
    void Pressbutton(std::string_view buttonName);
    /// The player picked that swatch himself; a hint for it would come too late.
    void SwatchPressed(std::string_view name);

private:
    void OnCreate() override;
    void HandleNext();
    void ShowColourHint();
    void HideColourHint();

    static inline bool s_canDraw = false;

    engine::Handle<VNCore::UI::UIAnimator> m_anim;
    engine::Handle<engine::Image> m_blackImage;
    engine::Handle<engine::Image> m_greenImage;
    engine::Handle<engine::Image> m_ftueHand;

    std::vector<engine::Handle<ColourButton>> m_buttons;
    /// 0 until the first swatch is pressed through the tutorial, or the first statement is passed.
    int m_currentStage = 0;
    /// The name of the swatch that the player picked last, if any.
    std::string m_lastSwatch;
};

/// Shows the objects that pick the culprit out of the tutorial's row, until the arrest.
class FTUECamController : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<FTUECamController>& type);

    void Show(bool show);

private:
    void OnCreate() override;

    std::vector<engine::Handle<engine::SceneObject>> m_enableDuringFTUE;
};
