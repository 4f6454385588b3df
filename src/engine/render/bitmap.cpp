/*
 * Turns PNG, JPEG and SVG bytes into tightly packed RGBA pixels, and pixels back into PNG files,
 * through SDL_image. Decode recognises the format, reads the stated size straight from the bytes
 * and lets a loader run only when Fits accepts that size. FromSurface then checks the size that
 * really came out and copies the rows. Unusable input ends in an empty optional at whichever step
 * notices it.
 */
#include "engine/render/bitmap.h"

#include <SDL_image.h>

#include <charconv>
#include <climits>
#include <memory>

namespace engine {
namespace {

constexpr int CHANNELS = 4;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

bool Fits(glm::uvec2 size);

Stream Open(std::string_view bytes) {
    // SDL takes the length as an int. It does not copy the bytes, so they must outlive the stream.
    const bool usable = !bytes.empty() && bytes.size() <= INT_MAX;
    return {usable ? SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())) : nullptr, SDL_RWclose};
}

/// Takes over `loaded`.
std::optional<Bitmap> FromSurface(SDL_Surface* loaded) {
    Surface source(loaded, SDL_FreeSurface);
    // The surface is null when the loader failed.
    if (!source || source->w < 1 || source->h < 1 || !Fits(glm::uvec2(source->w, source->h))) return std::nullopt;
    const Surface rgba =
        source->format->format == SDL_PIXELFORMAT_RGBA32
            ? std::move(source)
            : Surface(SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return std::nullopt;

    Bitmap bitmap{rgba->w, rgba->h};
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels);
    bitmap.pixels.reserve(static_cast<std::size_t>(rgba->w) * rgba->h * CHANNELS);
    // A surface's rows may be padded, so the step is the pitch while the copy is the width: 3
    // pixels copy 12 bytes even if the pitch is 16.
    for (int y = 0; y < rgba->h; ++y, row += rgba->pitch) {
        bitmap.pixels.insert(bitmap.pixels.end(), row, row + rgba->w * CHANNELS);
    }
    return bitmap;
}

/// The big-endian number at that place; bytes past the end count as 0.
std::uint32_t NumberAt(std::string_view bytes, std::size_t at, std::size_t length) {
    std::uint32_t number = 0;
    for (const std::size_t end = at + length; at < end; ++at) {
        // The bytes 01 02 give 1 * 256 + 2 = 258. The cast stops bytes from 0x80 up from being
        // extended as negative numbers. Data cut short reads as 0, which Fits refuses if a whole
        // side is missing.
        number = number << 8 | (at < bytes.size() ? static_cast<std::uint8_t>(bytes[at]) : 0);
    }
    return number;
}

glm::uvec2 PngSize(std::string_view png) {
    // The signature takes 8 bytes, and the first chunk's length and type 8 more; width and height
    // follow.
    constexpr std::size_t SIZE_AT = 16;
    return {NumberAt(png, SIZE_AT, 4), NumberAt(png, SIZE_AT + 4, 4)};
}

/// The whole number between `opening` and a closing quote; 0 when there is none.
unsigned AttributeOf(std::string_view tag, std::string_view opening) {
    const std::size_t start = tag.find(opening);
    if (start == std::string_view::npos) return 0;
    unsigned number = 0;
    const char* const end = tag.data() + tag.size();
    const char* const after = std::from_chars(tag.data() + start + opening.size(), end, number).ptr;
    // 120 followed by a quote gives 120, while 120px, 12.5 and 100% give 0 because something else
    // follows the digits. A number too large for unsigned stays 0 as well.
    return after != end && *after == '"' ? number : 0;
}

glm::uvec2 SvgSize(std::string_view svg) {
    // Without an svg element, find returns npos; the min turns that into an empty tag, where
    // substr would throw.
    std::string_view tag = svg.substr(std::min(svg.find("<svg"), svg.size()));
    tag = tag.substr(0, tag.find('>'));
    // The tag ends at its first '>', so attributes of inner elements are not read. The leading
    // space keeps names such as stroke-width from matching.
    return {AttributeOf(tag, " width=\""), AttributeOf(tag, " height=\"")};
}

// A few bytes can claim gigabytes of pixels, so a header is checked before the decoder takes its word.
bool Fits(glm::uvec2 size) {
    // The area is multiplied in 64 bits; in 32 bits, 65536 by 65536 would wrap to 0 and pass.
    return std::min(size.x, size.y) >= 1 && std::max(size.x, size.y) <= Bitmap::LARGEST_SIDE &&
           std::uint64_t{size.x} * size.y <= Bitmap::LARGEST_AREA;
}

bool IsFrameMarker(std::uint32_t marker) {
    constexpr std::uint32_t FIRST_FRAME = 0xC0;
    constexpr std::uint32_t LAST_FRAME = 0xCF;
    constexpr std::uint32_t HUFFMAN_TABLES = 0xC4;
    constexpr std::uint32_t EXTENSION = 0xC8;
    constexpr std::uint32_t ARITHMETIC_CONDITIONING = 0xCC;
    return marker >= FIRST_FRAME && marker <= LAST_FRAME && marker != HUFFMAN_TABLES && marker != EXTENSION &&
           marker != ARITHMETIC_CONDITIONING;
}

