/*
 * Packs glyph pictures into square textures, in shelves that fill from left to right and stack up
 * from v = 0. GlyphAtlas::Add only picks a place and queues the pixels with the newest page;
 * Page::Bind allocates the texture when there is none and uploads what is still waiting. A place
 * can therefore be handed out before its pixels are on the device.
 */
#include "engine/render/fonts/glyph_atlas.h"

#include "engine/render/gl/device.h"

#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr int PAGE_SIDE = 1024;

/// One byte a pixel, which reads as white with that alpha, premultiplied.
gl::Name AllocatePage() {
    gl::Name page(gl::Name::Kind::TEXTURE);
    glBindTexture(GL_TEXTURE_2D, page.Get());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, PAGE_SIDE, PAGE_SIDE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    }
    // Without this, a texture with only a red channel reads green and blue as 0 and alpha as 1.
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
    return page;
}

}  // namespace

/// Sends new glyphs to the device when it is next bound, and all of them again to a context that was made anew.
class GlyphAtlas::Page final : public Texture {
public:
    Page() : Texture(PAGE_SIDE, PAGE_SIDE) {}

    void Put(int x, int y, Coverage coverage) { m_arrivals.push_back({x, y, std::move(coverage)}); }

    void Bind(int unit, Vec2 /*shownSize*/) const override {
        glActiveTexture(GL_TEXTURE0 + unit);
        if (!m_texture) {
            m_texture = AllocatePage();
            // Arrivals are kept after sending, so counting from zero fills the new texture
            // completely.
            m_sent = 0;
        }
        glBindTexture(GL_TEXTURE_2D, m_texture.Get());
        gl::NoteBinding(unit, gl::BoundKind::ONE_CHANNEL);
        for (; m_sent < m_arrivals.size(); ++m_sent) {
            const auto& [x, y, coverage] = m_arrivals[m_sent];
            // Rows are packed without gaps. At the default alignment of 4, a row 5 pixels wide
            // would be read as 8 bytes.
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, coverage.width, coverage.height, GL_RED, GL_UNSIGNED_BYTE,
                            coverage.alpha.data());
        }
    }

private:
    struct Arrival {
        int x;
        int y;
        Coverage coverage;
    };

    mutable gl::Name m_texture;
    std::vector<Arrival> m_arrivals;
    mutable std::size_t m_sent = 0;
};

GlyphAtlas::GlyphAtlas() = default;
GlyphAtlas::~GlyphAtlas() = default;

GlyphAtlas::Place GlyphAtlas::Add(Coverage coverage) {
    if (coverage.width > PAGE_SIDE || coverage.height > PAGE_SIDE) return {};
    if (m_x + coverage.width > PAGE_SIDE) {
        m_x = 0;
        // The next shelf starts above the tallest picture of this one: at 40 with a height of 30,
        // it starts at 70.
        m_y += std::exchange(m_shelfHeight, 0);
    }
    // Tested after the wrap, which may have moved the shelf too high. Earlier pages are not filled
    // any further.
    if (m_pages.empty() || m_y + coverage.height > PAGE_SIDE) {
        m_pages.push_back(std::make_unique<Page>());
        m_x = m_y = m_shelfHeight = 0;
    }

    // From the middle of the outermost pixels, so that filtering never reaches a neighbour.
    const Vec2 corner = (Vec2(m_x, m_y) + 0.5f) / static_cast<float>(PAGE_SIDE);
    // One pixel less than the picture, to end at the last pixel's middle: 10 pixels from x = 20
    // span 20.5 to 29.5.
    const Vec2 size = Vec2(coverage.width - 1, coverage.height - 1) / static_cast<float>(PAGE_SIDE);
    const int x = std::exchange(m_x, m_x + coverage.width);
    m_shelfHeight = std::max(m_shelfHeight, coverage.height);
    m_pages.back()->Put(x, m_y, std::move(coverage));
    return {m_pages.back().get(), {corner.x, corner.y, size.x, size.y}};
}

}  // namespace engine
