/*
 * Lays out a text, keeps the result and paints from it. LaidOut compares the text and the
 * conditions with those of the last layout and, if they differ, wraps the text and shrinks it
 * until it fits. The size queries, FitRectangle and Paint all go through it. Letters and lines are
 * measured in fractions of the font size, so trying another size only means wrapping again.
 * Translations are cached separately, by key and by the edition of the translator, which all texts
 * share.
 */
#include "engine/ui/text.h"

#include <limits>

#include "engine/render/fonts/font.h"
#include "engine/render/paint/painter.h"
#include "engine/render/paint/rounded_shape.h"
#include "engine/render/paint/text_layout.h"
#include "engine/scene/describe.h"
#include "engine/scene/roster.h"

namespace engine {
namespace {

constexpr std::string_view DEFAULT_FONT = "Fonts/Display";
constexpr float UNLIMITED = std::numeric_limits<float>::infinity();
constexpr float SHRINK_STEP = 0.95f;
// In fractions of the font size. It keeps rounding from wrapping or shrinking a text whose
// rectangle has just the size it needs.
constexpr float SLACK = 0.01f;

// Fractions of the font size.
constexpr float LINE_HEIGHT = 1.2f;
constexpr float BOLD_STROKE = 0.025f;
constexpr float ITALIC_SLANT = 0.2f;
constexpr float UNDERLINE_DEPTH = 0.18f;
constexpr float UNDERLINE_WEIGHT = 0.07f;

Text::Translator s_translator;
// Goes up with each new translator, which makes the cached translation of every text out of date.
int s_translatorEdition = 0;

/// A laid-out text with its place, which is painted in several passes: shadow, outline, face.
struct Block {
    // The font and the layout are borrowed, so a block must not outlive the cache it was made
    // from.
    Font& font;
    const TextLayout& layout;
    float size;
    std::vector<Vec2> lineStarts;

    void Paint(Painter& painter, const Colour& colour, float stroke, Vec2 offset) const {
        for (std::size_t row = 0; row < lineStarts.size(); ++row) {
            Vec2 pen = lineStarts[row] + offset;
            const TextLayout::Line& line = layout.Lines()[row];
            for (std::size_t index = line.begin; index < line.end; ++index) {
                const TextLayout::Letter& letter = layout.Letters()[index];
                pen.x += letter.kerning * size;
                // The stroke comes in interface units and becomes a fraction of the font size. At
                // size 40 an outline of 2 gives 0.05, or 0.075 for a bold letter, so that the
                // outline still shows around the thicker face.
                const float width = stroke / size + (letter.bold ? BOLD_STROKE : 0);
                if (width > 0) PaintLetter(painter, letter, pen, colour, width);
                // In the face pass a bold letter is painted twice, first its stroke and then the
                // plain glyph.
                if (stroke == 0) PaintLetter(painter, letter, pen, colour, 0);
                pen.x += letter.advance * size;
            }
        }
    }

    void PaintLetter(Painter& painter, const TextLayout::Letter& letter, Vec2 pen, const Colour& colour,
                     float stroke) const {
        // The glyph is requested at its size in pixels, while its box is scaled by the size in
        // interface units.
        const Font::Glyph& glyph = font.GetGlyph(letter.code, size * painter.PixelsPerUnit(), stroke);
        // A glyph without a page paints nothing, but the caller still moves the pen on by its
        // advance.
        if (!glyph.page) return;
        const auto corner = [&](Vec2 fractions) {
            Vec2 position = (glyph.box.Min() + glyph.box.Size() * fractions) * size;
            // Leans around the baseline: a point 40 above it moves 8 to the right, and one below
            // it moves left.
            if (letter.italic) position.x += position.y * ITALIC_SLANT;
            return Painter::Point{pen + position, colour, glyph.uv.Min() + glyph.uv.Size() * fractions};
        };
        const Painter::Point corners[] = {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
        painter.Polygon(corners, glyph.page);
    }

    void Underline(Painter& painter, const Colour& colour) const {
        for (std::size_t row = 0; row < lineStarts.size(); ++row) {
            const Rect area{lineStarts[row].x, lineStarts[row].y - UNDERLINE_DEPTH * size,
                            layout.Lines()[row].width * size, UNDERLINE_WEIGHT * size};
            RoundedShape{.area = area, .top = colour, .bottom = colour}.Paint(painter);
        }
    }
};

}  // namespace

struct Text::Cache {
    /// All that the layout depends on besides the text.
    struct Conditions {
        // Differs from the room of any rectangle whose size is not negative, so the first call of
        // LaidOut makes a layout even for an empty text.
        Vec2 room{-1};
        float fontSize = 0;
        float minFontSize = 0;
        float lineSpacing = 0;
        bool wrap = false;
        bool richText = false;
        bool centred = false;

