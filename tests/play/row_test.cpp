/*
 * Drives the row of suspects by finger and checks where it scrolls, who stands forward, which
 * press counts and what can be seen. SetUp() plays the first case and hears the statements of the
 * second, because the row must take input before a test begins. Positions are read from the screen
 * through See(), while who stands forward comes from the suspect manager through OutOfLine(). Some
 * tests push events or call objects directly, to reach a timing that the driver's own gestures
 * leave out.
 */
#include <cmath>
#include <numbers>
#include <set>

#include "engine/animation/animator.h"
#include "engine/render/renderers.h"
#include "engine/render/rendering.h"
#include "engine/scene/scene_object.h"
#include "game/director/game_manager.h"
#include "game/gameplay_events.h"
#include "game/lineup/suspect_manager.h"
#include "play/play_test.h"

using drive::Look;

namespace {

constexpr std::string_view ARREST = "ChooseGuiltyWidget.ArrestPressed";

/// In front of the second case's row.
class Row : public test::PlayTest {
protected:
    void SetUp() override {
        Boot();
        PlayFirstCase();
        OpenCase();
        HearStatements();
        Step(3);
    }

    /// Far enough not to be a tap; the finger rests before it lifts.
    void Drag(float y, float distance) {
        // The finger starts at x 270, the middle of a screen 540 wide, so a distance of -260 ends
        // at 10 and 260 ends at 530, both still on the screen.
        Driver().Down(270, y);
        Driver().Move(270 + distance, y);
        Driver().Up();
        StepFrames();
    }

