#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// What drawing an SVG may cost, read from its text before the library parses any of it. The library gives every shape
/// its own copy of the stops of its gradient, keeps every point of a path, and flattens each curve into up to a
/// thousand edges, so a file of a few megabytes could ask for gigabytes. These caps keep any file up to the largest
/// that is fetched to some tens of MB, and far above what a drawing of ours holds.
struct SvgBudget {
    static constexpr int MAX_ELEMENTS = 20'000;
    /// Of all gradients together.
    static constexpr int MAX_STOPS = 1'000;
    /// Shapes times the stops of the largest gradient, twice for fill and stroke: each copy takes 8 bytes.
    static constexpr long long MAX_STOP_COPIES = 1'000'000;
    /// Numbers in all attributes together, and in those of one element, which the library flattens at once.
    static constexpr int MAX_NUMBERS = 40'000;
    static constexpr int MAX_NUMBERS_IN_ONE = 4'000;
    /// Of one element's tag, which holds its numbers: reading it should cost no frame.
    static constexpr std::size_t MAX_TAG_BYTES = 128 << 10;

    /// Up to this many numbers, and this size, a file is drawn small in a few milliseconds, whatever it says.
    static constexpr int QUICK_NUMBERS = 2'000;
    static constexpr std::size_t QUICK_BYTES = 256 << 10;

    struct Verdict {
        /// Why the file is past the budget, in words for the log; none when it fits.
        std::optional<std::string> refusal;
        /// Whether it may be drawn small on the main thread.
        bool isQuick = false;
    };
    static Verdict Judge(std::string_view svg);
    static std::optional<std::string> RefusalOf(std::string_view svg) { return Judge(svg).refusal; }
};

}  // namespace engine
