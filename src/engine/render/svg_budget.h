#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

/// Whether one of the game's own SVG drawings is quick enough to draw small on the main thread, read from its text:
/// the library flattens every number of a path into edges, so the count of numbers tells the time it takes. Pictures
/// from outside never come here; they are decoded in the bounded decoding process.
struct SvgBudget {
    /// Up to this many numbers, and this size, a file is drawn small in a few milliseconds.
    static constexpr int QUICK_NUMBERS = 2'000;
    static constexpr std::size_t QUICK_BYTES = 256 << 10;

    static bool IsQuick(std::string_view svg);
};

}  // namespace engine
