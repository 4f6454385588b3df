/*
 * Draws on the notepad through the played game and judges the result by the darkness of single
 * pixels. SetUp plays up to the second case and keeps the pad's area in m_pad, which IsInked uses
 * to turn fractions of the pad into pixels. A test that looks at the pad elsewhere on the screen
 * must therefore change m_pad first and put it back afterwards. The later tests carry a sketch
 * through a wrong arrest and a second try.
 */
#include <fmt/core.h>

#include "engine/render/display.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/screen_points.h"
#include "game/gameplay_events.h"
#include "game/levels/level_data.h"
#include "game/levels/level_manager.h"
#include "game/sketch/drawing_area.h"
#include "play/play_test.h"

using drive::Look;

namespace {

/// On the second case's pad, with no tutorial, in a window that is not the design size.
class Sketch : public test::PlayTest {
protected:
    void SetUp() override {
        m_setup.size = {768, 1024};
        Boot();
        PlayFirstCase();
        OpenCase();
        WaitUntil("the pad", [](const Look& look) { return look.pad.has_value(); });
        m_pad = See().pad.value();
    }

    /// Where the pad is now, also while it takes no strokes: enlarged, it need not be where it was drawn on.
    static Look::Area PadNow() {
        const engine::Rect area =
            engine::ScreenRectOf(*engine::RectTransform::Of(engine::FindComponent<DrawingArea>()->Object()));
        // The rectangle counts up from the bottom and the area down from the top, so a top edge at
        // 900 of 1024 becomes 124.
        return {area.x, engine::Display::Size().y - area.Max().y, area.width, area.height};
    }

    /// At fractions of the pad from its top left.
    bool IsInked(float x, float y) {
        // Pixels count from the bottom: with a pad at 600 that is 300 high, 0.1 gives 1024 - 630 =
        // 394.
        const float fromBottom = engine::Display::Size().y - (m_pad.y + m_pad.height * y);
        return PixelAt(static_cast<int>(m_pad.x + m_pad.width * x), static_cast<int>(fromBottom)).r < 0.3f;
    }

    Look::Area m_pad;
};

TEST_F(Sketch, QuickStrokeIsUnbrokenAndEndsUnderThePointer) {
    EXPECT_FALSE(IsInked(0.5f, 0.1f));
    Stroke(0.1f, 0.9f, 0.1f, 1);
    // The samples lie closely along the whole stroke, so a gap between two pointer positions would
    // show.
    for (float x = 0.1f; x < 0.89f; x += 0.033f) EXPECT_TRUE(IsInked(x, 0.1f)) << x;
    EXPECT_FALSE(IsInked(0.5f, 0.13f));
    EXPECT_FALSE(IsInked(0.93f, 0.1f));
}

TEST_F(Sketch, UndoTakesBackTheLastStrokeOnly) {
    Stroke(0.1f, 0.9f, 0.1f);
    Stroke(0.1f, 0.9f, 0.3f);
    Press("DrawingWidget.PressTransparentButton");
    // With the other tool this stroke clears the right half, so 0.7 loses its ink and 0.2 keeps
    // it.
    Stroke(0.5f, 0.9f, 0.1f);
    EXPECT_TRUE(IsInked(0.2f, 0.1f));
    EXPECT_FALSE(IsInked(0.7f, 0.1f));

    Press("DrawingWidget.PressedUndoButton");
    EXPECT_TRUE(IsInked(0.7f, 0.1f));
    EXPECT_TRUE(IsInked(0.2f, 0.3f));
    // One undo is all there is: the control goes once it has been used, though earlier strokes
    // remain.
    EXPECT_FALSE(See().FindControl("DrawingWidget.PressedUndoButton"));
}

TEST_F(Sketch, StaysForTheRowAndASecondTryUntilItIsCleared) {
    Stroke(0.1f, 0.9f, 0.1f);
    HearStatements();
    Step(3);
    const Look::Area drawnOn = m_pad;
    Press("GameScreen.OnNotePadZoomPressed");
    Step(0.5);
    m_pad = PadNow();
    EXPECT_TRUE(IsInked(0.5f, 0.1f));
    Press("GameScreen.OnNotePadZoomPressed");
    m_pad = drawnOn;

    Arrest(Who::INNOCENT);
    Press("PickAgainWidget.PressedNoThanks");
    WaitUntil("the pad", [](const Look& look) { return look.pad.has_value(); });
    EXPECT_TRUE(IsInked(0.5f, 0.1f));
    Press("DrawingWidget.PressedClearButton");
    EXPECT_FALSE(IsInked(0.5f, 0.1f));
}

TEST_F(Sketch, KeptSketchKeepsItsToolsThroughEveryStatementHeardAgain) {
    Stroke(0.1f, 0.9f, 0.1f);
    HearStatements();
    Arrest(Who::INNOCENT);
    Press("PickAgainWidget.PressedNoThanks");

    const int statements = LevelManager::Instance().GetCurrentLevel()->ClueCount();
    for (int statement = 1; statement <= statements; ++statement) {
        WaitUntil("the statement", [&](const Look& look) {
            return look.pad && look.Shows(fmt::format("{}/{}", statement, statements));
        });
        EXPECT_TRUE(See().FindControl("DrawingWidget.PressedClearButton")) << "no Clear on statement " << statement;
        Press("GameScreen.PressedNext");
    }
}

TEST_F(Sketch, KeptSketchPassesNoStatementBeforeItIsShown) {
    Stroke(0.1f, 0.9f, 0.1f);
    HearStatements();
    Arrest(Who::INNOCENT);
    int shown = 0;
    GameplayEvents::DecisionIntroComplete.Subscribe([&] { ++shown; });
    Press("PickAgainWidget.PressedNoThanks");

    const int statements = LevelManager::Instance().GetCurrentLevel()->ClueCount();
    // The last statement has no next one to check: with four, the rounds expect "2/4", "3/4" and
    // "4/4".
    for (int statement = 1; statement < statements; ++statement) {
        WaitForControl("GameScreen.PressedNext");
        EXPECT_EQ(shown, statement) << "Next came before its statement was in";
        const Look::Control next = *See().FindControl("GameScreen.PressedNext");
        // Both taps use the place found once, so the second lands there whatever the first has
        // changed.
        Driver().Tap(next.x, next.y);
        Driver().Tap(next.x, next.y);
        Step(1.5);
        EXPECT_TRUE(See().pad && See().Shows(fmt::format("{}/{}", statement + 1, statements)))
            << "a double tap went past statement " << statement + 1;
    }
}

}  // namespace
