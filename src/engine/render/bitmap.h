#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace engine {

/// A picture in memory: four bytes a pixel, RGBA with straight alpha, the top row first.
struct Bitmap {
    /// No picture is decoded that is wider or higher than this.
    static constexpr int LARGEST_SIDE = 4096;
    /// Nor one of more pixels than this, so that a picture and its copies while it is decoded take some tens of MB.
    static constexpr std::uint64_t LARGEST_AREA = std::uint64_t{2048} * 2048;
    /// No picture file larger than this is read or fetched: the largest picture, stored without compression, fits.
    static constexpr std::size_t LARGEST_FILE_BYTES = std::size_t{20} << 20;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    static Bitmap Filled(int width, int height, Colour colour);
    /// From a PNG, JPEG or SVG file's bytes; nothing when they are none of these, damaged, or larger than the bounds
    /// above. An SVG is drawn at the whole-pixel size that its header states, and needs one.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    /// What the header of a PNG or an SVG says, if that is whole pixels and a size that Decode would take.
    static std::optional<glm::ivec2> StatedSize(std::string_view bytes);
    static bool IsSvg(std::string_view bytes);
    /// Draws an SVG as large as fits the given size, keeping its proportions.
    static std::optional<Bitmap> Rasterise(std::string_view svg, int width, int height);

    /// Counted from the top left.
    Colour At(int x, int y) const;
    /// False when the file cannot be written.
    bool SavePng(const std::string& path) const;
};

}  // namespace engine
