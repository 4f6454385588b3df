/*
 * Measures and rasterises glyphs with SDL_ttf and keeps the results. A Face opens the file twice:
 * one handle stays at a fixed size and answers for advances, kerning and cap height, while the
 * other changes size and outline for each glyph. GetGlyph picks a raster size, and the first
 * request for a letter, size and stroke makes Face::Rasterise draw it, crop it to its ink and
 * place it in the atlas.
 */
#include "engine/render/fonts/font.h"

#include <SDL_ttf.h>

#include <map>
#include <tuple>
#include <unordered_map>

#include "engine/assets/reflection.h"
#include "engine/base/frame_costs.h"
#include "engine/render/fonts/glyph_atlas.h"

namespace engine {
namespace {

// Large, because SDL_ttf measures in whole units: here one unit is a thousandth of the font size.
constexpr int MEASURING_SIZE = 1000;
// A glyph comes from the first of these that is comfortably larger than it is shown. Filtering it down keeps it smooth
// at any fraction of a pixel, and a growing text needs only a few sizes.
constexpr int RASTER_SIZES[] = {12, 17, 24, 34, 48, 68, 96, 136, 192, 272};
constexpr float OVERSAMPLING = 1.42f;

using FontPointer = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using SurfacePointer = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct Metrics {
    int left = 0;
    int top = 0;
    int advance = 0;
};

FontPointer Open(const Data& file) {
    if (!TTF_WasInit()) TTF_Init();
    FontPointer font(TTF_OpenFont(file.Text().c_str(), MEASURING_SIZE), &TTF_CloseFont);
    if (!font) file.Fail(std::string("cannot open the font: ") + TTF_GetError());
    // Hinting fits outlines to the pixel grid of one size, so measures would not hold at another.
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

Metrics MetricsOf(TTF_Font* font, char32_t letter) {
    Metrics metrics;
    TTF_GlyphMetrics32(font, letter, &metrics.left, nullptr, nullptr, &metrics.top, &metrics.advance);
    return metrics;
}

/// Between two upright letters, so that no overhang counts.
int ShapedWidth(TTF_Font* font, std::initializer_list<char32_t> letters) {
    std::vector<Uint16> text{'H'};
    // The string is made of 16-bit units, so letters from 0xD800 up are measured as a question
    // mark.
    for (const char32_t letter : letters) text.push_back(letter < 0xD800 ? static_cast<Uint16>(letter) : Uint16{'?'});
    text.insert(text.end(), {'H', 0});
    int width = 0;
    TTF_SizeUNICODE(font, text.data(), &width, nullptr);
    return width;
}

// For 20 pixels at least 28.4 are wanted, which gives 34. Above about 191 pixels the largest size
// has to do.
int RasterSizeFor(float pixelSize) {
    for (const int size : RASTER_SIZES) {
        if (static_cast<float>(size) >= pixelSize * OVERSAMPLING) return size;
    }
    return *std::rbegin(RASTER_SIZES);
}

std::uint8_t AlphaAt(const SDL_Surface& surface, int x, int y) {
    // InkOf's border can reach one pixel outside the surface, which must read as empty.
    if (x < 0 || y < 0 || x >= surface.w || y >= surface.h) return 0;
    const auto* row = static_cast<const Uint32*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch / 4;
    return static_cast<std::uint8_t>(row[x] >> 24);
}

/// The inked pixels, with an empty one all round; nothing wide when there is no ink.
SDL_Rect InkOf(const SDL_Surface& surface) {
    SDL_Rect ink{};
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            const SDL_Rect around{x - 1, y - 1, 3, 3};
            // The union with an empty rectangle is the other one, so the first inked pixel starts
            // the area. One at 0, 0 gives a corner of -1, -1.
            if (AlphaAt(surface, x, y) != 0) SDL_UnionRect(&ink, &around, &ink);
        }
    }
    return ink;
}

float ToEm(int measured) {
    return static_cast<float>(measured) / MEASURING_SIZE;
}

}  // namespace

struct Font::Face {
    explicit Face(const Data& file) : measurer(Open(file)), rasteriser(Open(file)) {}

