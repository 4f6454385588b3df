#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/math.h"

namespace engine {

class Texture;

/// Packs small white pictures into a few large textures, so that a whole text is drawn at once.
class GlyphAtlas {
public:
    /// One byte of opacity a pixel, the bottom row first.
    struct Coverage {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> alpha;
    };

    struct Place {
        /// Null for a picture that is larger than a page.
        const Texture* page = nullptr;
        Rect uv;
    };

    GlyphAtlas();
    ~GlyphAtlas();

    Place Add(Coverage coverage);

private:
    class Page;

    std::vector<std::unique_ptr<Page>> m_pages;
    int m_x = 0;
    int m_y = 0;
    int m_shelfHeight = 0;
};

}  // namespace engine
