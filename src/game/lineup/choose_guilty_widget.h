#pragma once

#include "game/game_fwd.h"
#include "gameplay_kit/input/touch_area.h"

class GameScreen;
class Suspect;
class SuspectManager;

/// Choosing the culprit: a drag moves the camera along the row, a tap brings a suspect forward, and the arrest button
/// takes the one in front.
class ChooseGuiltyWidget : public engine::Component {
public:
    /// Rail units for a drag across the whole screen.
    static constexpr float SCROLL_FACTOR = 16;
    static constexpr float BORDER_DIST = 0;
    static constexpr float FTUE_SUSPECT_DISTANCE = 33;

    static void Describe(engine::TypeBuilder<ChooseGuiltyWidget>& type);

    /// A second pick takes input at once, instead of waiting for the camera to arrive.
    bool IsPickingAgain() const { return m_isPickingAgain; }
    void SetIsPickingAgain(bool pickingAgain) { m_isPickingAgain = pickingAgain; }

    void ArrestPressed();
    /// Goes to the culprit and arrests him for the player.
    void SkippedLevelGetSuspectSolution();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

    void Init();
    engine::Routine StartSequence();

    void HandleSuspectTouched(Suspect* suspect);
    void HandleInput(VNGameplay::TouchArea::PressType press);
    void FollowDrag();
    void OnPlayerPress();
    void BringChosenForward();
    void ShowArrestButton();
    void DismissSuspect();
    bool IsOffLimits(const Suspect* suspect) const;

    void SetScrollIntertia();
    void CalculateScrollIntertia();
    void SetCamerRailOffset(bool sendCam);
    void SetCamerRailPostion(float z);
    engine::Routine SetCamerRailPostionOnTime(float position, engine::Action callback);
    void GlideToChosen(engine::Action callback);

    engine::Asset<engine::Curve> m_curve;
    engine::Handle<engine::SceneObject> m_guiltyButton;
    engine::Handle<engine::SceneObject> m_noteZoom;
    engine::Handle<VNCore::UI::UIAnimator> m_ftue;

    engine::Handle<engine::VirtualCamera> m_pickCamera;
    engine::Handle<SuspectManager> m_suspectManager;
    engine::Handle<GameScreen> m_gameScreen;
    engine::Handle<Suspect> m_chosenSuspect;

    /// The camera's place on the rail, from the first suspect.
    float m_offset = 0;
    float m_maxRailZ = 0;
    /// In screen widths, as is the speed, which is per frame.
    float m_initMouseX = 0;
    float m_lastMouseX = 0;
    float m_scrollSpeed = 0;
    bool m_left = false;

    bool m_started = false;
    bool m_isPickingAgain = false;
    bool m_inputEnabled = false;
    /// False while the camera glides, and after the arrest.
    bool m_internalEnabled = true;
    bool m_arrestMade = false;
    bool m_mouseDown = false;
    bool m_chosenThisFrame = false;
    /// The chosen suspect has left the row, and takes a step back when dismissed.
    bool m_chosenForward = false;
    /// Whether the tutorial's camera has reached the culprit.
    bool m_framing = false;
};
