/*
 * Plays at random from a seed, then checks that a case can still be finished. RunWild draws one
 * antic after another from a weighted list; the antics tap, drag, wait, pause, and upset the
 * clock, the network and the ads. Random choices come from m_chance and its helpers, so adding or
 * reordering a draw changes what a given seed plays.
 */
#include <map>

#include "play/seeded_play_test.h"
#include "support/stand_in_ads.h"

using drive::Look;
using engine::Vec2;

namespace {

constexpr int ANTICS_IN_A_ROUND = 250;
constexpr std::int64_t MINUTE = 60'000;
constexpr std::int64_t DAY = 24 * 60 * MINUTE;
// In milliseconds. Some go backwards, as when a player sets the phone's clock back.
constexpr std::int64_t CLOCK_JUMPS[] = {MINUTE, 5 * MINUTE, 61 * MINUTE, DAY, 400 * DAY, -MINUTE, -3 * DAY};
constexpr const char* AD_FORMATS[] = {"interstitial", "rewardedVideo"};
// "none" fills three of six places, so half of the picks leave the format without a fault.
constexpr const char* AD_FAULTS[] = {"none", "none", "none", "noFill", "failsToLoad", "failsToPlay"};

/// Does at random whatever a finger, a phone and a network can do. A sensible move now and then takes it deep into
/// the game.
class Monkey : public test::SeededPlayTest {
protected:
    void RunWild() {
        struct Antic {
            int weight;
            void (Monkey::*perform)();
        };
        // The weights add up to 100, so each is a percentage: MakeAMove is performed 30 times in a
        // hundred. Static, since the list below holds pointers into it.
        static constexpr Antic ANTICS[] = {
            {20, &Monkey::TapOnce},  {8, &Monkey::TapTwice},  {8, &Monkey::TapTwoThings}, {8, &Monkey::Drag},
            {4, &Monkey::HoldOn},    {14, &Monkey::Wait},     {3, &Monkey::LeaveAWhile},  {2, &Monkey::FlipNetwork},
            {2, &Monkey::JumpClock}, {1, &Monkey::SpoilAnAd}, {30, &Monkey::MakeAMove},
        };
        std::vector<const Antic*> repertoire;
        for (const Antic& antic : ANTICS) repertoire.insert(repertoire.end(), antic.weight, &antic);

        // The upper bound is left out, so a round has 1 to 499 antics, 250 on average.
        for (int left = m_chance.Range(1, 2 * ANTICS_IN_A_ROUND); left > 0; --left) {
            (this->*AnyOf(repertoire)->perform)();
            // Stepping draws nothing, and drawing has faults of its own to find.
            if (OneIn(100)) PixelAt(0, 0);
        }
    }

private:
    Vec2 Anywhere() {
        return {m_chance.Range(0.0f, static_cast<float>(m_setup.size.width)),
                m_chance.Range(0.0f, static_cast<float>(m_setup.size.height))};
    }

    /// Mostly a control or a suspect. Each action is as likely as another, however many controls have it.
    Vec2 Target() {
        const Look look = See();
        // "anywhere" is always in the map, so there is a choice even on a bare screen. With nine
        // swatches under one action and one button under another, each of the three entries has a
        // third of the chance, and a single swatch a ninth of that.
        std::map<std::string, std::vector<Vec2>> byAction{{"anywhere", {Anywhere()}}};
        for (const Look::Control& control : look.controls) byAction[control.action].emplace_back(control.x, control.y);
        for (const Look::Suspect& suspect : look.suspects) {
            const bool isInView = suspect.x > 0 && suspect.x < static_cast<float>(m_setup.size.width);
            if (isInView) byAction["suspect"].emplace_back(suspect.x, suspect.y);
        }
        return AnyOf(std::next(byAction.begin(), m_chance.Range(0, static_cast<int>(byAction.size())))->second);
    }

    void TapAt(Vec2 point) { Driver().Tap(point.x, point.y); }
    void TapOnce() { TapAt(Target()); }

    void TapTwice() {
        const Vec2 point = Target();
        TapAt(point);
        StepFrames(m_chance.Range(0, 10));
        TapAt(point);
    }

    void TapTwoThings() {
        // Both targets are chosen before the first tap, so the second may be gone by the time it
        // is tapped.
        for (const Vec2& point : {Target(), Target()}) TapAt(point);
    }

    // The end point runs past every edge: on a window 540 wide, x goes from -100 to 656. There is
    // at least one frame, so the division is sound and the last move lands exactly on the end
    // point.
    void Drag() {
        const Vec2 from = Target();
        // It may leave the window.
        const Vec2 to = Anywhere() * 1.4f - Vec2(100);
        const int frames = m_chance.Range(1, 20);
        Driver().Down(from.x, from.y);
        for (int frame = 1; frame <= frames; ++frame) {
            const Vec2 point = glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames));
            Driver().Move(point.x, point.y);
        }
        LetGo();
    }

    /// The screen may change under the finger.
    void HoldOn() {
        const Vec2 point = Target();
        Driver().Down(point.x, point.y);
        Wait();
        LetGo();
    }

    // One time in eight the game is paused with the finger still down, and no Up follows.
    void LetGo() {
        if (OneIn(8)) {
            LeaveAWhile();
        } else {
            Driver().Up();
        }
    }

    // Three waits in four last under 20 frames; the others may last up to 149.
    void Wait() { StepFrames(m_chance.Range(1, OneIn(4) ? 150 : 20)); }

    void LeaveAWhile() {
        Pause();
        Wait();
        // The clock jumps while the game is paused, so it finds the change on its return.
        if (OneIn(2)) JumpClock();
        Resume();
    }

    // Sets the state afresh instead of toggling it: reachable two times in three, whatever it was
    // before.
    void FlipNetwork() { SetReachable(!OneIn(3)); }
    void JumpClock() { Clock().JumpEpoch(AnyOf(CLOCK_JUMPS)); }

    void SpoilAnAd() {
        const char* format = AnyOf(AD_FORMATS);
        test::SetAdFault(format, AnyOf(AD_FAULTS));
    }
};

PARADE_SEEDED_SUITE(Monkey, 2);

TEST_P(Monkey, LeavesAGameThatAPlayerCanFinish) {
    NextSession([&] {
        RunWild();
        FinishACase();
        RunWild();
    });
    // The window was closed wherever the monkey stopped.
    NextSession([&] {
        RunWild();
        FinishACase();
        EXPECT_GE(Money(), 0);
    });
}

}  // namespace
