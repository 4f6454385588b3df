#include "engine/render/svg_budget.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <optional>

namespace engine {
namespace {

constexpr std::array<std::string_view, 7> SHAPES = {"path", "rect", "circle", "ellipse", "line", "polyline", "polygon"};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsNameEnd(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '/' || c == '>';
}

std::string_view NameOf(std::string_view tag) {
    return tag.substr(0, static_cast<std::size_t>(std::ranges::find_if(tag, IsNameEnd) - tag.begin()));
}

bool IsGradient(std::string_view name) {
    return name == "linearGradient" || name == "radialGradient";
}

/// Each place where a number may start: "1.5" counts twice, so that "1.5.5", which is two numbers, is not fewer.
int NumbersIn(std::string_view text) {
    int numbers = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const bool startsDigits = IsDigit(text[at]) && (at == 0 || !IsDigit(text[at - 1]));
        if (startsDigits || text[at] == '.') ++numbers;
    }
    return numbers;
}

struct Counts {
    int elements = 0;
    int shapes = 0;
    int stops = 0;
    int mostStopsInAGradient = 0;
    int numbers = 0;
    int mostNumbersInOne = 0;
    /// An element whose tag does not end within the longest tag.
    bool hasLongTag = false;
};

/// The end of a tag that starts at `at`, past quoted values; none when it has none within the longest tag.
std::optional<std::size_t> EndOfTag(std::string_view svg, std::size_t at) {
    const std::string_view tag = svg.substr(at, SvgBudget::MAX_TAG_BYTES);
    for (std::size_t inside = tag.find_first_of("\"'>"); inside != std::string_view::npos;
         inside = tag.find_first_of("\"'>", inside + 1)) {
        if (tag[inside] == '>') return at + inside;
        inside = tag.find(tag[inside], inside + 1);
        if (inside == std::string_view::npos) break;
    }
    return std::nullopt;
}

Counts CountsOf(std::string_view svg) {
    Counts counts;
    // The stops of the gradient that is open, if one is.
    std::optional<int> gradientStops;
    for (std::size_t at = svg.find('<'); at < svg.size(); at = svg.find('<', at)) {
        const std::string_view rest = svg.substr(at);
        if (rest.starts_with("<!--")) {
            at = std::min(svg.find("-->", at), svg.size());
            continue;
        }
        std::size_t end = svg.find('>', at);
        if (!rest.starts_with("<?") && !rest.starts_with("<!")) {
            const std::optional<std::size_t> endOfTag = EndOfTag(svg, at);
            if (!endOfTag) {
                counts.hasLongTag = true;
                break;
            }
            end = *endOfTag;
        }
        const std::string_view tag = svg.substr(at + 1, std::min(end, svg.size()) - at - 1);
        at = end;
        if (tag.empty()) continue;
        if (tag.front() == '/') {
            if (IsGradient(NameOf(tag.substr(1)))) {
                counts.mostStopsInAGradient = std::max(counts.mostStopsInAGradient, gradientStops.value_or(0));
                gradientStops = std::nullopt;
            }
            continue;
        }
        if (tag.front() == '?' || tag.front() == '!') continue;

        const std::string_view name = NameOf(tag);
        ++counts.elements;
        if (std::ranges::count(SHAPES, name) > 0) ++counts.shapes;
        if (name == "stop") {
            ++counts.stops;
            if (gradientStops) ++*gradientStops;
        }
        if (IsGradient(name) && !tag.ends_with('/')) gradientStops = 0;
        const int numbers = NumbersIn(tag.substr(name.size()));
        counts.numbers += numbers;
        counts.mostNumbersInOne = std::max(counts.mostNumbersInOne, numbers);
        // Past any cap, the rest need not be read.
        if (counts.elements > SvgBudget::MAX_ELEMENTS || counts.numbers > SvgBudget::MAX_NUMBERS) break;
    }
    // A gradient left open still has its stops.
    counts.mostStopsInAGradient = std::max(counts.mostStopsInAGradient, gradientStops.value_or(0));
    return counts;
}

std::optional<std::string> RefusalFor(const Counts& counts) {
    const long long copies = 2LL * counts.shapes * counts.mostStopsInAGradient;
    if (counts.hasLongTag) return fmt::format("an element longer than {} bytes", SvgBudget::MAX_TAG_BYTES);
    if (counts.elements > SvgBudget::MAX_ELEMENTS) return fmt::format("more than {} elements", SvgBudget::MAX_ELEMENTS);
    if (counts.numbers > SvgBudget::MAX_NUMBERS) return fmt::format("more than {} numbers", SvgBudget::MAX_NUMBERS);
    if (counts.mostNumbersInOne > SvgBudget::MAX_NUMBERS_IN_ONE) {
        return fmt::format("{} numbers in one element, of at most {}", counts.mostNumbersInOne,
                           SvgBudget::MAX_NUMBERS_IN_ONE);
    }
    if (counts.stops > SvgBudget::MAX_STOPS)
        return fmt::format("{} gradient stops, of at most {}", counts.stops, SvgBudget::MAX_STOPS);
    if (copies > SvgBudget::MAX_STOP_COPIES) {
        return fmt::format("{} shapes that could each copy a gradient of {} stops", counts.shapes,
                           counts.mostStopsInAGradient);
    }
    return std::nullopt;
}

}  // namespace

SvgBudget::Verdict SvgBudget::Judge(std::string_view svg) {
    const Counts counts = CountsOf(svg);
    return {RefusalFor(counts), counts.numbers <= QUICK_NUMBERS && svg.size() <= QUICK_BYTES};
}

}  // namespace engine
