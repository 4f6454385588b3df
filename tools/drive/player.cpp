/*
 * Plays the game by looking at the screen and then touching it through the drive. Scripted steps
 * such as OpenCase, HearStatements and Arrest expect a certain screen and go through WaitUntil,
 * which runs frames until a look satisfies them. MakeAMove and FinishACase expect none: they take
 * whichever move the present look offers. Both ways give up by throwing what Stuck reports, so
 * that no wait goes on for ever.
 */
#include "drive/player.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <span>
#include <stdexcept>

#include "ads/stand_in/stand_in_ad.h"
#include "engine/render/display.h"
#include "engine/scene/scene_object.h"
#include "engine/web/web_view.h"
#include "gameplay_kit/progress/game_progress_manager.h"

namespace drive {

namespace {

// Seconds on the stepped clock, so 2400 frames at 60 a second, however long they really take.
constexpr double PATIENCE = 40;
constexpr std::string_view CLOSE_AD = "StandInAd.Close";
constexpr std::string_view CLOSE_PROMOTION = "CloseCounterController.OnClickExit";
// In pixels of a 540 by 960 screen; CloseAnyAd scales it to the actual size.
constexpr float CORNER = 44;
constexpr std::string_view START = "StartScreen.StartGame";
constexpr std::string_view NEXT = "GameScreen.PressedNext";
constexpr std::string_view ARREST = "ChooseGuiltyWidget.ArrestPressed";
constexpr std::string_view OPEN_FILE = "FileButton.OnPressed";
// Controls that turn an offer down or get past it. ReturnToStart tries each of them, and FindWayOn
// puts them before all the ways on.
constexpr std::string_view DECLINES[] = {"RatePopUp.OnNotNowPressed",
                                         "PopUpUpgradeOffice.OnNoThanksPressed",
                                         "PopUpProgressReward.OnNoThanksPressed",
                                         "SpecialOfferPopup.OnClosedPopUpPressed",
                                         "RatePopUp.OnNotNowPressed",
                                         "ParoleSystem.KeepInJail",
                                         "ParoleWidget.ClaimPressed",
                                         "ParoleWidget.ContinuePressed"};

/// Beside those, the controls that lead on. Where several are within reach, the first is pressed.
constexpr std::string_view WAYS_ON[] = {CLOSE_AD,
                                        CLOSE_PROMOTION,
                                        "CrossPromotionInterstitialPopup.PressedX",
                                        "ClearInterstitialPopUp.OnClosePressed",
                                        "PopUpCosmeticUnlock.OnCloseButtonPressed",
                                        "PopUpGDPR.OnNoThanksPressed",
                                        "PopUpGDPR.OnClosedPopUpPressed",
                                        "PopUpInfo.OnClosedPopUpPressed",
                                        "PopUpSettings.OnClosePressed",
                                        "VNIDFAPopUp.OnDeclinePressed",
                                        "ChooseGenderScreen.Confirm",
                                        "ChooseGenderScreen.ChooseFemale",
                                        OPEN_FILE,
                                        START,
                                        "FTUE.OnGressPressed",
                                        "FTUE.OnBlackPressed",
                                        NEXT,
                                        ARREST,
                                        "PickAgainWidget.PressedNoThanks",
                                        "LevelCompleteScreen.Collect"};
constexpr int MOST_MOVES_IN_A_CASE = 400;

/// Enlarged, the sketch hides the row.
bool HidesTheRow(const Look::Control& control) {
    // Told by its place: the control must lie within a third of the screen's width from the
    // centre, which is 180 pixels on a screen 540 wide.
    const engine::Vec2 screen = engine::Display::Size();
    return control.action == "GameScreen.OnNotePadZoomPressed" &&
           glm::distance(engine::Vec2(control.x, control.y), screen / 2.0f) < screen.x / 3;
}

/// Of several files, the first: it needs no video.
const Look::Control* FindWayOn(const Look& look) {
    // The order of the lists decides, not that of the screen: a decline wins over START even if
    // both are within reach. The result points into `look`, which must outlive it.
    for (const auto actions : {std::span<const std::string_view>(DECLINES), {WAYS_ON}}) {
        for (const std::string_view action : actions) {
            const auto control = std::ranges::find(look.controls, action, &Look::Control::action);
            if (control != look.controls.end()) return &*control;
        }
    }
    // A last resort, tried when no listed action is within reach.
    const auto sketch = std::ranges::find_if(look.controls, HidesTheRow);
    return sketch == look.controls.end() ? nullptr : &*sketch;
}

// Looks afresh, so the message tells what was on the screen when the wait failed. It returns the
// error, and the caller throws it.
std::runtime_error Stuck(std::string_view what) {
    const Look look = Look::Now();
    std::vector<std::string> actions;
    actions.reserve(look.controls.size());
    for (const Look::Control& control : look.controls) actions.push_back(control.action);
    return std::runtime_error(fmt::format("waited in vain for {}; the screen is {} with {}, texts {} and controls {}",
                                          what, look.screen.value_or("none"), look.popups, look.texts, actions));
}

}  // namespace

bool IsAdCountingDown() {
    using VNAds::StandIn::StandInAd;
    return std::ranges::any_of(engine::FindComponents<StandInAd>(), &StandInAd::IsCountingDown);
}

// The current level serves as the count, and StartCase takes 0 to mean that an officer must be
// chosen first.
int Player::CasesSolved() {
    return VNGameplay::GameProgressManager::CurrentLevel();
}

void Player::WaitUntil(std::string_view what, const std::function<bool(const Look&)>& condition) {
    int frame = 0;
    // A look is taken on the first check and then on every m_framesPerLook-th: with 6, on checks
    // 0, 6 and 12. Checks between them count as unmet, so a state that comes and goes between two
    // looks is missed. The condition may itself press controls and so run frames, which do not
    // count towards PATIENCE.
    const auto isSeen = [&] { return frame++ % m_framesPerLook == 0 && condition(See()); };
    if (!Driver().StepUntil(isSeen, PATIENCE)) throw Stuck(what);
}

void Player::WaitForScreen(std::string_view name) {
    WaitUntil(name, [&](const Look& look) { return look.screen == name; });
}

void Player::WaitForControl(std::string_view action) {
    WaitUntil(action, [&](const Look& look) { return look.FindControl(action) != nullptr; });
}

void Player::ChooseOfficer() {
    Press("ChooseGenderScreen.ChooseFemale");
    Press("ChooseGenderScreen.Confirm");
}

void Player::StartCase() {
    CasesSolved() == 0 ? ChooseOfficer() : OpenCase();
}

void Player::OpenCase(File file) {
    // START is pressed only if no file is within reach yet, so this also works when the files are
    // already laid out.
    if (!See().FindControl(OPEN_FILE)) Press(START);
    Driver().Step(1);
    std::vector<Look::Control> files = See().controls;
    std::erase_if(files, [](const Look::Control& control) { return control.action != OPEN_FILE; });
    // The choice below goes by position, first or last, so it is made only when exactly three
    // files are there.
    if (files.size() != 3) throw Stuck("three case files");

    const Look::Control& chosen = file == File::SPECIAL ? files.back() : files.front();
    Driver().Tap(chosen.x, chosen.y);
    if (file == File::SPECIAL) WatchVideo();
    WaitForScreen("GameScreen");
}

// Positions are fractions of the pad, so a stroke fits any screen size. From 0.3 to 0.7 in 20
// frames, each move covers 0.02 of the width. The pad is measured once, before the finger goes
// down.
void Player::Stroke(float fromX, float toX, float y, int frames) {
    WaitUntil("the pad", [](const Look& look) { return look.pad.has_value(); });
    const Look::Area pad = See().pad.value();
    Driver().Down(pad.x + pad.width * fromX, pad.y + pad.height * y);
    for (int frame = 1; frame <= frames; ++frame) {
        const float x = engine::Lerp(fromX, toX, static_cast<float>(frame) / static_cast<float>(frames));
        Driver().Move(pad.x + pad.width * x, pad.y + pad.height * y);
    }
    Driver().Up();
}

void Player::HearStatements() {
    WaitUntil("the pad", [](const Look& look) { return look.pad.has_value(); });
    // The pad's disappearance ends the loop. Each round draws one stroke, and after 20 with the
    // pad still there it gives up.
    for (int strokes = 0; See().pad; ++strokes) {
        if (strokes == 20) throw Stuck("the last statement");
        Driver().Step(0.7);
        // Each hint is looked for anew, because pressing the first runs frames that may change
        // what is within reach.
        for (const std::string_view hint : {"FTUE.OnGressPressed", "FTUE.OnBlackPressed"}) {
            if (See().FindControl(hint)) Press(hint);
        }
        Stroke(0.3f, 0.7f, 0.5f, 35);
        Driver().Step(0.3);
        if (See().FindControl(NEXT)) Press(NEXT);
    }
}

void Player::Choose(Who who) {
    WaitUntil("the row", [](const Look& look) { return look.screen == "GameScreen" && !look.pad; });
    Driver().Step(3);
    // Looks again before every approach, since a drag moves the row and makes earlier positions
    // stale. Suspects already marked are passed over, as they can be picked no more.
    const auto wanted = [&] {
        const std::vector<Look::Suspect> row = See().suspects;
        const auto suspect = std::ranges::find_if(
            row, [&](const Look::Suspect& one) { return one.culprit == (who == Who::CULPRIT) && !one.marked; });
        if (suspect == row.end()) throw Stuck("the suspect");
        return *suspect;
    };
    for (int drags = 0; !Approach(wanted()); ++drags) {
        if (drags == 30) throw Stuck("the suspect to come into view");
    }
}

// Taps a suspect near the middle and returns true; otherwise drags once and returns false, so the
// caller must look again and repeat. On a screen 540 wide, near means within 81 pixels of x 270.
bool Player::Approach(const Look::Suspect& suspect) {
    const float width = engine::Display::Size().x;
    const float middle = width / 2;
    if (std::abs(suspect.x - middle) <= width * 0.15f) {
        Driver().Tap(suspect.x, suspect.y);
        return true;
    }
    Driver().Down(middle, suspect.y);
    // The finger moves against the suspect's offset, by at most 0.4 of the width so that it stays
    // on the screen. With width 540 and a suspect at x 700, the offset of 430 is cut to 216 and
    // the finger goes from 270 to 54.
    Driver().Move(middle - std::clamp(suspect.x - middle, -width * 0.4f, width * 0.4f), suspect.y);
    Driver().Up();
    Driver().Step(0.1);
    return false;
}

void Player::Arrest(Who who) {
    Choose(who);
    Driver().Step(0.3);
    Press(ARREST);
    WaitForScreen("LevelCompleteScreen");
}

void Player::SolveCase() {
    HearStatements();
    Arrest(Who::CULPRIT);
}

void Player::WatchVideo() {
    // The ad must be seen first, or the second wait would be over at once, before the video had
    // begun.
    WaitUntil("a video", [](const Look& look) { return look.ad; });
    WaitUntil("the video's end", [&](const Look& look) {
        CloseAnyAd(look);
        return !look.ad;
    });
}

void Player::CloseAnyAd(const Look& look) {
    if (look.FindControl(CLOSE_AD)) {
        if (!IsAdCountingDown()) Press(CLOSE_AD);
    } else if (look.FindControl(CLOSE_PROMOTION)) {
        Press(CLOSE_PROMOTION);
    } else if (look.ad && engine::FindComponent<engine::WebView>()) {
        // A page draws its own close control, in the top right corner.
        const engine::Vec2 screen = engine::Display::Size();
        // The smaller scale counts: at 1080 by 1920 it is 2, so the tap lands 88 pixels from the
        // top and right edges.
        const float inset = CORNER * std::min(screen.x / 540, screen.y / 960);
        Driver().Tap(screen.x - inset, inset);
    }
}

void Player::TakeReward(std::string_view action) {
    Press(action);
    // Ads may come between the reward and the jail, so each look closes what it can before
    // checking the screen.
    WaitUntil("the jail", [&](const Look& look) {
        CloseAnyAd(look);
        return look.screen == "JailScreen";
    });
}

void Player::ReturnToStart() {
    WaitUntil("the start screen", [&](const Look& look) {
        for (const std::string_view decline : DECLINES) {
            // The look may be out of date after an earlier decline in this loop, so a control that
            // has gone is given one second and then skipped without a throw.
            if (look.FindControl(decline)) Driver().TryPress(decline, 1);
        }
        return look.FindControl(START) != nullptr;
    });
}

// Needs a game that stands at the choice of officer, and leaves it at the start screen.
void Player::PlayFirstCase() {
    ChooseOfficer();
    SolveCase();
    TakeReward();
    ReturnToStart();
}

// The order of the branches matters. Listed controls come first, so ARREST is pressed once it is
// offered instead of the culprit being approached again. The ad branch is then left with ads that
// have no listed close control, such as web pages. If nothing fits, only time passes, which lets
// animations and loading go on.
void Player::MakeAMove() {
    const Look look = See();
    const auto culprit = std::ranges::find(look.suspects, true, &Look::Suspect::culprit);
    if (const Look::Control* control = FindWayOn(look)) {
        Driver().Tap(control->x, control->y);
    } else if (look.ad) {
        CloseAnyAd(look);
    } else if (look.pad) {
        Stroke(0.3f, 0.7f, 0.5f, 20);
    } else if (look.screen == "GameScreen" && culprit != look.suspects.end()) {
        Approach(*culprit);
    }
    Driver().Step(0.4);
}

void Player::FinishACase() {
    const int solvedBefore = CasesSolved();
    // Both are needed: the level must have changed, and the start screen must be back. At 0.4
    // seconds or more a move, 400 moves allow at least 160 seconds of game time.
    for (int moves = 0; CasesSolved() == solvedBefore || !See().FindControl(START); ++moves) {
        if (moves == MOST_MOVES_IN_A_CASE) throw Stuck("the end of a case");
        MakeAMove();
    }
}

}  // namespace drive
