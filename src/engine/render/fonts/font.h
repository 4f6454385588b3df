#pragma once

#include <memory>

#include "engine/assets/asset.h"
#include "engine/base/math.h"

namespace engine {

class Texture;

/// A typeface, written as {"file": path}. Its measures are fractions of the font size, so that a text is laid out the
/// same way at every scale. Each glyph is rasterised once for each of a few sizes.
class Font {
public:
    struct Glyph {
        /// Null for a glyph without ink.
        const Texture* page = nullptr;
        Rect uv;
        /// From the pen's place on the baseline.
        Rect box;
    };

    static Asset<Font> FromData(const Data& data);
    explicit Font(const Data& data);
    ~Font();

    /// The letter that is drawn for this one: with "zeroAsO", the capital O stands in for the zero.
    char32_t StandInFor(char32_t letter) const { return m_zeroAsO && letter == U'0' ? U'O' : letter; }
    float CapHeight() const;
    float Advance(char32_t letter);
    float Kerning(char32_t left, char32_t right);

    /// White, and sharp when drawn `pixelSize` large. With a `stroke`, the glyph's outline of that half width.
    const Glyph& GetGlyph(char32_t letter, float pixelSize, float stroke);

private:
    struct Face;

    std::unique_ptr<Face> m_face;
    bool m_zeroAsO;
};

}  // namespace engine
