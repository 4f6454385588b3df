/*
 * Plays to each screen on phones of several shapes and languages and measures what is on it: the
 * size and place of controls, the size of texts, and what may not overlap. ExpectTidy() holds the
 * general rules and is called at each stop on the way, so the order of presses in a test is the
 * path of a player. Two more tests skip the play and put the words of all cases and outfits into
 * their prefabs. The phone's settings go into m_setup before Boot(), which starts the game with
 * them.
 */
#include "ads/stand_in/stand_in_ad.h"
#include "core/ui/pop_up_settings.h"
#include "core/vornel.h"
#include "engine/assets/resources.h"
#include "engine/render/display.h"
#include "engine/render/rendering.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls.h"
#include "engine/ui/interface.h"
#include "engine/ui/screen_points.h"
#include "engine/ui/text.h"
#include "game/levels/level_data.h"
#include "game/lineup/choose_guilty_widget.h"
#include "game/screens/level_complete_screen.h"
#include "gameplay_kit/cosmetics/cosmetic_data.h"
#include "play/play_test.h"

using namespace engine;

namespace {

using test::Phone;

class Screens : public test::PlayTest, public testing::WithParamInterface<Phone> {
protected:
    // These sizes are meant for a screen of 540x960, and ExpectTidy() scales them to the phone at
    // hand.
    static constexpr float BANNER_HEIGHT = 90;
    static constexpr float SMALLEST_TARGET = 48;
    static constexpr float SMALLEST_TEXT = 20;

    /// The stand-in SDK's banner is laid out in a vendor's points, as a real one would be, not by our own rules.
    static bool IsPartOfAnAd(const Text& text) {
        // Begins at the text's own object and climbs to the root, so an ad at any height above the
        // text is found.
        for (const Transform* at = &text.GetTransform(); at; at = at->Parent()) {
            if (at->Object().GetComponent<VNAds::StandIn::StandInAd>()) return true;
        }
        return false;
    }

    /// Once the screen has settled: every control can be hit and is clear of the banner, and every text can be read.
    void ExpectTidy(std::string_view action) {
        WaitForControl(action);
        // Gives animations time to end, because a control caught on its way in would be measured
        // at the wrong place or size.
        Step(1.5);
        const Vec2 screen = Display::Size();
        // The tighter direction decides. 768x1024 gives min(1.42, 1.07) = 1.07, so a target needs
        // about 51 px there, while 540x1260 gives 1 and leaves it at 48.
        const float unit = std::min(screen.x / 540, screen.y / 960);
        for (const Interface::ReachableControl& reachable : Interface::ReachableControls()) {
            SCOPED_TRACE(reachable.action);
            const Rect area = ScreenRectOf(*RectTransform::Of(reachable.control->Object()));
            EXPECT_GE(std::min(area.width, area.height), SMALLEST_TARGET * unit);
            // Rectangles count y upwards from the bottom edge, where the banner lies, so area.y is
            // the control's lower edge. The ad's own controls may lie inside that strip.
            if (!reachable.action.starts_with("StandInAd")) EXPECT_GE(area.y, BANNER_HEIGHT * unit);
            EXPECT_TRUE(area.x >= 0 && area.Max().x <= screen.x && area.Max().y <= screen.y);
        }
        for (const Text* text : Interface::VisibleTexts()) {
            SCOPED_TRACE(text->GetText());
            EXPECT_FALSE(text->Overflows());
            if (!IsPartOfAnAd(*text)) {
                // The size seen is the fitted one times the scale of the object: 30 at a scale of
                // 0.7 shows as 21 and passes where unit is 1. A text in an ad is spared this rule,
                // but must not overflow either.
                EXPECT_GE(text->FittedFontSize() * text->GetTransform().WorldScale().y, SMALLEST_TEXT * unit);
            }
        }
    }

