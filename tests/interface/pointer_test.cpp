/*
 * Checks how presses, drags and releases find their way from the window to buttons, handlers,
 * colliders and toggles, and what can stand in their way. Probe components write what they are
 * told into one shared list, and the tests compare its contents and order. Other checks ask the
 * interface which controls can be reached, which object lies at a point and which is selected,
 * since those answers have to agree with what a real tap does.
 */
#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/describe.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls.h"
#include "engine/ui/interface.h"
#include "engine/ui/screen_points.h"
#include "engine/ui/text.h"
#include "interface/interface_test.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Vec2 MIDDLE{270, 480};
// Shared by the probes, which are created from JSON and so cannot be handed a list by the test.
std::vector<std::string> s_heard;

class PressProbe : public Component, public PointerDownHandler, public PointerUpHandler, public ColliderPressHandler {
public:
    static void Describe(TypeBuilder<PressProbe>& type) {
        // These names are what a button's onClick list refers to, as in "PressProbe.First".
        type.Action("First", &PressProbe::First).Action("Second", &PressProbe::Second);
    }

    void First() { s_heard.emplace_back("first"); }
    void Second() { s_heard.emplace_back("second"); }
    void OnPointerDown(const PointerEvent&) override { s_heard.emplace_back("down"); }
    void OnPointerUp(const PointerEvent&) override { s_heard.emplace_back("up"); }
    // Notes the selection at the moment of the press, which shows the order of the two. Something
    // must be selected by then, as the pointer is used without a check.
    void OnColliderPressed() override { s_heard.push_back("collider after " + Interface::SelectedObject()->Name()); }
};
PARADE_COMPONENT(PressProbe);

class DragProbe : public Component, public PointerDragHandler {
    void OnPointerDrag(const PointerEvent& event) override {
        s_heard.push_back("drag " + std::to_string(static_cast<int>(event.delta.x)));
    }
};
PARADE_COMPONENT(DragProbe);

class Pointer : public test::InterfaceTest {
protected:
    // The probe sits on the panel, not on the button, so the actions are found on a parent, and a
    // press that slipped past the button would be heard as "down". Objects in inFront come later
    // in the list and so lie over the panel. The text must begin with a comma.
    void ShowButton(const std::string& inFront = "") {
        Show(R"([{"name": "Panel", "rect": {"anchor": "fill"}, "components": {"PressProbe": {}, "CanvasGroup": {}},
            "children": [{"name": "Go", "rect": {"size": [200, 80]},
                "components": {"Button": {"onClick": ["PressProbe.First", "PressProbe.Second"]}},
                "children": [{"name": "Label", "rect": {"anchor": "fill"}, "components": {"Text": {"text": "Go"}}}]}]})" +
             inFront + "]");
    }
};

TEST_F(Pointer, TapWithinOneFrameIsSeenAsPressThenRelease) {
    using Kind = platform::PointerEvent::Kind;
    auto& window = platform::Service<platform::Window>();
    // The three events arrive before any frame runs. Handling them together would leave the button
    // up again before anyone could see it down, so the release waits for the second frame, and the
    // first one still reports the place of the press.
    window.PushPointerEvent({Kind::DOWN, 10, 20});
    window.PushPointerEvent({Kind::MOVE, 30, 40});
    window.PushPointerEvent({Kind::UP, 50, 60});

    StepFrames();
    EXPECT_TRUE(Input::WentDown() && Input::IsHeld() && !Input::WentUp());
    EXPECT_FALSE(Input::IsHeld(1));
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 20));
    StepFrames();
    EXPECT_TRUE(!Input::WentDown() && !Input::IsHeld() && Input::WentUp());
    EXPECT_EQ(Input::PointerPosition(), Vec2(50, 60));
    StepFrames();
    EXPECT_FALSE(Input::WentUp());
}

