/*
 * Checks how a canvas scales, how layouts place their children, and how text is fitted, wrapped,
 * balanced and translated. Tests of whole objects show a canvas built from JSON and compare screen
 * rectangles and sizes after a frame. Tests of line breaking use TextLayout directly with a font,
 * where widths are measured in font sizes rather than pixels.
 */
#include "engine/ui/layout.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/assets/data.h"

#include "engine/assets/resources.h"
#include "engine/render/fonts/font.h"
#include "engine/render/paint/text_layout.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen_points.h"
#include "engine/ui/text.h"
#include "interface/interface_test.h"

using namespace engine;

namespace {

using Layout = test::InterfaceTest;

// The smaller of the two ratios to a reference of 540 by 960 wins: 1080 by 1440 gives 2 across and
// 1.5 down, so 1.5.
TEST(CanvasScaling, ReferenceSizeAlwaysFits) {
    const CanvasScaler scaler;
    EXPECT_EQ(scaler.ScaleFor({1080, 1920}), 2);
    EXPECT_EQ(scaler.ScaleFor({540, 1260}), 1);
    EXPECT_EQ(scaler.ScaleFor({1080, 1440}), 1.5);
}

TEST_F(Layout, RowAndGridPlaceOnlyActiveChildren) {
    const std::string children = R"("children": [
        {"name": "A", "rect": {"size": [40, 20]}}, {"name": "Off", "active": false, "rect": {"size": [40, 20]}},
        {"name": "Free", "rect": {"size": [2, 2]}, "components": {"IgnoreLayout": {}}},
        {"name": "B", "rect": {"size": [60, 40], "pivot": [0, 1]}}, {"name": "C", "rect": {"size": [10, 10]}}]})";
    Show(R"([{"name": "Row", "rect": {"anchor": "fill"},
        "components": {"HorizontalLayout": {"align": "bottom-left", "spacing": 5, "padding": [7, 3, 0, 0]}}, )" +
         children + R"(, {"name": "Grid", "rect": {"anchor": "fill"},
        "components": {"GridLayout": {"align": "top", "cellSize": [200, 50], "spacing": [20, 10]}}, )" +
         children + "]");

    // Padding sets the start at 7 and 3. B follows at 7 + 40 + 5 = 52, so the inactive object and
    // the one that ignores the layout leave no gap, and B's pivot does not shift it. Free stays in
    // the middle of the canvas.
    EXPECT_EQ(ScreenRectOf(Get("Row/A")), (Rect{7, 3, 40, 20}));
    EXPECT_EQ(ScreenRectOf(Get("Row/B")), (Rect{52, 3, 60, 40}));
    EXPECT_EQ(ScreenRectOf(Get("Row/Free")).Centre(), Vec2(270, 480));
    // Two cells and a gap take 200 + 20 + 200 = 420 of the 540, and a third would not fit. The
    // block is centred from 60, which puts B at 280. C starts the second row at 910 - 10 - 50 =
    // 850, at the left column and not centred by itself. The cell size replaces the children's
    // own.
    EXPECT_EQ(ScreenRectOf(Get("Grid/B")), (Rect{280, 910, 200, 50}));
    EXPECT_EQ(ScreenRectOf(Get("Grid/C")), (Rect{60, 850, 200, 50}));
}

TEST_F(Layout, CardGrowsWithItsWrappedTextInOneFrame) {
    Show(R"([{"name": "Card", "rect": {"size": [200, 0]},
        "components": {"VerticalLayout": {"stretch": true, "fitHeight": true, "padding": [10, 10, 10, 10]}},
        "children": [{"name": "Body", "rect": {}, "components": {"Text": {"text": "Hi", "fontSize": 20, "fitHeight": true}}}]}])");
    // One line of size 20 is 24 high, and the padding adds 10 above and below. Two lines make 48 +
    // 20 = 68.
    EXPECT_FLOAT_EQ(Get("Card").Size().y, 44);

    Get<Text>("Body").SetText("This needs exactly two lines of it");
    // The text's height has to be known before the card's, and both must settle within this step.
    StepFrames();
    EXPECT_FLOAT_EQ(Get("Card").Size().y, 68);
}

TEST_F(Layout, TextShrinksBeforeItBreaksAWord) {
    Show(
        R"([{"name": "Label", "rect": {"size": [100, 100]}, "components": {"Text": {"text": "Hi", "fontSize": 40}}}])");
    Text& text = Get<Text>("Label");
    EXPECT_EQ(text.FittedFontSize(), 40);

    text.SetText("Investigation");
    // The preferred width is measured at the full size of 40, so it is scaled to the fitted size.
    // The word should nearly fill the box of 100, not merely fit in it.
    EXPECT_NEAR(text.PreferredSize().x * text.FittedFontSize() / 40, 97, 3.5);
    text.SetText(std::string(40, 'm'));
    // 12 is as small as the text gets here. Forty letters do not fit on one line even then, so the
    // word is broken after all, and the text counts as overflowing when its lines no longer fit
    // the box.
    EXPECT_EQ(text.FittedFontSize(), 12);
    EXPECT_FALSE(text.Overflows());
    text.SetText(std::string(400, 'm'));
    EXPECT_TRUE(text.Overflows());
}