    /// Enlarged, the notepad hides the row, but not the advice beneath it on how to go through the row.
    void ExpectAdviceBelowTheEnlargedPad() {
        WaitForControl("GameScreen.OnNotePadZoomPressed");
        Step(3);
        Press("GameScreen.OnNotePadZoomPressed");
        Step(1);
        const auto reachable = Interface::ReachableControls();
        const auto zoom =
            std::ranges::find(reachable, "GameScreen.OnNotePadZoomPressed", &Interface::ReachableControl::action);
        ASSERT_NE(zoom, reachable.end());
        // The control that zooms the pad serves as the measure of the pad itself.
        const Rect pad = ScreenRectOf(*RectTransform::Of(zoom->control->Object()));
        Transform* advice = FindComponent<ChooseGuiltyWidget>()->GetTransform().Search("SwipeHint/Advice");
        ASSERT_TRUE(advice && advice->Object().IsActiveInHierarchy());
        // With y counted upwards, the top of the advice may not reach above the lower edge of the
        // pad.
        EXPECT_LE(ScreenRectOf(*RectTransform::Of(advice->Object())).Max().y, pad.y);
        // Pressed again to uncover the row, from which the caller chooses a suspect next.
        Press("GameScreen.OnNotePadZoomPressed");
    }
};

TEST_P(Screens, HoldTheirLayout) {
    m_setup.size = GetParam().size;
    m_setup.device.language = GetParam().language;
    Boot();
    Press("ChooseGenderScreen.ChooseMale");
    ExpectTidy("ChooseGenderScreen.Confirm");
    Press("ChooseGenderScreen.Confirm");
    Press("FTUE.OnGressPressed");
    Stroke(0.3f, 0.7f, 0.5f, 70);
    ExpectTidy("GameScreen.PressedNext");
    HearStatements();
    ExpectAdviceBelowTheEnlargedPad();
    Choose(Who::CULPRIT);
    ExpectTidy("ChooseGuiltyWidget.ArrestPressed");
    Press("ChooseGuiltyWidget.ArrestPressed");
    ExpectTidy("LevelCompleteScreen.Collect");
    TakeReward();
    ReturnToStart();
    ExpectTidy("StartScreen.StartGame");
    Press("StartScreen.StartGame");
    ExpectTidy("FileButton.OnPressed");
    OpenCase();
    HearStatements();
    ExpectTidy("GameScreen.OnNotePadZoomPressed");
    // An innocent is arrested to reach the offer to pick again and, once that is declined, the
    // button that skips the level.
    Arrest(Who::INNOCENT);
    ExpectTidy("PickAgainWidget.PressedNoThanks");
    Press("PickAgainWidget.PressedNoThanks");
    ExpectTidy("SkipLevel.OnSkipPressed");
}

TEST_P(Screens, HoldTheLayoutOfThePopUpsOnTheStartScreen) {
    m_setup.size = GetParam().size;
    m_setup.device.language = GetParam().language;
    Boot();
    PlayFirstCase();
    // Shown by a direct call, so the check does not depend on a button that leads to it.
    VNCore::UI::PopUpBase::ShowPopup<VNUserInterface::PopUpSettings>(VNUserInterface::PopUpSettings::PREFAB_NAME);
    ExpectTidy("PopUpSettings.OnClosePressed");
    Press("PopUpSettings.OnClosePressed");
    Vornel::ShowPopUpInfo();
    ExpectTidy("PopUpInfo.OnClosedPopUpPressed");
    Press("PopUpInfo.OnClosedPopUpPressed");
}

TEST_P(Screens, KeepASpecialCasesMultiplierOffItsTitle) {
    constexpr int SAMPLES = 24;
    m_setup.size = GetParam().size;
    m_setup.device.language = GetParam().language;
    Boot();
    PlayFirstCase();
    OpenCase(File::SPECIAL);
    SolveCase();
    WaitForControl("LevelCompleteScreen.Collect");
    Step(1.5);

    Transform& verdict = FindComponent<LevelCompleteScreen>()->GetTransform();
    const RectTransform* badge = RectTransform::Of(verdict.Search("Multiplier")->Object());
    const RectTransform* title = RectTransform::Of(verdict.Search("CaseTab/Title")->Object());
    ASSERT_TRUE(badge->Object().IsActiveInHierarchy());
    const Rect local = badge->LocalRect();
    const Rect area = ScreenRectOf(*title);
    // The badge is round: no point of the title's box may lie within its circle.
    for (int column = 0; column <= SAMPLES; ++column) {
        for (int row = 0; row <= SAMPLES; ++row) {
            // 24 steps each way give 25 x 25 points with both edges of the box included; column 12
            // is halfway across.
            const Vec2 point = area.Min() + area.Size() * Vec2(column, row) / static_cast<float>(SAMPLES);
            // Each point is taken into the badge's own coordinates, where the circle has its plain
            // radius of half the width, however the badge is scaled or turned on the screen.
            const std::optional<Vec2> inBadge = ScreenPointToLocal(*badge, point);
            ASSERT_TRUE(inBadge);
            EXPECT_GT(glm::distance(*inBadge, local.Centre()), local.width / 2) << point.x << "," << point.y;
        }
    }
}

TEST_P(Screens, KeepTheVerdictsSparklesOffItsWords) {
    constexpr int FRAMES = 40;
    m_setup.size = GetParam().size;
    m_setup.device.language = GetParam().language;
    Boot();
    PlayFirstCase();
    OpenCase();
    SolveCase();
    WaitForControl("LevelCompleteScreen.Collect");
    Step(1);

    Transform& verdict = FindComponent<LevelCompleteScreen>()->GetTransform();
    std::vector<Rect> words;
    for (const char* name : {"YouEarned", "CaseTab/Title"}) {
        ASSERT_TRUE(verdict.Search(name)) << name;
        words.push_back(ScreenRectOf(*RectTransform::Of(verdict.Search(name)->Object())));
    }
    // The words stand still, so any pixel of theirs that changes is a sparkle passing over them.
    const auto wordsNow = [&] {
        const Bitmap screen = Rendering::Screenshot();
        std::vector<Colour> pixels;
        for (const Rect& area : words) {
            for (int y = static_cast<int>(area.y); y < static_cast<int>(area.Max().y); ++y) {
                for (int x = static_cast<int>(area.x); x < static_cast<int>(area.Max().x); ++x) {
                    // A picture counts its rows from the top and a rectangle from the bottom, so
                    // on a screen 960 high y = 0 is read from row 959.
                    pixels.push_back(screen.At(x, screen.height - 1 - y));
                }
            }
        }
        return pixels;
    };
    // A sparkle already over the words in this first picture would be noticed too, as a change
    // once it moves on.
    const std::vector<Colour> still = wordsNow();
    // 40 steps of 0.1 s watch the words for 4 seconds.
    for (int frame = 0; frame < FRAMES; ++frame) {
        Step(0.1);
        EXPECT_TRUE(wordsNow() == still) << "after " << frame + 1 << " tenths of a second";
    }
}

TEST_P(Screens, HaveRoomForEveryCasesWords) {
    constexpr float READ_AT_A_GLANCE = 24;
    m_setup.device.language = GetParam().language;
    Boot();
    // Each call makes a new instance of the prefab, and the text returned belongs to it. One
    // instance is enough for all cases, as only its words are changed.
    const auto textOf = [](const char* prefab, const char* name) {
        return Resources::Require<Prefab>(prefab)
            ->Instantiate()
            .GetTransform()
            .Search(name)
            ->Object()
            .GetComponent<Text>();
    };
    Text* statement = textOf("Prefabs/Game/StatementCard", "Statement");
    Text* title = textOf("Prefabs/Game/CaseFile", "Title");

    const std::vector<std::string> cases = Resources::List("LevelData");
    // An empty list would let the loop pass without a single check.
    ASSERT_FALSE(cases.empty());
    for (const std::string& path : cases) {
        const auto level = Resources::Require<LevelData>(path);
        title->SetText(level->GetDescriptionText());
        // The fitted size is what is left once a long text has been shrunk into its box, so a
        // translation that is too long shows here as a small font.
        EXPECT_GE(title->FittedFontSize(), READ_AT_A_GLANCE) << title->GetText();
        for (int clue = 0; clue < level->ClueCount(); ++clue) {
            statement->SetText(level->GetClueText(clue));
            EXPECT_GE(statement->FittedFontSize(), READ_AT_A_GLANCE) << statement->GetText();
        }
    }
}

TEST_P(Screens, HaveRoomForEveryOutfitsName) {
    m_setup.device.language = GetParam().language;
    Boot();
    SceneObject& card = Resources::Require<Prefab>("Prefabs/Cosmetics/CosmeticButton")->Instantiate();
    Text* name = card.GetTransform().Search("Name")->Object().GetComponent<Text>();

    const std::vector<std::string> outfits = Resources::List("Cosmetics");
    ASSERT_FALSE(outfits.empty());
    for (const std::string& path : outfits) {
        // Set by its key and not as finished words, so that the phone's language decides what has
        // to fit.
        name->SetKey(Resources::Require<VNGameplay::CosmeticData>(path)->localKey);
        EXPECT_FALSE(name->Overflows()) << name->GetText();
        EXPECT_GE(name->FittedFontSize(), SMALLEST_TEXT) << name->GetText();
    }
}

// Beside the plain 540x960 there is a taller shape and a wider one, so the layout is tried with
// room to spare in either direction.
INSTANTIATE_TEST_SUITE_P(On, Screens,
                         testing::Values(Phone{{540, 960}, "es"}, Phone{{540, 1260}, "en"}, Phone{{768, 1024}, "en"}));

}  // namespace
