#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace VNCore::Utils {

/// Gzip for save data and caches. Damaged input gives nothing, never a part. Safe on any thread.
class Compression {
public:
    /// Saved data is far smaller; more is a damaged stream or one made to exhaust the memory.
    static constexpr std::size_t MAX_INFLATED_SIZE = std::size_t{4} << 20;

    /// Base64 of the gzip stream of the text, and back.
    static std::string CompressStringGZip(std::string_view inputString);
    static std::optional<std::string> DecompressStringGZip(std::string_view compressedString);

    /// The bare stream. One that inflates to more than `maxSize` counts as damaged.
    static std::string GZip(std::string_view bytes);
    static std::optional<std::string> GUnzip(std::string_view stream, std::size_t maxSize = MAX_INFLATED_SIZE);
};

}  // namespace VNCore::Utils
