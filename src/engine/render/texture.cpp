#include "engine/render/texture.h"

#include <stdexcept>

#include "engine/assets/resources.h"
#include "engine/render/render_texture.h"

namespace engine {
namespace {

constexpr int SMALLEST_RASTER = 32;
constexpr int LARGEST_RASTER = 2048;

/// The sides 32, 44, 64, 88, 128 ...: close enough that one sample a pixel is sharp, and few enough to keep them all.
int RasterSide(float needed) {
    for (int side = SMALLEST_RASTER; side < LARGEST_RASTER; side *= 2) {
        if (needed <= static_cast<float>(side)) return side;
        if (const int between = side * 11 / 8; needed <= static_cast<float>(between)) return between;
    }
    return LARGEST_RASTER;
}

}  // namespace

Texture::Texture(Bitmap bitmap) {
    SetPixels(std::move(bitmap));
    m_streamed = false;
}

Asset<Texture> Texture::FromFile(const AssetFile& file) {
    if (file.extension == "json") return Resources::Load<RenderTexture>(file.path.substr(0, file.path.rfind('.')));
    Asset<Texture> texture = Decode(file.bytes);
    if (!texture) throw AssetError(file.path + ": not a PNG, JPEG or SVG picture");
    return texture;
}

Asset<Texture> Texture::Decode(std::string_view bytes) {
    std::optional<Bitmap> bitmap = Bitmap::Decode(bytes);
    if (!bitmap) return nullptr;
    auto texture = std::make_shared<Texture>(std::move(*bitmap));
    if (Bitmap::IsSvg(bytes)) {
        texture->m_svg = bytes;
        texture->m_waiting = {};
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
    if (bitmap.width < 1 || bitmap.height < 1 ||
        bitmap.pixels.size() != static_cast<std::size_t>(bitmap.width) * bitmap.height * 4) {
        throw std::invalid_argument("A bitmap's pixels do not match its size");
    }
    m_width = bitmap.width;
    m_height = bitmap.height;
    m_streamed = true;
    m_waiting = std::move(bitmap);
    m_svg.clear();
    m_rasters.clear();
}

void Texture::Bind(int unit, Vec2 shownSize) const {
    if (!m_svg.empty()) {
        RasterFor(shownSize).Bind(unit);
        return;
    }
    if (!m_waiting.pixels.empty()) {
        m_uploaded.Upload(std::exchange(m_waiting, {}),
                          m_streamed ? gl::Texture::Mipmaps::NO : gl::Texture::Mipmaps::YES);
    }
    m_uploaded.Bind(unit);
}

const gl::Texture& Texture::RasterFor(Vec2 shownSize) const {
    const Vec2 scale = shownSize == Vec2(0) ? Vec2(1) : glm::abs(shownSize) / Size();
    const int side = RasterSide(std::max(scale.x, scale.y) * static_cast<float>(std::max(m_width, m_height)));
    gl::Texture& raster = m_rasters[side];
    if (!raster) {
        raster.Upload(Bitmap::Rasterise(m_svg, side, side).value_or(Bitmap::Filled(1, 1, WHITE.WithAlpha(0))),
                      gl::Texture::Mipmaps::NO);
    }
    return raster;
}

}  // namespace engine
