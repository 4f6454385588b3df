#include "engine/render/texture.h"

#include <atomic>
#include <stdexcept>

#include "engine/assets/resources.h"
#include "engine/render/render_texture.h"
#include "platform/log.h"
#include "platform/workers.h"

namespace engine {
namespace {

constexpr int SMALLEST_RASTER = 32;
constexpr int LARGEST_RASTER = 2048;
/// Up to this side a raster takes about a millisecond.
constexpr int QUICK_RASTER = 128;

/// The sides 32, 44, 64, 88, 128 ...: close enough that one sample a pixel is sharp, and few enough to keep them all.
int RasterSide(float needed) {
    for (int side = SMALLEST_RASTER; side < LARGEST_RASTER; side *= 2) {
        if (needed <= static_cast<float>(side)) return side;
        if (const int between = side * 11 / 8; needed <= static_cast<float>(between)) return between;
    }
    return LARGEST_RASTER;
}

Bitmap OrNothing(std::optional<Bitmap> bitmap) {
    return bitmap ? std::move(*bitmap) : Bitmap::Filled(1, 1, WHITE.WithAlpha(0));
}

Bitmap PrepareRaster(std::string_view svg, int side) {
    return gl::Texture::Prepare(OrNothing(Bitmap::Rasterise(svg, side, side)));
}

}  // namespace

struct Texture::Order {
    int side = 0;
    Bitmap prepared;
    std::atomic<bool> isDone = false;
};

Texture::Texture(Bitmap bitmap) {
    SetPixels(std::move(bitmap));
    m_streamed = false;
}

Asset<Texture> Texture::FromFile(const AssetFile& file) {
    if (file.extension == "json") return Resources::Load<RenderTexture>(file.path.substr(0, file.path.rfind('.')));
    if (const std::optional<glm::ivec2> size = Bitmap::StatedSize(file.bytes)) {
        Asset<Texture> texture(new Texture(size->x, size->y));
        (Bitmap::IsSvg(file.bytes) ? texture->m_svg : texture->m_png) = file.bytes;
        return texture;
    }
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
    m_png.clear();
    m_rasters.clear();
    m_order = nullptr;
}

void Texture::Bind(int unit, Vec2 shownSize) const {
    if (!m_svg.empty()) {
        RasterFor(shownSize).Bind(unit);
        return;
    }
    if (!m_png.empty()) {
        std::optional<Bitmap> bitmap = Bitmap::Decode(std::exchange(m_png, {}));
        if (!bitmap) platform::Log::Error("the picture {} is damaged", name);
        m_waiting = OrNothing(std::move(bitmap));
    }
    if (!m_waiting.pixels.empty()) {
        m_uploaded.Upload(std::exchange(m_waiting, {}),
                          m_streamed ? gl::Texture::Mipmaps::NO : gl::Texture::Mipmaps::YES);
    }
    m_uploaded.Bind(unit);
}

const gl::Texture& Texture::RasterFor(Vec2 shownSize) const {
    const Vec2 scale = shownSize == Vec2(0) ? Vec2(1) : glm::abs(shownSize) / Size();
    int side = RasterSide(std::max(scale.x, scale.y) * static_cast<float>(std::max(m_width, m_height)));
    CollectOrder();
    if (s_hurried && side > QUICK_RASTER && !m_rasters.contains(side)) {
        if (!m_order) OrderRaster(side);
        const auto larger = m_rasters.upper_bound(side);
        if (larger != m_rasters.end()) return larger->second;
        side = m_rasters.empty() ? QUICK_RASTER : std::max(m_rasters.rbegin()->first, QUICK_RASTER);
    }
    gl::Texture& raster = m_rasters[side];
    if (!raster) raster.UploadPrepared(PrepareRaster(m_svg, side), gl::Texture::Mipmaps::NO);
    return raster;
}

void Texture::OrderRaster(int side) const {
    m_order = std::make_shared<Order>();
    m_order->side = side;
    platform::Workers::Start([order = m_order, svg = m_svg] {
        order->prepared = PrepareRaster(svg, order->side);
        order->isDone = true;
    });
}

void Texture::CollectOrder() const {
    if (!m_order || !m_order->isDone) return;
    m_rasters[m_order->side].UploadPrepared(m_order->prepared, gl::Texture::Mipmaps::NO);
    m_order = nullptr;
}

}  // namespace engine