TEST_F(Layout, BalancedLinesLeaveNoWordAlone) {
    TextLayout layout(*Resources::Require<Font>("Fonts/Paper"), "oo oo oo oo oo oo", false);
    layout.Wrap(100, false);
    // The first wrap is wide enough for a single line. Taking half a font size off its width
    // pushes the last word down alone, which is the case that Balance has to even out to three
    // words on each line.
    layout.Wrap(layout.Width() - 0.5f, false);
    layout.Balance();
    ASSERT_EQ(layout.Lines().size(), 2u);
    EXPECT_NEAR(layout.Lines()[0].width, layout.Lines()[1].width, 0.1);
}

TEST_F(Layout, NumbersKeepTheirUnitsOnTheirLineInEitherLanguage) {
    const auto note = [](std::string_view language) {
        const std::string file = fmt::format("Configs/Localisation/Localisation_{}", language);
        return Data::Parse(Resources::ReadFile(file)->bytes, file)["text"]["Parole"]["Bad13"].Text();
    };
    const std::pair<std::string, std::string> cases[] = {
        {note("en"), "3 a.m."}, {note("es"), "3 de la mañana"}, {"Get it for 100 medals", "100 medals"}};

    Font& font = *Resources::Require<Font>("Fonts/Paper");
    // Collects the codes of a half-open range of letters, so that a line can be searched for the
    // unit.
    const auto codes = [](const TextLayout& layout, std::size_t begin, std::size_t end) {
        std::u32string text;
        for (std::size_t index = begin; index < end; ++index) text += layout.Letters()[index].code;
        return text;
    };
    for (const auto& [text, unit] : cases) {
        SCOPED_TRACE(text);
        // The unit goes through a layout as well, so both sides are compared as the layout stores
        // them and not as raw text.
        const TextLayout kept(font, unit, false);
        const std::u32string keptCodes = codes(kept, 0, kept.Letters().size());
        TextLayout layout(font, text, false);
        layout.Wrap(1000, false);
        // Starts from the full width of the single line and narrows it in small steps, so that
        // each possible break is met. The unit has to stay whole even where the line is narrower
        // than the unit.
        for (float width = layout.Width(); width > 1; width -= 0.05f) {
            layout.Wrap(width, false);
            ASSERT_TRUE(std::ranges::any_of(layout.Lines(),
                                            [&](const TextLayout::Line& line) {
                                                return codes(layout, line.begin, line.end).find(keptCodes) !=
                                                       std::u32string::npos;
                                            }))
                << "broken at a width of " << width << " font sizes";
        }
    }
}

TEST_F(Layout, LettersComeFromUtf8AndTags) {
    Font& font = *Resources::Require<Font>("Fonts/Paper");
    // The closed tag disappears and makes ñ bold, the carriage return is dropped, and the
    // unfinished "<u" stays as two letters. The last two bytes begin a three-byte character that
    // never ends, and together they become one question mark.
    const TextLayout layout(font, "¿<b>ñ</b>\r<u\xE2\x82", true);
    std::u32string codes;
    for (const TextLayout::Letter& letter : layout.Letters()) codes += letter.code;
    EXPECT_TRUE(codes == U"¿ñ<u?");
    EXPECT_TRUE(layout.Letters()[1].bold && !layout.Letters()[2].bold);
}

TEST_F(Layout, KeysFollowTheTranslatorAndAreChecked) {
    Show(R"([{"name": "Label", "rect": {}, "components": {"Text": {"key": "Greeting"}}}])");
    Text& text = Get<Text>("Label");
    for (const std::string greeting : {"Hello", "Hola"}) {
        // The key is set once, and the text follows whichever translator is current. The greeting
        // is captured by value because the translator outlives this pass of the loop.
        Text::SetTranslator(
            [greeting](std::string_view key) { return key == "Greeting" ? std::optional(greeting) : std::nullopt; });
        EXPECT_EQ(text.GetText(), greeting);
    }
    EXPECT_NO_THROW(text.Check());
    text.SetKey("Missing");
    EXPECT_THROW(text.Check(), AssetError);
    // Setting a text directly replaces the key, so the missing translation no longer matters.
    text.SetText("7");
    EXPECT_EQ(text.GetText(), "7");
}

}  // namespace
