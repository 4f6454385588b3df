/*
 * Plays parole hearings from the jail screen to the start screen and checks the decision, the
 * reward, the list of prisoners and what survives a restart. A hearing comes about in two ways:
 * the settings overlay schedules it after a number of solved cases, or a test calls DoParoleSystem
 * directly. The completed levels serve as the prisoners, newest first, and the last of them is the
 * one who is heard. Tests about quitting or being killed use Session, where successive runs share
 * only the data on disk.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <fstream>

#include "core/ui/ui_animator.h"
#include "core/vornel.h"
#include "economy/market_access.h"
#include "engine/assets/resources.h"
#include "engine/camera/camera.h"
#include "engine/render/render_texture.h"
#include "engine/scene/scene_object.h"
#include "game/characters/suspect.h"
#include "game/director/game_manager.h"
#include "game/hooks/bucket_gameplay.h"
#include "game/levels/level_data.h"
#include "game/levels/level_manager.h"
#include "game/parole/parole_system.h"
#include "platform/desktop/posix_files.h"
#include "platform/stand_ins/call_log.h"
#include "play/play_test.h"
#include "support/child_process.h"
#include "support/settings_overlay.h"
#include "support/temporary_folder.h"

using namespace engine;
using testing::ContainsRegex;
using Names = std::vector<std::string>;

namespace {

constexpr std::string_view RELEASE = "ParoleSystem.Release";
constexpr std::string_view KEEP = "ParoleSystem.KeepInJail";
constexpr std::string_view CLAIM = "ParoleWidget.ClaimPressed";
constexpr std::string_view CONTINUE = "ParoleWidget.ContinuePressed";

class Parole : public test::PlayTest {
protected:
    // The doubled braces are fmt escapes and the argument goes in as raw JSON, so "null" yields
    // {"gameplaySettings": {"paroleSettings": null}}. The overlay must be in place before the
    // first scene loads.
    void BootWithHearings(std::string_view hearings) {
        Start();
        test::OverlaySettings(fmt::format(R"({{"gameplaySettings": {{"paroleSettings": {}}}}})", hearings));
        Driver().LoadFirstScene();
    }

    void BootWithHearingAfter(int cases, bool guilty) {
        // fmt writes a bool as true or false, which is also valid JSON: 2 and false give
        // [{"paroleLevelID": 2, "paroleIsGuilty": false}].
        BootWithHearings(fmt::format(R"([{{"paroleLevelID": {}, "paroleIsGuilty": {}}}])", cases, guilty));
    }

    // Stops at the jail screen. PlayFirstCase would go on to ReturnToStart, which answers a
    // hearing by itself with KeepInJail.
    void JailFirstCulprit() {
        ChooseOfficer();
        SolveCase();
        TakeReward();
    }

    static Names Prisoners() { return LevelManager::Instance().CompletedLevels(); }
    static int Marks() { return SceneObject::Find("Marks")->GetTransform().ChildCount(); }

    // Null when nobody sits in the witness seat.
    static const Suspect* Seated() { return SceneObject::Find("WitnessSeat")->GetComponentInChildren<Suspect>(); }

    /// How many remarks of "Parole.Good" or "Parole.Bad" are on the screen.
    static int Remarks(const std::string& kind) {
        // One look serves the whole loop, so all 24 texts are compared with the same moment.
        const drive::Look look = See();
        int shown = 0;
        for (int index = 0; index < 24; ++index) {
            shown += look.Shows(Vornel::GetLocalisedText(kind + std::to_string(index)));
        }
        return shown;
    }

    /// Each "parole" event that analytics received, as its case and its result.
    static Names Reported() {
        Names lines;
        for (const platform::Call& call : platform::CallLog::Find("AppEventsSdk", "LogAppEvent")) {
            if (call.args.at("name") != "parole") continue;
            const auto& parameters = call.args.at("parameters").As<platform::CallArgument::TextTable>();
            lines.push_back(parameters.at("level_id") + " " + parameters.at("result"));
        }
        return lines;
    }

    /// Taps where the two controls are now, with no frame to spare between them.
    void TapTwice(std::string_view first, std::string_view second) {
        WaitForControl(first);
        Step(1);
        // Both positions come from one look, because the first tap may take the second control
        // away. The second control is not waited for, so it must be on the screen together with
        // the first.
        const drive::Look look = See();
        for (const std::string_view action : {first, second}) {
            Driver().Tap(look.FindControl(action)->x, look.FindControl(action)->y);
        }
    }
};

// One row for each pairing of prisoner and decision. A decision pays when it fits the prisoner:
// keeping a guilty one or releasing a reformed one. In the message key the first word tells the
// prisoner and the last the decision, so keeping a guilty one reads BadWasGood.
struct Outcome {
    const char* name;
    bool guilty;
    std::string_view decision;
    const char* reaction;
    const char* message;
    bool pays;
};

// GoogleTest finds this overload by argument type and prints the row's name instead of its bytes.
void PrintTo(const Outcome& outcome, std::ostream* out) {
    *out << outcome.name;
}

class ParoleOutcome : public Parole, public testing::WithParamInterface<Outcome> {};

INSTANTIATE_TEST_SUITE_P(
    All, ParoleOutcome,
    testing::Values(Outcome{"ReleaseGuilty", true, RELEASE, "Character_Happy", "Parole.BadWasBad", false},
                    Outcome{"ReleaseReformed", false, RELEASE, "Character_Happy", "Parole.GoodWasGood", true},
                    Outcome{"KeepGuilty", true, KEEP, "Character_Angry_Guilty", "Parole.BadWasGood", true},
                    Outcome{"KeepReformed", false, KEEP, "Character_Sad_Innocent", "Parole.GoodWasBad", false}),
    [](const auto& row) { return row.param.name; });

TEST_P(ParoleOutcome, FirstDecisionPaysOnceAndMovesThePrisoner) {
    const Outcome& outcome = GetParam();
    // Two cases give two prisoners, the fewest with which a change of order can be seen.
    BootWithHearingAfter(2, outcome.guilty);
    PlayFirstCase();
    OpenCase();
    SolveCase();
    TakeReward();
    const std::string newest = Prisoners().at(0);
    const std::string oldest = Prisoners().at(1);
    const std::int64_t before = Money();

    WaitForControl(RELEASE);
    EXPECT_TRUE(See().Shows(LevelManager::Load(oldest)->GetDescriptionText()));
    EXPECT_EQ(Remarks("Parole.Good") + Remarks("Parole.Bad"), 3);
    // A guilty prisoner shows at least one bad remark among the three; a reformed one shows none,
    // so all three are good.
    EXPECT_EQ(Remarks("Parole.Bad") > 0, outcome.guilty);

    // The opposite decision is tapped straight after the first and must have no effect.
    TapTwice(outcome.decision, outcome.decision == KEEP ? RELEASE : KEEP);
    const std::string_view moveOn = outcome.pays ? CLAIM : CONTINUE;
    // Half of what the latest case paid: (100 + 10) / 2 = 55.
    const int reward = outcome.pays ? (FIRST_REWARD + REWARD_STEP) / 2 : 0;
    WaitForControl(moveOn);
    EXPECT_EQ(Seated()->Object().GetComponentInChildren<VNCore::UI::UIAnimator>()->GetCurrentAnim(), outcome.reaction);
    EXPECT_TRUE(See().Shows(Vornel::GetLocalisedText(outcome.message)));
    EXPECT_EQ(See().Shows(fmt::format("+${}", reward)), outcome.pays);
    // The reward is announced here but not paid until it is claimed.
    EXPECT_EQ(Money(), before);

    // Tapping twice in a row must neither pay twice nor disturb the way to the start screen.
    TapTwice(moveOn, moveOn);
    WaitForScreen("StartScreen");
    EXPECT_EQ(Money(), before + reward);
    EXPECT_FALSE(Seated());
    EXPECT_EQ(Reported(), Names{oldest + (outcome.pays ? " correct" : " wrong")});
    // A kept prisoner moves to the front, so [newest, oldest] becomes [oldest, newest]; a released
    // one drops out and leaves [newest].
    const Names expected = outcome.decision == KEEP ? Names{oldest, newest} : Names{newest};
    EXPECT_EQ(Prisoners(), expected);
    // The stored list must agree with the one in memory.
    EXPECT_EQ(Vornel::GetList<std::string>(BucketGameplay::LEVEL_COMPLETED_LIST), expected);
}

TEST_F(Parole, PrisonersCrimeIsACaseThePlayerSawSolved) {
    BootWithHearingAfter(2, false);
    ChooseOfficer();
    Names seenSolved;
    for (int solved = 0; solved < 2; ++solved) {
        if (solved > 0) OpenCase();
        SolveCase();
        Step(1);
        // Kept in a variable because the iterator found below points into it.
        const Names texts = See().texts;
        // Picks the first text on the verdict that equals the description of any level in the
        // resources.
        const auto title = std::ranges::find_if(texts, [](const std::string& text) {
            return std::ranges::any_of(Resources::List("LevelData"), [&](const std::string& path) {
                return Resources::Require<LevelData>(path)->GetDescriptionText() == text;
            });
        });
        ASSERT_NE(title, texts.end()) << "the verdict names the case it closes";
        seenSolved.push_back(*title);
        TakeReward();
        // Only after the first case. After the second, ReturnToStart would dismiss the hearing
        // that is about to be examined.
        if (solved == 0) ReturnToStart();
    }
    WaitForControl(KEEP);
    const drive::Look hearing = See();
    EXPECT_TRUE(hearing.Shows(seenSolved.front())) << "the longest-held prisoner is the first case's culprit";
}

TEST_F(Parole, OpenFolderHasAMugshotAndTakesOneStamp) {
    BootWithHearingAfter(1, false);
    JailFirstCulprit();
    WaitForScreen("ParoleWidget");
    Step(1.7);
    // Returns the total number of marks on the folder after the wait, not the number this tap
    // added.
    const auto stampsAfterTap = [&](float x, float y, double wait) {
        Driver().Tap(x, y);
        Step(wait);
        return Marks();
    };
    EXPECT_EQ(stampsAfterTap(270, 400, 1.5), 0) << "the folder was shut";

    EXPECT_THAT(See().texts, testing::Contains(ContainsRegex("^VCP-[1-9][0-9]{4}$")));
    // The wall is blue and the board is navy, so only a face is this warm.
    const Bitmap mugshot = Resources::Require<RenderTexture>("Art/Parole/Mugshot")->ReadPixels();
    // Compares the first and third byte of each four-byte pixel, red against blue. More than one
    // pixel in twenty must be warm: for a 100 by 100 picture, more than 500.
    int warm = 0;
    for (std::size_t at = 0; at < mugshot.pixels.size(); at += 4)
        warm += mugshot.pixels[at] > mugshot.pixels[at + 2] + 30;
    EXPECT_GT(warm, mugshot.width * mugshot.height / 20);

    EXPECT_EQ(stampsAfterTap(270, 400, 0.2), 1);
    EXPECT_EQ(stampsAfterTap(300, 600, 1), 1) << "the stamp was still down";
    // An eager player, hammering at one spot.
    for (int taps = 0; taps < 8; ++taps) EXPECT_EQ(stampsAfterTap(270, 400, taps % 2 ? 1 : 0.05), 1);
    // After the last tap has run its course, the stamp itself must be put away.
    EXPECT_FALSE(SceneObject::Find("Stamping")->GetTransform().Find("Stamp")->Object().IsActiveSelf());
    Press(RELEASE);
    EXPECT_EQ(stampsAfterTap(270, 400, 1), 1) << "the decision was made";
    Press(CLAIM);
    Step(0.1);
    // Claiming clears the folder, so the next hearing starts without marks.
    EXPECT_EQ(Marks(), 0);
}

TEST_F(Parole, AConvictKeepsHisNumberFromOneHearingToTheNext) {
    // The prisoner is heard after the first case and again after the second. Being kept moves him
    // to the front, but the second culprit then goes in before him, so he is last in the list and
    // is heard again.
    BootWithHearings(R"([{"paroleLevelID": 1, "paroleIsGuilty": true}, {"paroleLevelID": 2, "paroleIsGuilty": true}])");
    const auto inmateNumber = [] {
        const std::vector<std::string> texts = See().texts;
        const auto number =
            std::ranges::find_if(texts, [](const std::string& text) { return text.starts_with("VCP-"); });
        // Empty when no number is on the screen. The pattern check on the first number keeps two
        // empty results from passing as the same convict.
        return number == texts.end() ? std::string() : *number;
    };
    JailFirstCulprit();
    WaitForControl(KEEP);
    const std::string first = inmateNumber();
    EXPECT_THAT(first, ContainsRegex("^VCP-[1-9][0-9]{4}$"));
    Press(KEEP);
    Press(CLAIM);
    WaitForScreen("StartScreen");

    OpenCase();
    SolveCase();
    TakeReward();
    WaitForControl(KEEP);
    ASSERT_TRUE(See().Shows(LevelManager::Load("J01")->GetDescriptionText())) << "the first case's culprit";
    EXPECT_EQ(inmateNumber(), first) << "the same convict, back for his second hearing";
    Press(RELEASE);
}

TEST_F(Parole, FolderIsSeenWithoutThePrisonerOnEveryScreen) {
    BootWithHearingAfter(1, false);
    JailFirstCulprit();
    WaitForControl(RELEASE);
    Step(1);
    Camera& camera = *Camera::Main();
    SceneObject& prisoner = Seated()->Object();
    // Renders the scene off screen with the prisoner switched on or off. No time is stepped
    // between two pictures, so a pixel that differs can only come from the prisoner.
    const auto picture = [&](int width, int height, bool withPrisoner) {
        prisoner.SetActive(withPrisoner);
        camera.SetTarget(std::make_shared<RenderTexture>(width, height));
        camera.Render();
        return camera.Target()->ReadPixels();
    };
    // 9:16, 9:21 and 3:4. The prisoner sits just past the far end of the desk.
    for (const auto& [width, height] : {std::pair(108, 192), std::pair(108, 252), std::pair(144, 192)}) {
        const Bitmap seen = picture(width, height, true);
        const Bitmap bare = picture(width, height, false);
        int changed = 0;
        for (int at = 0; at < width * height; ++at)
            changed += seen.At(at % width, at / width) != bare.At(at % width, at / width);
        EXPECT_EQ(changed, 0) << "pixels of the prisoner at " << width << "x" << height;
    }
}

TEST_F(Parole, QuittingOrAKillAfterAPauseFreesOnlyAPrisonerWhoWasReleased) {
    // Each call runs two sessions on the same data: the first ends in the middle of a hearing, and
    // the second counts the prisoners that were saved.
    const auto endDuringHearing = [&](const std::function<void()>& decide, bool isKilled, std::size_t prisonersLeft) {
        SCOPED_TRACE(isKilled ? "killed after a pause" : "quit");
        Session([&] {
            WaitForScreen("StartScreen");
            Step(1);
            // Begins a hearing at once, without waiting for the schedule.
            GameManager::Instance().DoParoleSystem();
            Step(3);
            decide();
            // Returning lets the session end in the ordinary way; otherwise the game is paused,
            // resumed and then cut off.
            if (!isKilled) return;
            Pause();
            Resume();
            Step(1);
            test::EndChild();
        });
        Session([&] {
            WaitForScreen("StartScreen");
            EXPECT_EQ(Vornel::GetList<std::string>(BucketGameplay::LEVEL_COMPLETED_LIST).size(), prisonersLeft);
        });
    };
    Session([&] { PlayFirstCase(); });
    for (const bool isKilled : {false, true}) {
        endDuringHearing([] {}, isKilled, 1);
        endDuringHearing([] { FindComponent<ParoleSystem>()->KeepInJail(); }, isKilled, 1);
    }
    // Must be the last call, because it removes the only prisoner the earlier ones rely on. The
    // reward is never claimed, yet the release has to hold.
    endDuringHearing([] { FindComponent<ParoleSystem>()->Release(); }, true, 0);
}

TEST_F(Parole, AKillBackAtTheStartKeepsTheCaseCountedTowardTheHearings) {
    Session([&] {
        PlayFirstCase();
        // Ends the process right at the start screen, with no pause beforehand in which the game
        // might save.
        test::EndChild();
    });
    Session([&] {
        WaitForScreen("StartScreen");
        EXPECT_EQ(Vornel::GetInt(BucketGameplay::PAROLE_LEVELS, 0), 1);
    });
}

TEST_F(Parole, AKillBackAtTheStartKeepsTheDecisionAndItsReward) {
    // Carries the expected sum from one session to the next, since a variable set in one process
    // does not reach another. It lives in the outer test and so outlasts both sessions.
    const test::TemporaryFolder notes;
    const std::string expected = notes.Path() + "/money";
    Session([&] { PlayFirstCase(); });
    Session([&] {
        WaitForScreen("StartScreen");
        Step(1);
        GameManager::Instance().DoParoleSystem();
        Step(3);
        FindComponent<ParoleSystem>()->Release();
        WaitForControl(CLAIM);
        const std::int64_t reward = LevelManager::GetCurrentParoleReward();
        // Written before the claim, so the sum is the present money plus the reward. The temporary
        // stream closes at the end of the statement, which puts the number on disk before the
        // process ends.
        std::ofstream(expected) << Money() + reward;
        Press(CLAIM);
        WaitForScreen("StartScreen");
        test::EndChild();
    });
    Session([&] {
        WaitForScreen("StartScreen");
        EXPECT_THAT(Prisoners(), testing::IsEmpty());
        EXPECT_EQ(std::to_string(Money()), platform::ReadWholeFile(expected));
    });
}

TEST_F(Parole, SubscriberIsShownAndPaidDouble) {
    BootWithHearingAfter(1, true);
    JailFirstCulprit();
    const auto market = VNCore::Arbor::Market();
    market->BuyProduct(market->GetProductWithCode("subscription"), {});
    const std::int64_t before = Money();
    Press(KEEP);
    // After one case the plain reward is 100 / 2 = 50. The screen shows it first and then 100 with
    // the factor, and 100 is what must arrive.
    WaitUntil("the plain reward", [](const drive::Look& look) { return look.Shows("+$50"); });
    WaitUntil("the doubled one", [](const drive::Look& look) { return look.Shows("+$100") && look.Shows("×2"); });
    Press(CLAIM);
    EXPECT_EQ(Money(), before + 100);
}

TEST_F(Parole, HearingsRepeatInCyclesAndACounterPastTheEndOrBelow0StartsOver) {
    BootWithHearings(R"([{"paroleLevelID": 3, "paroleIsGuilty": true}, {"paroleLevelID": 5}])");
    WaitForScreen("ChooseGenderScreen");
    // Each call to IsParoleLevel counts one more case, so the string is a timeline: a hearing is
    // H, and a case without one is a dot.
    const auto hearings = [](int cases) {
        std::string marks;
        while (cases-- > 0) marks += FindComponent<ParoleSystem>()->IsParoleLevel() ? 'H' : '.';
        return marks;
    };
    // Hearings fall on cases 3 and 5. Then the cycle of five begins again, which puts the next two
    // on 8 and 10.
    EXPECT_EQ(hearings(10), "..H.H..H.H");
    Vornel::SetInt(BucketGameplay::PAROLE_LEVELS, 5);
    // With 5 stored, the hearing comes on the fourth call, one later than from a fresh start.
    EXPECT_EQ(hearings(4), "...H");
    // The game never counts below 0: such a counter is damage, which the store does not keep, and the next hearings
    // come as from the start.
    Vornel::SetInt(BucketGameplay::PAROLE_LEVELS, -1000);
    EXPECT_EQ(hearings(3), "..H");
    EXPECT_THAT(TakeLog("BUCKET_GAMEPLAY is damaged: parole_levels ("), testing::SizeIs(1));
}

TEST_F(Parole, WithoutSettingsThereIsNoHearing) {
    BootWithHearings("null");
    WaitForScreen("ChooseGenderScreen");
    // Repeated calls matter because the counter moves on with each one; none of the five may give
    // a hearing.
    for (int solved = 0; solved < 5; ++solved) EXPECT_FALSE(FindComponent<ParoleSystem>()->IsParoleLevel());
}

TEST_F(Parole, PrisonerWhoseCaseLeftTheCatalogueLeadsStraightToTheStart) {
    BootWithHearingAfter(1, true);
    JailFirstCulprit();
    LevelManager& levels = LevelManager::Instance();
    // Replaces the catalogue while the jail is still on the screen. The culprit's case is not
    // among the three new names, so his level can no longer be found when his hearing would begin.
    levels.ClearData();
    for (const char* name : {"M01", "M02", "M03"}) levels.AddLevel(name, 1);
    levels.DataPopulated();

    // Waits only for the jail to end, so any screen between it and the start would fail the next
    // check.
    WaitUntil("the jail to end", [](const drive::Look& look) { return look.screen != "JailScreen"; });
    EXPECT_EQ(See().screen, "StartScreen");
    EXPECT_FALSE(Seated());
}

}  // namespace