TEST_F(Pointer, ClickNeedsPressAndReleaseOnTheButton) {
    ShowButton();
    // Neither half is enough: first a press on the button let go outside, then a press outside let
    // go on the button. The second press lands on nothing, which clears the selection.
    PointerDown(MIDDLE);
    PointerMove({10, 10});
    PointerUp();
    PointerDown({10, 10});
    PointerMove(MIDDLE);
    PointerUp();
    EXPECT_EQ(Interface::SelectedObject(), nullptr);

    PointerDown(MIDDLE);
    // A reset between press and release forgets the press, so the release clicks nothing.
    Input::Reset();
    PointerUp();
    EXPECT_THAT(s_heard, IsEmpty());

    Tap(MIDDLE);
    EXPECT_THAT(s_heard, ElementsAre("first", "second"));
}

TEST_F(Pointer, LockedButtonStopsThePressWithoutActing) {
    ShowButton();
    // Locks the button itself first and then the group around it. Either way the press ends at the
    // button, without falling through to the panel's probe, and the pointer still counts as being
    // over a control.
    Get<Button>("Go").SetInteractable(false);
    Tap(MIDDLE);
    Get<Button>("Go").SetInteractable(true);
    Get<CanvasGroup>("Panel").SetInteractable(false);
    Tap(MIDDLE);

    EXPECT_THAT(s_heard, IsEmpty());
    EXPECT_TRUE(Interface::IsPointerOverControl());
    EXPECT_EQ(Interface::SelectedObject(), nullptr);
    EXPECT_THAT(Interface::ReachableControls(), IsEmpty());
}

TEST_F(Pointer, WhatLiesInFrontDecidesWhetherAButtonIsReached) {
    // Pairs a cover with whether the button behind it is still reached. Text lets the pointer
    // through, and so does a group with an alpha of 0. A nested canvas needs overrideSorting
    // before its order counts, and a sorting layer outweighs the order, which is why the last
    // cover blocks again despite its -1.
    const std::pair<std::string, bool> covers[] = {
        {R"("Image": {})", false},
        {R"("Graphic": {})", false},
        {R"("Text": {"text": "x"})", true},
        {R"("Image": {"raycastTarget": false})", true},
        {R"("Image": {}, "CanvasGroup": {"blocksRaycasts": false})", true},
        {R"("Image": {}, "CanvasGroup": {"alpha": 0})", true},
        {R"("Image": {}, "Canvas": {"sortingOrder": -1})", false},
        {R"("Image": {}, "Canvas": {"overrideSorting": true, "sortingOrder": -1})", true},
        {R"("Image": {}, "Canvas": {"overrideSorting": true, "sortingOrder": -1, "sortingLayer": "XPromo"})", false},
    };
    for (const auto& [components, reached] : covers) {
        // The list and the canvas are shared between cases, so both are cleared for the next one.
        s_heard.clear();
        ShowButton(R"(, {"name": "Cover", "rect": {"anchor": "fill"}, "components": {)" + components + "}}");
        Tap(MIDDLE);
        EXPECT_EQ(!s_heard.empty(), reached) << components;
        EXPECT_EQ(!Interface::ReachableControls().empty(), reached) << components;
        m_canvas->DestroyNow();
    }
}

TEST_F(Pointer, HalfCoveredButtonIsListedWithAPointThatReachesIt) {
    // The cover reaches to 0.55 * 540 = 297 and the button from 170 to 370. The button's middle at
    // 270 is therefore hidden, and the point offered has to come from the strip on the right.
    ShowButton(R"(, {"name": "Cover", "rect": {"anchor": [0, 0, 0.55, 1]}, "components": {"Image": {}}})");
    const auto controls = Interface::ReachableControls();
    ASSERT_EQ(controls.size(), 1u);
    // The button has two actions but is listed by its first, and its text is that of the label
    // below it.
    EXPECT_EQ(controls[0].action, "PressProbe.First");
    EXPECT_EQ(controls[0].text, "Go");
    Tap(controls[0].point);
    EXPECT_THAT(s_heard, ElementsAre("first", "second"));
}

