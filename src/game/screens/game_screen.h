#pragma once

#include "core/ui/screen.h"
#include "game/game_fwd.h"

class ChooseGuiltyWidget;
class DescriptionWidget;
class DrawingArea;
class LevelData;

/// The screen of a running case: the statements, one card at a time, beside the sketch pad; then the row of suspects,
/// with the pad put aside. Each try at a case gets a new one.
class GameScreen : public VNUserInterface::Screen {
public:
    static void Describe(engine::TypeBuilder<GameScreen>& type);

    /// Brings in the pad, and then the first statement.
    void DoIntro();
    /// Straight to the row, for a second pick.
    void ForceChooseGuilty();
    void MoveNotePadDown();

    void PressedNext();
    void OnNotePadZoomPressed();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    void FinishIntro();
    void ShowStatement();
    void HideCurrentStatement();
    void NextStatement();
    void OpenRow();
    void ShowNextButton(const char* animation);
    void ShowDrawingHint();
    engine::Routine FadeDrawingHint();
    /// The tutorial's meter shows the ink full for a moment, then gives its place to Next.
    engine::Routine FillInkMeterThenShowNext();

    void HandleStrokeStarted();
    void HandleSkip();
    void HandleStatementShown();

    engine::Handle<ChooseGuiltyWidget> m_chooseGuiltyWidget;
    engine::Asset<engine::Prefab> m_descriptionsWidgetModel;
    engine::Handle<DrawingArea> m_drawingArea;
    engine::Handle<engine::Text> m_nexttext;
    engine::Handle<engine::Button> m_nextButton;
    engine::Handle<engine::Animator> m_nextButtonAnimator;
    engine::Handle<engine::SceneObject> m_drawFtue0;
    engine::Handle<engine::SceneObject> m_drawFtue1;
    engine::Handle<engine::Animator> m_ftueAnimator;
    engine::Handle<engine::CanvasGroup> m_ftureGroup;
    engine::Handle<engine::SceneObject> m_inkMeter;
    engine::Handle<engine::Image> m_inkFill;

    engine::Handle<VNCore::UI::UIAnimator> m_animator;
    /// The settings choose between two ways of putting the pad aside.
    const char* m_notePadDownAnim = "";
    const char* m_notpadUpAnim = "";
    const char* m_chooseGuiltyAnim = "";

    engine::Asset<LevelData> m_levelData;
    int m_statementIndex = 0;
    engine::Handle<DescriptionWidget> m_currentDesc;
    bool m_notepadDown = true;
    bool m_notepadScaling = false;
    bool m_drawingDone = false;
    bool m_choosingGuilty = false;
    bool m_pulseStarted = false;
    /// The card of the statement on show has finished coming in.
    bool m_statementShown = false;
    /// How the Next button is to appear once the statement has been shown, if it is to.
    const char* m_nextAnimation = nullptr;
    engine::RoutineHandle m_ftueCorotuine;
    engine::RoutineHandle m_pulseButtonCoroutine;
    engine::RoutineHandle m_inkMeterFull;
};
