/*
 * A picture is kept in one of three forms, SVG rasters, encoded bytes or plain pixels, and the
 * drawing call picks the path by which of them is set. Loading mostly reads just the stated size,
 * so decoding and uploading wait for the first bind. Replacing the pixels drops the other two
 * forms.
 */
#include "engine/render/texture.h"

#include <stdexcept>

#include "engine/assets/resources.h"
#include "engine/base/frame_costs.h"
#include "engine/render/render_texture.h"
#include "engine/render/svg_budget.h"
#include "engine/render/svg_rasters.h"
#include "platform/log.h"

namespace engine {

Texture::Texture(Bitmap bitmap) {
    SetPixels(std::move(bitmap));
    // SetPixels has just marked the picture as streamed; undoing that lets Bind build mipmaps. A
    // later SetPixels turns them off again.
    m_streamed = false;
}

Asset<Texture> Texture::FromFile(const AssetFile& file) {
    if (file.extension == "json") return Resources::Load<RenderTexture>(file.path.substr(0, file.path.rfind('.')));
    // Nothing is decoded here, so damage past the stated size surfaces only in Bind.
    if (const std::optional<glm::ivec2> size = Bitmap::StatedSize(file.bytes)) {
        Asset<Texture> texture(new Texture(size->x, size->y));
        if (Bitmap::IsSvg(file.bytes)) {
            texture->m_svg = std::make_shared<SvgRasters>(file.bytes);
        } else {
            texture->m_png = file.bytes;
        }
        return texture;
    }
    Asset<Texture> texture = Decode(file.bytes);
    if (!texture) throw AssetError(file.path + ": not a PNG, JPEG or SVG picture");
    return texture;
}

Asset<Texture> Texture::Decode(std::string_view bytes) {
    // An SVG is rasterised at the sizes that it is shown at, so a whole raster now would be thrown away; a small one
    // shows as well that the file can be drawn.
    constexpr int PROOF_SIDE = 16;
    if (const std::optional<glm::ivec2> size = Bitmap::StatedSize(bytes); size && Bitmap::IsSvg(bytes)) {
        // One that cannot be drawn small cannot be drawn large either. One that is slow to draw is only drawn on a
        // worker, so that no frame waits for it.
        const bool isQuick = SvgBudget::IsQuick(bytes);
        if (isQuick && !Bitmap::Rasterise(bytes, PROOF_SIDE, PROOF_SIDE)) return nullptr;
        Asset<Texture> texture(new Texture(size->x, size->y));
        texture->m_svg = std::make_shared<SvgRasters>(std::string(bytes), isQuick);
        return texture;
    }
    std::optional<Bitmap> bitmap = Bitmap::Decode(bytes);
    if (!bitmap) return nullptr;
    auto texture = std::make_shared<Texture>(std::move(*bitmap));
    // Reached by an SVG without a stated size: the decoded bitmap supplied it. The rasters are set
    // after construction, because SetPixels clears them.
    if (Bitmap::IsSvg(bytes)) {
        texture->m_svg = std::make_shared<SvgRasters>(std::string(bytes));
        texture->m_pixels = {};
    }
    return texture;
}

const Asset<Texture>& Texture::White() {
    static const auto white = std::make_shared<Texture>(Bitmap::Filled(1, 1, WHITE));
    return white;
}

const Asset<Texture>& Texture::Black() {
    static const auto black = std::make_shared<Texture>(Bitmap::Filled(1, 1, BLACK));
    return black;
}

void Texture::SetPixels(Bitmap bitmap) {
    // Four bytes a pixel: 3 by 2 needs 24. Throwing before any member changes leaves the old
    // picture whole.
    if (bitmap.width < 1 || bitmap.height < 1 ||
        bitmap.pixels.size() != static_cast<std::size_t>(bitmap.width) * bitmap.height * 4) {
        throw std::invalid_argument("A bitmap's pixels do not match its size");
    }
    m_width = bitmap.width;
    m_height = bitmap.height;
    m_streamed = true;
    m_pixels = std::move(bitmap);
    m_isChanged = true;
    m_svg = nullptr;
    m_png.clear();
}

void Texture::Bind(int unit, Vec2 shownSize) const {
    if (m_svg) {
        // The more enlarged axis decides: 100 by 50 shown at 200 by 150 scales by 2 and 3, so 300
        // pixels are asked for the longer side. A mirrored size may be negative, hence the
        // absolute value.
        const Vec2 scale = shownSize == Vec2(0) ? Vec2(1) : glm::abs(shownSize) / Size();
        const float pixels = std::max(scale.x, scale.y) * static_cast<float>(std::max(m_width, m_height));
        m_svg->For(pixels, s_hurried ? SvgRasters::Wait::NO : SvgRasters::Wait::YES).Bind(unit);
        return;
    }
    // True at first use and again after the context is lost. A damaged file becomes one
    // transparent pixel, which is uploaded like any other, so decoding is not retried each frame.
    if (!m_png.empty() && !m_uploaded) {
        const FrameCosts::Timer timer(FrameCosts::Kind::DECODE);
        std::optional<Bitmap> bitmap = Bitmap::Decode(m_png);
        if (!bitmap) platform::Log::Error("the picture {} is damaged", name);
        m_pixels = std::move(bitmap).value_or(Bitmap::Filled(1, 1, WHITE.WithAlpha(0)));
    }
    if (!m_pixels.pixels.empty() && (m_isChanged || !m_uploaded)) {
        m_uploaded.Upload(m_pixels, m_streamed ? gl::Texture::Mipmaps::NO : gl::Texture::Mipmaps::YES);
        m_isChanged = false;
        if (!m_png.empty()) m_pixels = {};
    }
    m_uploaded.Bind(unit);
}

}  // namespace engine