TEST_F(Pointer, MaskHidesFromThePointerAndFromLooking) {
    Show(R"([{"name": "Window", "rect": {"size": [100, 100]}, "components": {"RectMask": {}}, "children": [
        {"name": "Wide", "rect": {"size": [400, 50]}, "components": {"Image": {}, "Text": {"text": "in"}}},
        {"name": "Out", "rect": {"position": [0, 200], "size": [50, 50]}, "components": {"Text": {"text": "out"}}}]}])");
    EXPECT_EQ(Interface::ObjectAt(MIDDLE), &Get("Wide").Object());
    // 80 to the right is still within the wide object, but the window ends at 50. The text "out"
    // lies wholly beyond the window and is not listed as visible.
    EXPECT_EQ(Interface::ObjectAt(MIDDLE + Vec2(80, 0)), nullptr);
    EXPECT_THAT(Interface::VisibleTexts(), ElementsAre(&Get<Text>("Wide")));
}

TEST_F(Pointer, PressSelectsThenPressesTheColliderThenCallsHandlers) {
    Make(R"({"tag": "MainCamera", "components": {"Camera": {}}})");
    Make(R"({"position": [0, 0, 10], "components": {"BoxCollider": {}, "PressProbe": {}}})");
    Show(R"([{"name": "Area", "rect": {"size": [50, 50]}, "components": {"Selectable": {}, "PressProbe": {}}}])");
    // One press first selects the area, then reaches the collider behind it, and then calls the
    // area's own handler. The release goes to the object that was pressed, though the pointer has
    // moved away.
    PointerDown(MIDDLE);
    PointerMove({5, 5});
    PointerUp();
    EXPECT_THAT(s_heard, ElementsAre("collider after Area", "down", "up"));
}

TEST_F(Pointer, DragOfAnOuterObjectCancelsTheClick) {
    ShowButton();
    Get("Panel").Object().AddComponent<DragProbe>();
    PointerDown(MIDDLE);
    // A move of 4 is too short to begin a drag and is not reported. The next one is, with the
    // distance since the last move: 30 - 4 = 26. The pointer is still on the button at the
    // release, yet the drag has already taken the click away.
    PointerMove(MIDDLE + Vec2(4, 0));
    PointerMove(MIDDLE + Vec2(30, 0));
    PointerUp();
    EXPECT_THAT(s_heard, ElementsAre("drag 26"));
}

TEST_F(Pointer, ButtonDestroyedDuringThePressIsForgotten) {
    ShowButton();
    PointerDown(MIDDLE);
    Get("Go").Object().Destroy();
    // The frame lets the object go while the pointer is held, so the release must not reach it,
    // and the selection must not keep it.
    StepFrames();
    PointerUp();
    EXPECT_THAT(s_heard, IsEmpty());
    EXPECT_EQ(Interface::SelectedObject(), nullptr);
}

TEST_F(Pointer, ToggleInTheWorldIsPressedThroughTheCamera) {
    Make(R"({"tag": "MainCamera", "components": {"Camera": {}}})");
    // Stored as the canvas so that Get can search it. At a scale of 0.01 its 100 units are one
    // unit wide in the world, turned by 30 degrees and off to one side, so a tap in the middle of
    // the screen misses it.
    m_canvas = &Make(R"({"rect": {"size": [100, 100]}, "position": [1, 1, 8], "rotation": [0, 30, 0], "scale": 0.01,
        "components": {"Canvas": {"mode": "world"}, "Toggle": {"shownWhenOn": "Mark"}},
        "children": [{"name": "Mark", "rect": {}}]})");
    // Takes a point on the canvas to the screen and back, which must return the same place in
    // spite of the turn and the perspective.
    const Vec2 point = LocalPointToScreen(*RectTransform::Of(*m_canvas), {30, -20});
    EXPECT_NEAR(ScreenPointToLocal(*RectTransform::Of(*m_canvas), point)->x, 30, 0.1);

    Tap(MIDDLE);
    EXPECT_FALSE(Get("Mark").Object().IsActiveSelf());
    Tap(point);
    EXPECT_TRUE(Get("Mark").Object().IsActiveSelf());
}

}  // namespace
