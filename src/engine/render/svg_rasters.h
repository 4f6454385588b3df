#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/render/gl/objects.h"

namespace engine {

/// One SVG on the device, at the sizes that it has been shown at. The large rasters of all SVGs share a budget: when a
/// new one exceeds it, those go that were shown longest ago. One that is slow to draw shows nothing until a worker has
/// drawn it.
class SvgRasters {
public:
    enum class Wait { NO, YES };

    explicit SvgRasters(std::string svg);
    /// For one whose SvgBudget::IsQuick is known.
    SvgRasters(std::string svg, bool isQuick);
    SvgRasters(const SvgRasters&) = delete;
    SvgRasters& operator=(const SvgRasters&) = delete;
    ~SvgRasters();

    /// One whose longer side has at least that many pixels. Without waiting, a large one that is missing is left to a
    /// worker, and another size stands in for it.
    const gl::Texture& For(float pixels, Wait wait);

private:
    struct Order;
    struct Raster {
        gl::Texture texture;
        std::size_t bytes = 0;
        std::int64_t lastShown = 0;
    };

    int StandInFor(int side) const;
    void PlaceOrder(int side);
    void Keep(int side, const Bitmap& prepared);
    static void KeepToBudget();

    std::string m_svg;
    /// Whether a small raster may be drawn on the main thread; a slow one is only ever drawn on a worker while hurried.
    bool m_isQuick = true;
    /// Shown by a slow one until its first raster is done.
    gl::Texture m_nothing;
    /// By the length of the longer side.
    std::map<int, Raster> m_rasters;
    /// The raster that a worker is making.
    std::shared_ptr<Order> m_order;
};

}  // namespace engine