// The markers are walked as the decoder walks them, bytes between them and fill bytes skipped, so that no frame can
// hide from this check where the decoder would find it. The decoder takes the first frame's size.
bool JpegFits(std::string_view jpeg) {
    constexpr std::uint32_t START_OF_SCAN = 0xDA;
    constexpr std::uint32_t END_OF_IMAGE = 0xD9;
    constexpr std::uint32_t START_OF_IMAGE = 0xD8;
    constexpr std::uint32_t FIRST_RESTART = 0xD0;
    constexpr std::uint32_t TEMPORARY = 0x01;
    constexpr std::uint32_t STUFFED = 0x00;
    const auto byteAt = [&](std::size_t at) { return static_cast<std::uint8_t>(jpeg[at]); };
    // Starts behind the two bytes of the start-of-image marker.
    for (std::size_t at = 2; at < jpeg.size();) {
        while (at < jpeg.size() && byteAt(at) != 0xFF) ++at;
        while (at < jpeg.size() && byteAt(at) == 0xFF) ++at;
        if (at >= jpeg.size()) return false;
        const std::uint32_t marker = byteAt(at++);
        // A frame segment holds a 2-byte length, 1 byte of precision, then the height and the
        // width, hence the width at +5 and the height at +3.
        if (IsFrameMarker(marker)) return Fits({NumberAt(jpeg, at + 5, 2), NumberAt(jpeg, at + 3, 2)});
        // A scan or an end before any frame leaves no size to check, so the file is refused.
        if (marker == START_OF_SCAN || marker == END_OF_IMAGE || marker == START_OF_IMAGE) return false;
        // The mask covers the eight restart markers, 0xD0 to 0xD7. Markers that stand alone have
        // no length field to skip.
        const bool standsAlone = marker == STUFFED || marker == TEMPORARY || (marker & 0xF8) == FIRST_RESTART;
        // The length counts its own two bytes, so adding it lands just behind the segment. Even a
        // length of 0 cannot stall the loop, as the marker has already been passed.
        if (!standsAlone) at += NumberAt(jpeg, at, 2);
    }
    return false;
}

std::uint8_t ToByte(float channel) {
    // Rounds to the nearest step: 0.5 becomes 127.5 and then 128.
    return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255));
}

}  // namespace

Bitmap Bitmap::Filled(int width, int height, Colour colour) {
    const std::uint8_t pixel[CHANNELS] = {ToByte(colour.r), ToByte(colour.g), ToByte(colour.b), ToByte(colour.a)};
    Bitmap bitmap{width, height};
    bitmap.pixels.resize(static_cast<std::size_t>(width) * height * CHANNELS);
    for (std::size_t at = 0; at < bitmap.pixels.size(); ++at) bitmap.pixels[at] = pixel[at % CHANNELS];
    return bitmap;
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    // The IMG_is tests put the stream back where it was, so one stream serves them all and then
    // the loader.
    const Stream stream = Open(bytes);
    if (!stream) return std::nullopt;
    // The bytes may be a download, so they never reach the library's many other decoders.
    if (IMG_isPNG(stream.get())) return Fits(PngSize(bytes)) ? FromSurface(IMG_LoadPNG_RW(stream.get())) : std::nullopt;
    if (IMG_isJPG(stream.get())) return JpegFits(bytes) ? FromSurface(IMG_LoadJPG_RW(stream.get())) : std::nullopt;
    // Drawn at the size that the header states, whatever else the file says, or not at all.
    if (IMG_isSVG(stream.get())) {
        const glm::uvec2 size = SvgSize(bytes);
        return Fits(size) ? Rasterise(bytes, static_cast<int>(size.x), static_cast<int>(size.y)) : std::nullopt;
    }
    return std::nullopt;
}

std::optional<glm::ivec2> Bitmap::StatedSize(std::string_view bytes) {
    const Stream stream = Open(bytes);
    if (!stream) return std::nullopt;
    // JPEGs and unknown formats get size 0, which Fits refuses, so they have no stated size here.
    const glm::uvec2 size = IMG_isPNG(stream.get()) ? PngSize(bytes) : IsSvg(bytes) ? SvgSize(bytes) : glm::uvec2(0);
    return Fits(size) ? std::optional(glm::ivec2(size)) : std::nullopt;
}

bool Bitmap::IsSvg(std::string_view bytes) {
    const Stream stream = Open(bytes);
    // PNG and JPEG are ruled out first, in the order that Decode uses, so both agree on what is an
    // SVG.
    return stream && !IMG_isPNG(stream.get()) && !IMG_isJPG(stream.get()) && IMG_isSVG(stream.get());
}

std::optional<Bitmap> Bitmap::Rasterise(std::string_view svg, int width, int height) {
    // Negative sides must go before the conversion to unsigned, which would make them huge.
    if (width < 1 || height < 1 || !Fits(glm::uvec2(width, height))) return std::nullopt;
    const Stream stream = Open(svg);
    return stream ? FromSurface(IMG_LoadSizedSVG_RW(stream.get(), width, height)) : std::nullopt;
}

Colour Bitmap::At(int x, int y) const {
    // At width 10, pixel (3, 2) starts at (2 * 10 + 3) * 4 = 92. x must be below the width: at()
    // checks against the whole array, not the row.
    const std::size_t at = (static_cast<std::size_t>(y) * width + x) * CHANNELS;
    return {pixels.at(at) / 255.0f, pixels.at(at + 1) / 255.0f, pixels.at(at + 2) / 255.0f, pixels.at(at + 3) / 255.0f};
}

bool Bitmap::SavePng(const std::string& path) const {
    // The surface only reads the pixels.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width, height,
                                                             CHANNELS * 8, width * CHANNELS, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    // False when the surface could not be made or the file could not be written.
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace engine
