/*
 * Drives the game as a player would: it looks at the screen, waits for something to appear, then
 * taps or drags. Everything that waits goes through WaitUntil, which steps the game and throws a
 * description of the screen when its patience runs out. The larger moves build on the smaller:
 * SolveCase hears the statements and arrests the culprit, TakeReward leads to the jail and
 * ReturnToStart clears whatever stands before the start screen. They must be called in that order,
 * since each expects the screen the one before leaves.
 */
#include "play/play_test.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <stdexcept>

#include "gameplay_kit/wallet/simple_bank.h"
#include "support/stand_in_ads.h"

namespace test {

using drive::Look;

namespace {

// The longest that WaitUntil steps the game for one condition, in seconds.
constexpr double PATIENCE = 40;
constexpr std::string_view CLOSE_AD = "StandInAd.Close";
constexpr std::string_view NEXT = "GameScreen.PressedNext";
constexpr std::string_view ARREST = "ChooseGuiltyWidget.ArrestPressed";
constexpr std::string_view OPEN_FILE = "FileButton.OnPressed";
// What ReturnToStart presses to get past pop-ups and hearings. It keeps the prisoner in jail and
// then claims or continues, whichever the result offers.
constexpr std::string_view DECLINES[] = {"PopUpProgressReward.OnNoThanksPressed",
                                         "SpecialOfferPopup.OnClosedPopUpPressed", "ParoleSystem.KeepInJail",
                                         "ParoleWidget.ClaimPressed", "ParoleWidget.ContinuePressed"};

// Returns the exception instead of throwing it, so the throw stays visible at the caller. The look
// is taken now, to show the screen as it was when the wait failed.
std::runtime_error Stuck(std::string_view what) {
    const Look look = Look::Now();
    std::vector<std::string> actions;
    for (const Look::Control& control : look.controls) actions.push_back(control.action);
    return std::runtime_error(fmt::format("waited in vain for {}; the screen is {} with {}, texts {} and controls {}",
                                          what, look.screen.value_or("none"), look.popups, look.texts, actions));
}

}  // namespace

void PlayTest::Boot() {
    Start();
    Driver().LoadFirstScene();
}

void PlayTest::Session(const std::function<void()>& body) {
    Launch([&] {
        Driver().LoadFirstScene();
        body();
    });
}

std::int64_t PlayTest::Money() {
    return VNGameplay::SimpleBank::Instance().Money();
}

void PlayTest::WaitUntil(std::string_view what, const std::function<bool(const Look&)>& condition) {
    if (!StepUntil([&] { return condition(See()); }, PATIENCE)) throw Stuck(what);
}

void PlayTest::WaitForScreen(std::string_view name) {
    WaitUntil(name, [&](const Look& look) { return look.screen == name; });
}

void PlayTest::WaitForControl(std::string_view action) {
    WaitUntil(action, [&](const Look& look) { return look.FindControl(action) != nullptr; });
}

void PlayTest::ChooseOfficer() {
    Press("ChooseGenderScreen.ChooseFemale");
    Press("ChooseGenderScreen.Confirm");
}

void PlayTest::OpenCase(File file) {
    // Files already on the screen mean the start button has been pressed, so it is skipped.
    if (!See().FindControl(OPEN_FILE)) Press("StartScreen.StartGame");
    Step(1);
    std::vector<Look::Control> files = See().controls;
    std::erase_if(files, [](const Look::Control& control) { return control.action != OPEN_FILE; });
    if (files.size() != 3) throw Stuck("three case files");

    // The last of the three files is the special one, and it opens only after a video.
    const Look::Control& chosen = file == File::SPECIAL ? files.back() : files.front();
    Driver().Tap(chosen.x, chosen.y);
    if (file == File::SPECIAL) WatchVideo();
    WaitForScreen("GameScreen");
}

void PlayTest::Stroke(float fromX, float toX, float y, int frames) {
    WaitUntil("the pad", [](const Look& look) { return look.pad.has_value(); });
    // The area is read once, so the whole stroke keeps to it even if the pad goes away on the way.
    const Look::Area pad = See().pad.value();
    Driver().Down(pad.x + pad.width * fromX, pad.y + pad.height * y);
    for (int frame = 1; frame <= frames; ++frame) {
        // The casts keep the fraction from being an integer division. From 0.3 to 0.7 in 35 frames
        // each move covers about 0.011 of the pad's width, and the last lands exactly on 0.7.
        const float x = engine::Lerp(fromX, toX, static_cast<float>(frame) / static_cast<float>(frames));
        Driver().Move(pad.x + pad.width * x, pad.y + pad.height * y);
    }
    Driver().Up();
}

void PlayTest::HearStatements() {
    WaitUntil("the pad", [](const Look& look) { return look.pad.has_value(); });
    // The pad's absence is the sign that all statements are heard. Twenty rounds are allowed, and
    // a pad still there after them is an error.
    for (int strokes = 0; See().pad; ++strokes) {
        if (strokes == 20) throw Stuck("the last statement");
        Step(0.7);
        // The hints do not come up in every round, so each is pressed only when it is there.
        for (const std::string_view hint : {"FTUE.OnGressPressed", "FTUE.OnBlackPressed"}) {
            if (See().FindControl(hint)) Press(hint);
        }
        Stroke(0.3f, 0.7f, 0.5f, 35);
        Step(0.3);
        if (See().FindControl(NEXT)) Press(NEXT);
    }
}

void PlayTest::Choose(Who who) {
    WaitUntil("the row", [](const Look& look) { return look.screen == "GameScreen" && !look.pad; });
    Step(3);
    // Looks afresh at every call, because the row moves with each drag. It returns a copy, as the
    // list it searches is local.
    const auto wanted = [&] {
        const std::vector<Look::Suspect> row = See().suspects;
        const auto suspect = std::ranges::find(row, who == Who::CULPRIT, &Look::Suspect::culprit);
        if (suspect == row.end()) throw Stuck("the suspect");
        return *suspect;
    };
    const auto width = static_cast<float>(m_setup.size.width);
    const float middle = width / 2;
    for (int drags = 0; std::abs(wanted().x - middle) > width * 0.15f; ++drags) {
        if (drags == 30) throw Stuck("the suspect to come into view");
        const Look::Suspect suspect = wanted();
        Driver().Down(middle, suspect.y);
        // The finger moves against the suspect's offset, by at most 0.4 of the width. On a width
        // of 1000 with the suspect at 1100, the offset of 600 is cut to 400 and the finger goes
        // from 500 to 100. Dragging stops once he is within 150 of the middle.
        Driver().Move(middle - std::clamp(suspect.x - middle, -width * 0.4f, width * 0.4f), suspect.y);
        Driver().Up();
        Step(0.1);
    }
    Driver().Tap(wanted().x, wanted().y);
}

void PlayTest::Arrest(Who who) {
    Choose(who);
    Step(0.3);
    Press(ARREST);
    WaitForScreen("LevelCompleteScreen");
}

void PlayTest::SolveCase() {
    HearStatements();
    Arrest(Who::CULPRIT);
}

void PlayTest::WatchVideo() {
    // Without this first wait, the second would succeed at once, before the video had begun.
    WaitUntil("a video", [](const Look& look) { return look.ad; });
    WaitUntil("the video's end", [&](const Look& look) {
        CloseAnyAd(look);
        return !look.ad;
    });
}

void PlayTest::CloseAnyAd(const Look& look) {
    if (look.FindControl(CLOSE_AD)) WatchAd(Driver());
}

void PlayTest::TakeReward(std::string_view action) {
    Press(action);
    // An ad may come between the reward and the jail, so the condition closes it while waiting.
    WaitUntil("the jail", [&](const Look& look) {
        CloseAnyAd(look);
        return look.screen == "JailScreen";
    });
}

void PlayTest::ReturnToStart() {
    // The condition acts as well as checks: it presses each refusal it sees until the start button
    // appears. A pop-up that a test wants to accept must be dealt with before this call.
    WaitUntil("the start screen", [&](const Look& look) {
        for (const std::string_view decline : DECLINES) {
            if (look.FindControl(decline)) Press(decline);
        }
        return look.FindControl("StartScreen.StartGame") != nullptr;
    });
}

// Begins at the choice of officer and needs no OpenCase, as the first case follows directly from
// that choice.
void PlayTest::PlayFirstCase() {
    ChooseOfficer();
    SolveCase();
    TakeReward();
    ReturnToStart();
}

}  // namespace test
