#include "engine/render/svg_rasters.h"

#include <algorithm>
#include <atomic>
#include <vector>

#include "engine/base/frame_costs.h"
#include "engine/base/time.h"
#include "engine/render/bitmap.h"
#include "engine/render/svg_budget.h"
#include "platform/workers.h"

namespace engine {
namespace {

constexpr int SMALLEST_SIDE = 32;
constexpr int LARGEST_SIDE = 2048;
/// Up to this side a raster takes about a millisecond, and little memory.
constexpr int QUICK_SIDE = 128;
constexpr std::size_t BUDGET_BYTES = 8 << 20;

// Never destroyed, like the assets that it lists.
std::vector<SvgRasters*>& Everyone() {
    static auto* const everyone = new std::vector<SvgRasters*>;
    return *everyone;
}

/// The sides 32, 44, 64, 88, 128 ...: close enough that one sample a pixel is sharp.
int SideFor(float pixels) {
    for (int side = SMALLEST_SIDE; side < LARGEST_SIDE; side *= 2) {
        if (pixels <= static_cast<float>(side)) return side;
        if (const int between = side * 11 / 8; pixels <= static_cast<float>(between)) return between;
    }
    return LARGEST_SIDE;
}

Bitmap Prepare(std::string_view svg, int side) {
    const FrameCosts::Timer timer(FrameCosts::Kind::DECODE);
    return gl::Texture::Prepare(Bitmap::Rasterise(svg, side, side).value_or(Bitmap::Filled(1, 1, WHITE.WithAlpha(0))));
}

}  // namespace

struct SvgRasters::Order {
    int side = 0;
    Bitmap prepared;
    std::atomic<bool> isDone = false;
};

SvgRasters::SvgRasters(std::string svg) : SvgRasters(svg, SvgBudget::IsQuick(svg)) {}

SvgRasters::SvgRasters(std::string svg, bool isQuick) : m_svg(std::move(svg)), m_isQuick(isQuick) {
    Everyone().push_back(this);
}

SvgRasters::~SvgRasters() {
    std::erase(Everyone(), this);
}

const gl::Texture& SvgRasters::For(float pixels, Wait wait) {
    // A context made anew lost every raster on the device; each is drawn again as it is needed.
    std::erase_if(m_rasters, [](const auto& raster) { return !raster.second.texture; });
    if (m_order && m_order->isDone) {
        Keep(m_order->side, m_order->prepared);
        m_order = nullptr;
    }

    int side = SideFor(pixels);
    if (wait == Wait::NO && (side > QUICK_SIDE || !m_isQuick) && !m_rasters.contains(side)) {
        if (!m_order) PlaceOrder(side);
        side = StandInFor(side);
        if (!m_isQuick && !m_rasters.contains(side)) {
            if (!m_nothing) m_nothing.Upload(Bitmap::Filled(1, 1, WHITE.WithAlpha(0)), gl::Texture::Mipmaps::NO);
            return m_nothing;
        }
    }
    if (!m_rasters.contains(side)) Keep(side, Prepare(m_svg, side));

    Raster& raster = m_rasters.at(side);
    raster.lastShown = Time::FrameCount();
    return raster.texture;
}

int SvgRasters::StandInFor(int side) const {
    if (const auto larger = m_rasters.upper_bound(side); larger != m_rasters.end()) return larger->first;
    return m_rasters.empty() ? QUICK_SIDE : std::max(m_rasters.rbegin()->first, QUICK_SIDE);
}

void SvgRasters::PlaceOrder(int side) {
    m_order = std::make_shared<Order>();
    m_order->side = side;
    const bool started = platform::Workers::Start("drawing a picture", [order = m_order, svg = m_svg] {
        order->prepared = Prepare(svg, order->side);
        order->isDone = true;
    });
    // Without a thread the order stays open, so that the picture keeps the sharpness it has and asks no more.
    static_cast<void>(started);
}

void SvgRasters::Keep(int side, const Bitmap& prepared) {
    Raster& raster = m_rasters[side];
    raster.bytes = prepared.pixels.size();
    raster.lastShown = Time::FrameCount();
    KeepToBudget();
    raster.texture.UploadPrepared(prepared, gl::Texture::Mipmaps::NO);
}

void SvgRasters::KeepToBudget() {
    struct Held {
        SvgRasters* owner;
        int side;
        std::int64_t lastShown;
    };
    std::vector<Held> large;
    std::size_t bytes = 0;
    for (SvgRasters* owner : Everyone()) {
        for (const auto& [side, raster] : owner->m_rasters) {
            if (side <= QUICK_SIDE) continue;
            large.push_back({owner, side, raster.lastShown});
            bytes += raster.bytes;
        }
    }

    std::ranges::sort(large, {}, &Held::lastShown);
    for (const auto& [owner, side, lastShown] : large) {
        // What is on the screen stays, however much that is.
        if (bytes <= BUDGET_BYTES || lastShown >= Time::FrameCount() - 1) return;
        bytes -= owner->m_rasters.extract(side).mapped().bytes;
    }
}

}  // namespace engine