        bool operator==(const Conditions&) const = default;
    };

    std::string translatedKey;
    // The shared edition starts at 0 and goes up, so the first lookup of a key does not match.
    int translatorEdition = -1;
    std::string translation;

    Asset<Font> defaultFont;
    std::string text;
    Conditions conditions;
    TextLayout layout;
    // The room taken at the full font size, before any shrinking.
    Vec2 preferredSize{0};
    float size = 0;
    bool overflows = false;

    /// Wraps at the present size, and gives the room that this takes.
    Vec2 Measure(bool breakWords) {
        // The layout works in fractions of the font size: a room of 200 at size 40 is 5, plus the
        // slack.
        layout.Wrap(conditions.wrap ? conditions.room.x / size + SLACK : UNLIMITED, breakWords);
        return Extent();
    }

    Vec2 Extent() const {
        // Three lines at size 40 with a line spacing of 1 have two gaps and take 1.2 * 3 * 40 =
        // 144. A layout without lines still gets the height of one.
        const float gaps = std::max(static_cast<float>(layout.Lines().size()) - 1, 0.0f);
        return Vec2(layout.Width(), LINE_HEIGHT * (1 + gaps * conditions.lineSpacing)) * size;
    }

    bool Fits(Vec2 extent) const {
        return extent.x <= conditions.room.x + SLACK * size && extent.y <= conditions.room.y + SLACK * size;
    }