    // Gives places in row order, so a comparison with {1} says both that the second suspect stands
    // forward and that nobody else does.
    static std::vector<std::size_t> OutOfLine() {
        std::vector<std::size_t> places;
        const auto& row = GameManager::Instance().GetSuspectManager().Suspects();
        for (std::size_t place = 0; place < row.size(); ++place) {
            if (!row[place]->IsInLine()) places.push_back(place);
        }
        return places;
    }
};

TEST_F(Row, DragStartsAtAnyHeightAndStopsAtBothEnds) {
    for (const float y : {10.0f, 480.0f, 860.0f}) {
        Drag(y, -100);
        EXPECT_LT(See().suspects.front().x, 200) << y;
        // 260 to the right is more than the 100 just gone to the left, so the row must stop with
        // its first suspect in the middle. That also puts it back for the next height.
        Drag(y, 260);
        EXPECT_NEAR(See().suspects.front().x, 270, 1) << y;
    }
    // Twenty drags ask for 5200 px in all, and the last suspect must still stop in the middle.
    for (int drags = 0; drags < 20; ++drags) Drag(480, -260);
    EXPECT_NEAR(See().suspects.back().x, 270, 1);
    EXPECT_TRUE(OutOfLine().empty());
}

TEST_F(Row, FlingCoastsOnAndComesToRest) {
    using Kind = platform::PointerEvent::Kind;
    Driver().Down(400, 480);
    Driver().Move(340, 480);
    // Drag() lets the finger rest before it lifts. Here the lift comes straight after the move and
    // 10 px further on, so the row is let go at speed.
    platform::Service<platform::Window>().PushPointerEvent({Kind::UP, 330, 480});
    StepFrames();
    const float released = See().suspects.front().x;
    Step(5);
    const float rested = See().suspects.front().x;
    Step(1);
    // The whole stroke is 70 px long, from 400 to 330, so more than 100 px after the release can
    // only be coasting.
    EXPECT_LT(rested, released - 100);
    EXPECT_FLOAT_EQ(See().suspects.front().x, rested);
}

TEST_F(Row, OnlyOneSuspectStandsForward) {
    Driver().Tap(270, 480);
    Step(1);
    EXPECT_EQ(OutOfLine(), std::vector<std::size_t>{0});
    Driver().Tap(520, 480);
    Step(1);
    // The tap on the neighbour has to send the first suspect back as well as bring the second
    // forward.
    EXPECT_EQ(OutOfLine(), std::vector<std::size_t>{1});
    EXPECT_TRUE(See().FindControl(ARREST));

    // A drag of 60 px puts the forward suspect back in line, and the arrest button goes with him.
    Drag(480, 60);
    Step(1);
    EXPECT_TRUE(OutOfLine().empty());
    EXPECT_FALSE(See().FindControl(ARREST));
}

TEST_F(Row, SomeoneWhoWasOnlyTouchedTakesNoStepBack) {
    Suspect& first = *GameManager::Instance().GetSuspectManager().Suspects().front();
    // As by a press that comes before the row takes input.
    first.OnColliderPressed();
    Driver().Tap(520, 480);
    // Asked before the Step(1), while a step back begun by mistake would still be under way.
    EXPECT_FALSE(first.IsChangingPosition());
    Step(1);
    EXPECT_EQ(OutOfLine(), std::vector<std::size_t>{1});
}

TEST_F(Row, ASkipThatArrivesAfterTheArrestArrestsNobodyElse) {
    Choose(Who::INNOCENT);
    Step(1);
    Press(ARREST);
    // The skip follows the press with no wait for the verdict between them, and the verdict must
    // still be that of the innocent who was chosen.
    GameplayEvents::SendSkipLevelEvent();
    WaitUntil("the verdict", [](const Look& verdict) { return verdict.Shows("Wrong suspect!"); });
}

TEST_F(Row, ArrestButtonTakesThePressOfAQuickFinger) {
    Choose(Who::INNOCENT);
    // No Step(1) comes between choosing and pressing, unlike in the test above, so the button has
    // to work as soon as it can be pressed.
    Press(ARREST);
    WaitUntil("the verdict", [](const Look& verdict) { return verdict.Shows("Wrong suspect!"); });
}

TEST_F(Row, ArrestButtonKeepsItsPressFromTheNeighbourBehindIt) {
    Choose(Who::CULPRIT);
    Step(1);
    // If the culprit stood last, nobody would be to his right, behind the button that is moved
    // there next.
    ASSERT_FALSE(See().suspects.back().culprit);
    engine::SceneObject::Find("Arrest")->GetTransform().SetPosition({500, 480, 0});
    Driver().Tap(520, 480);
    WaitUntil("the verdict", [](const Look& verdict) { return verdict.Shows("Guilty!"); });
}

TEST_F(Row, TheSuspectsBreatheOutOfStep) {
    // Each idle has a length of its own, so the time into it tells whether two started together.
    std::set<long> played;
    const auto& row = GameManager::Instance().GetSuspectManager().Suspects();
    for (const auto& suspect : row) {
        const auto animators = suspect->Object().GetComponentsInChildren<engine::Animator>();
        ASSERT_FALSE(animators.empty());
        const engine::Animator::StateInfo idle = animators.front()->CurrentState();
        // Time is kept in hundredths of a second: a quarter of the way into an idle of 4 s gives
        // 0.25 * 4 * 100 = 100. Equal times fall together in the set, which then is smaller than
        // the row.
        played.insert(std::lround(idle.normalisedTime * idle.length * 100));
    }
    EXPECT_EQ(played.size(), row.size()) << "two suspects began to breathe at the same moment";
}

/// How large a part looks on the screen now: the width of a disc as large as what changes when it is hidden.
double SeenSize(engine::SceneObject& part) {
    // No time is stepped between the two pictures, so the hidden part is what makes them differ.
    const engine::Bitmap shown = engine::Rendering::Screenshot();
    part.SetActive(false);
    const engine::Bitmap hidden = engine::Rendering::Screenshot();
    part.SetActive(true);
    int changed = 0;
    for (int y = 0; y < shown.height; ++y) {
        for (int x = 0; x < shown.width; ++x) {
            const engine::Colour one = shown.At(x, y);
            const engine::Colour other = hidden.At(x, y);
            if (std::abs(one.r - other.r) + std::abs(one.g - other.g) + std::abs(one.b - other.b) < 0.1f) continue;
            ++changed;
        }
    }
    // Solves area = pi * (d / 2)^2 for d: 616 changed pixels give 2 * sqrt(616 / 3.1416), or about
    // 28.
    return 2 * std::sqrt(static_cast<double>(changed) / std::numbers::pi);
}

// A watch may be all that tells the culprit from someone else in the row, so it shows clearly without zooming in: about
// 28 px across at 540x960, on the smallest of suspects too.
TEST_F(Row, EveryWatchInTheRowIsLargeEnoughToSee) {
    constexpr int LEAST_SIZE = 28;
    const auto& row = GameManager::Instance().GetSuspectManager().Suspects();
    int watches = 0;
    for (std::size_t place = 0; place < row.size(); ++place) {
        for (engine::MeshRenderer* shown : row[place]->Object().GetComponentsInChildren<engine::MeshRenderer>()) {
            engine::SceneObject& watch = shown->Object();
            if (watch.Name() != "WRISTWATCH" || !watch.IsActiveInHierarchy()) continue;
            ++watches;
            // Brings the suspect to the middle before measuring: one at x 400 needs a drag of
            // -130.
            Drag(480, 270 - See().suspects[place].x);
            EXPECT_GE(SeenSize(watch), LEAST_SIZE) << "the watch of suspect " << place;
        }
    }
    // Without a watch in the row the loop would check nothing and the test would pass.
    EXPECT_GT(watches, 0);
}

}  // namespace
