/*
 * Converts, cuts, parses and fills in text, and turns type information into dotted names.
 * ParseWhole is the number reader behind ParseInteger, ParseReal and the placeholder indices of
 * FormatPattern, while ReplaceAll also reshapes demangled names. Split and Trim return views, so
 * the caller's text must outlive their results.
 */
#include "engine/base/strings.h"

#include <cxxabi.h>

#include <charconv>
#include <cstdlib>
#include <memory>

namespace engine {
namespace {

// Moves only bytes within `first` to `last`, so the bytes of multi-byte UTF-8 characters pass
// through untouched.
std::string Shifted(std::string_view text, char first, char last, int by) {
    std::string result(text);
    for (char& letter : result) {
        if (letter >= first && letter <= last) letter = static_cast<char>(letter + by);
    }
    return result;
}

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    // from_chars accepts no leading plus, so one is dropped. "+-5" keeps its plus and therefore
    // fails instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Stopping early counts as failure: "12px" gives nothing, not 12.
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

/// The argument that the inside of a placeholder names, if any.
const std::string* ArgumentFor(std::string_view inside, std::span<const std::string> arguments) {
    // Cuts off the format, so "0:N2" reads as index 0. The unsigned type makes "-1" fail to parse.
    const auto index = ParseWhole<std::size_t>(inside.substr(0, inside.find_first_of(":,")));
    return index && *index < arguments.size() ? &arguments[*index] : nullptr;
}

}  // namespace

std::string ToUpper(std::string_view text) {
    return Shifted(text, 'a', 'z', 'A' - 'a');
}

std::string ToLower(std::string_view text) {
    return Shifted(text, 'A', 'Z', 'a' - 'A');
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // Each round cuts one piece off the front: "a,,b" gives "a", "" and "b". The rest is added
    // after the loop, so even empty text yields one piece.
    for (std::size_t end = 0; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(BLANKS);
    // Without this, text of blanks alone would make substr throw.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 forever, so it leaves the text as it is. Replacements are
    // not searched again.
    for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::optional<std::int64_t> ParseInteger(std::string_view text) {
    return ParseWhole<std::int64_t>(text);
}

std::optional<double> ParseReal(std::string_view text) {
    // from_chars also takes "inf" and "nan", which are no decimal numbers.
    if (text.find_first_of("iInN") != std::string_view::npos) return std::nullopt;
    return ParseWhole<double>(text);
}

std::string FormatPattern(std::string_view pattern, std::span<const std::string> arguments) {
    std::string result;
    while (!pattern.empty()) {
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            // Drops one brace of the pair; the end of the loop writes the other.
            pattern.remove_prefix(1);
        } else if (pattern.front() == '{') {
            // Stopping at either brace lets a stray one stay literal: "{a{0}" with the argument
            // "x" becomes "{ax".
            const std::size_t close = pattern.find_first_of("{}", 1);
            const bool closed = close != std::string_view::npos && pattern[close] == '}';
            if (const std::string* argument = closed ? ArgumentFor(pattern.substr(1, close - 1), arguments) : nullptr) {
                // Appended straight to the result, so braces inside an argument are never taken
                // for placeholders.
                result += *argument;
                pattern.remove_prefix(close + 1);
                continue;
            }
        }
        result += pattern.front();
        pattern.remove_prefix(1);
    }
    return result;
}

std::string FormatPattern(std::string_view pattern, std::initializer_list<std::string> arguments) {
    return FormatPattern(pattern, std::span(arguments.begin(), arguments.size()));
}

std::string FullNameOf(const std::type_info& type) {
    // The demangler allocates with malloc, hence free as the deleter. It returns null on failure,
    // and the raw name is used instead.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    // The anonymous namespace goes first, because its search text contains the "::" that the outer
    // call turns into dots.
    return ReplaceAll(ReplaceAll(name ? name.get() : type.name(), "(anonymous namespace)::", ""), "::", ".");
}

std::string BareNameOf(const std::type_info& type) {
    std::string name = FullNameOf(type);
    // Template arguments are cut before the last dot is sought, or "engine.Handle<engine.Camera>"
    // would give "Camera>" instead of "Handle".
    name = name.substr(0, name.find('<'));
    return name.substr(name.rfind('.') + 1);
}

}  // namespace engine