    Glyph Rasterise(char32_t letter, int size, int stroke) {
        const FrameCosts::Timer timer(FrameCosts::Kind::GLYPH);
        TTF_Font* font = rasteriser.get();
        TTF_SetFontSize(font, size);
        TTF_SetFontOutline(font, 0);
        const Metrics metrics = MetricsOf(font, letter);
        // Where the pen stands in the surface, measured while the outline is off. A letter that
        // reaches 3 pixels left of the pen, with a stroke of 2, puts it at x = 5.
        const SDL_Point pen{std::max(-metrics.left, 0) + stroke, std::max(TTF_FontAscent(font), metrics.top) + stroke};

        TTF_SetFontOutline(font, stroke);
        const SurfacePointer surface(TTF_RenderGlyph32_Blended(font, letter, {255, 255, 255, 255}), &SDL_FreeSurface);
        const SDL_Rect ink = surface ? InkOf(*surface) : SDL_Rect{};
        // A space ends here, as does a letter that could not be rendered; the empty glyph is kept
        // like any other.
        if (ink.w == 0) return {};

        GlyphAtlas::Coverage coverage{ink.w, ink.h, {}};
        // SDL's rows start at the top and Coverage's at the bottom.
        for (int y = ink.y + ink.h - 1; y >= ink.y; --y) {
            for (int x = ink.x; x < ink.x + ink.w; ++x) coverage.alpha.push_back(AlphaAt(*surface, x, y));
        }
        const GlyphAtlas::Place place = atlas.Add(std::move(coverage));
        // The box runs between the middles of the outermost pixels, as the atlas's uv does. Rows
        // count downwards: with the pen at 30 and ink from 5 to 32, the lower edge is -2 + 0.5 =
        // -1.5 pixels from the baseline.
        const Vec2 corner = (Vec2(ink.x - pen.x, pen.y - ink.y - ink.h) + 0.5f) / static_cast<float>(size);
        const Vec2 extent = Vec2(ink.w - 1, ink.h - 1) / static_cast<float>(size);
        return {place.page, place.uv, {corner.x, corner.y, extent.x, extent.y}};
    }

    FontPointer measurer;
    FontPointer rasteriser;
    // Reads measurer, so it must be declared after it.
    float capHeight = ToEm(MetricsOf(measurer.get(), U'H').top);
    std::unordered_map<char32_t, float> advances;
    std::map<std::pair<char32_t, char32_t>, float> kernings;
    std::map<std::tuple<char32_t, int, int>, Glyph> glyphs;
    GlyphAtlas atlas;
};

Asset<Font> Font::FromData(const Data& data) {
    data.AllowOnly({"file", "zeroAsO"});
    return std::make_shared<Font>(data);
}

Font::Font(const Data& data)
    : m_face(std::make_unique<Face>(data["file"])), m_zeroAsO(ReadOr(data, "zeroAsO", false)) {}

// Defined here because the unique_ptr needs the whole Face to delete it.
Font::~Font() = default;

float Font::CapHeight() const {
    return m_face->capHeight;
}

float Font::Advance(char32_t letter) {
    const auto [entry, isNew] = m_face->advances.try_emplace(letter);
    if (isNew) entry->second = ToEm(MetricsOf(m_face->measurer.get(), letter).advance);
    return entry->second;
}

// OpenType kerning is applied only when a string is shaped, so it is found by comparing shaped widths.
float Font::Kerning(char32_t left, char32_t right) {
    const auto [entry, isNew] = m_face->kernings.try_emplace({left, right});
    if (isNew) {
        TTF_Font* font = m_face->measurer.get();
        // What remains is the pair's own adjustment. If H is 700 wide, both letters 650 and the
        // kerning -80, this is 2620 - 2050 - 2050 + 1400 = -80, or -0.08 em.
        entry->second = ToEm(ShapedWidth(font, {left, right}) - ShapedWidth(font, {left}) - ShapedWidth(font, {right}) +
                             ShapedWidth(font, {}));
    }
    return entry->second;
}

// The reference stays good as long as the font: map entries don't move, and none is erased.
const Font::Glyph& Font::GetGlyph(char32_t letter, float pixelSize, float stroke) {
    const int size = RasterSizeFor(pixelSize);
    // Rounded up, so that a thin stroke keeps at least one pixel: 0.03 at size 48 is 1.44, which
    // becomes 2.
    const int strokePixels = stroke > 0 ? static_cast<int>(std::ceil(Clamp01(stroke) * static_cast<float>(size))) : 0;
    const auto [entry, isNew] = m_face->glyphs.try_emplace({letter, size, strokePixels});
    if (isNew) entry->second = m_face->Rasterise(letter, size, strokePixels);
    return entry->second;
}

}  // namespace engine