    // Needs the layout and the conditions to be set. The size drops by a twentieth at a time and
    // ends exactly on the smallest: from 40 with a minimum of 30 it tries 40, 38, 36.1 and so on,
    // then 30. A minimum at or above the font size means no shrinking.
    void Shrink() {
        size = std::max(conditions.fontSize, 1.0f);
        // The font size is raised to at least 1 above, so the bounds of the clamp are in order.
        const float smallest = std::clamp(conditions.minFontSize, 1.0f, size);
        preferredSize = Measure(false);
        while (!Fits(Extent()) && size > smallest) {
            size = std::max(size * SHRINK_STEP, smallest);
            Measure(false);
        }
        // Words are broken only as a last resort, at the final size. If that was needed, the
        // layout keeps the broken words, whether or not they fit.
        overflows = !Fits(Extent()) && !Fits(Measure(true));
        if (conditions.centred) layout.Balance();
    }
};

PARADE_COMPONENT(Text);

Text::Text() : m_cache(std::make_unique<Cache>()) {
    m_raycastTarget = false;
}

// Defined here because the cache type is complete only in this file, and the unique pointer needs
// that to delete it.
Text::~Text() = default;

void Text::Describe(TypeBuilder<Text>& type) {
    type.Base<Graphic>()
        .Field("key", &Text::m_key)
        .Field("text", &Text::m_text)
        .Field("font", &Text::m_font)
        .Field("fontSize", &Text::m_fontSize)
        .Field("minFontSize", &Text::m_minFontSize)
        .Field("align", &Text::m_align)
        .Field("wrap", &Text::m_wrap)
        .Field("richText", &Text::m_richText)
        .Field("fitHeight", &Text::m_fitHeight)
        .Field("fitWidth", &Text::m_fitWidth)
        .Field("lineSpacing", &Text::m_lineSpacing)
        .Field("outline", &Text::m_outline)
        .Field("outlineColour", &Text::m_outlineColour)
        .Field("shadowOffset", &Text::m_shadowOffset)
        .Field("shadowColour", &Text::m_shadowColour)
        .Field("underline", &Text::m_underline);
}

void Text::SetTranslator(Translator translator) {
    s_translator = std::move(translator);
    ++s_translatorEdition;
}

void Text::Check() const {
    Graphic::Check();
    // Without a translator no key is checked. GetText is more lenient than this and shows the key
    // itself when it has no translation.
    if (!m_key.empty() && s_translator && !s_translator(m_key)) throw AssetError("no text \"" + m_key + "\"");
}

void Text::OnEnable() {
    Roster<Text>::Join(this);
}

void Text::OnDisable() {
    Roster<Text>::Leave(this);
}

// A key takes precedence over the plain text. The reference is to a member, so its content changes
// with a later SetText, SetKey or new translation.
const std::string& Text::GetText() const {
    if (m_key.empty()) return m_text;
    if (m_cache->translatorEdition != s_translatorEdition || m_cache->translatedKey != m_key) {
        m_cache->translation = s_translator ? s_translator(m_key).value_or(m_key) : m_key;
        m_cache->translatorEdition = s_translatorEdition;
        m_cache->translatedKey = m_key;
    }
    return m_cache->translation;
}

void Text::SetText(std::string text) {
    // A key left in place would hide the new text.
    m_key.clear();
    m_text = std::move(text);
}

void Text::SetKey(std::string key) {
    m_key = std::move(key);
    m_text.clear();
}

Font& Text::GetFont() const {
    if (m_font) return *m_font;
    if (!m_cache->defaultFont) m_cache->defaultFont = Resources::Require<Font>(DEFAULT_FONT);
    return *m_cache->defaultFont;
}

const Text::Cache& Text::LaidOut() const {
    const Vec2 size = GetRect().Size();
    // A direction that the rectangle fits to the text sets no limit. It also stays the same when
    // FitRectangle changes the size, so the resizing does not cause another layout.
    const Vec2 room(m_fitWidth ? UNLIMITED : size.x, m_fitHeight ? UNLIMITED : size.y);
    const Cache::Conditions conditions{
        room, m_fontSize, m_minFontSize, m_lineSpacing, m_wrap, m_richText, FractionsOf(m_align).x == 0.5f};
    if (conditions != m_cache->conditions || GetText() != m_cache->text) {
        m_cache->layout = TextLayout(GetFont(), GetText(), m_richText);
        m_cache->text = GetText();
        m_cache->conditions = conditions;
        m_cache->Shrink();
    }
    return *m_cache;
}

Vec2 Text::PreferredSize() const {
    return LaidOut().preferredSize;
}

float Text::FittedFontSize() const {
    return LaidOut().size;
}

bool Text::Overflows() const {
    return LaidOut().overflows;
}

void Text::FitRectangle() {
    if (!m_fitWidth && !m_fitHeight) return;
    // Uses the extent at the final size, which may be smaller than the preferred one.
    const Vec2 extent = LaidOut().Extent();
    const Vec2 size = GetRect().Size();
    GetRect().SetSize({m_fitWidth ? extent.x : size.x, m_fitHeight ? extent.y : size.y});
}

void Text::Paint(Painter& painter) const {
    const Cache& cache = LaidOut();
    const Rect area = GetRect().LocalRect();
    const Vec2 fractions = FractionsOf(m_align);
    Block block{GetFont(), cache.layout, cache.size, {}};

    // Capitals, not the font's ascent and descent, are centred in a line: that is what looks centred on a button.
    const float top = area.Max().y - (area.height - cache.Extent().y) * (1 - fractions.y);
    float baseline = top - (LINE_HEIGHT + block.font.CapHeight()) / 2 * cache.size;
    for (const TextLayout::Line& line : cache.layout.Lines()) {
        block.lineStarts.emplace_back(area.x + (area.width - line.width * cache.size) * fractions.x, baseline);
        baseline -= LINE_HEIGHT * m_lineSpacing * cache.size;
    }

    // The outline shrinks with the text: 4 at a font size of 40 becomes 3 when the text is fitted
    // at 30.
    const float outline = m_fontSize > 0 ? m_outline * cache.size / m_fontSize : 0;
    // Only the alpha of the text colour is passed on, so the shadow and outline fade with the face
    // but keep their own hues.
    const Colour fading = WHITE.WithAlpha(m_colour.a);
    // Painted from back to front. The shadow gets the outline's width too, so it matches the
    // outlined letters.
    if (m_shadowOffset != Vec2(0)) block.Paint(painter, m_shadowColour * fading, outline, m_shadowOffset);
    if (outline > 0) block.Paint(painter, m_outlineColour * fading, outline, Vec2(0));
    block.Paint(painter, m_colour, 0, Vec2(0));
    if (m_underline) block.Underline(painter, m_colour);
}

}  // namespace engine
