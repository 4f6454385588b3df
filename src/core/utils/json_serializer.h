#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/utils/value.h"

namespace VNCore::Utils {

/// The JSON of save data, language files and analytics. Stored data relies on its habits: commas are optional, text
/// after the first value is ignored, a number's kind follows from its spelling, and numbers are written with at most
/// 15 digits. Safe on any thread.
class JsonSerializer {
public:
    enum Token {
        TOKEN_NONE,
        TOKEN_CURLY_OPEN,
        TOKEN_CURLY_CLOSE,
        TOKEN_SQUARED_OPEN,
        TOKEN_SQUARED_CLOSE,
        TOKEN_COLON,
        TOKEN_COMMA,
        TOKEN_STRING,
        TOKEN_NUMBER,
        TOKEN_TRUE,
        TOKEN_FALSE,
        TOKEN_NULL
    };

    /// Deeper nesting is neither read nor written.
    static constexpr int MAX_DEPTH = 128;
    /// A longer text, or one of more values, is not read: stored data that has grown so far is damaged, and reading it
    /// would cost far more memory than it takes on the disk.
    static constexpr std::size_t MAX_TEXT_BYTES = std::size_t{8} << 20;
    static constexpr std::size_t MAX_VALUES = 250'000;
    static constexpr std::size_t BUILDER_CAPACITY = 2000;

    /// A failure gives null, or 0 when the text is one bad number.
    static Value JsonDecode(std::string_view json, bool& success);
    static Value JsonDecode(std::string_view json);
    /// For stored data, which never repeats a name: of a name that an object has twice, the first value stands and the
    /// name is added to `repeated`.
    static Value JsonDecode(std::string_view json, std::vector<std::string>& repeated);
    /// Reads every byte above 127 as "?".
    static Value JsonDecode(std::span<const std::byte> bytes);

    /// Nothing when the tree holds what JSON cannot: NaN or an infinity.
    static std::optional<std::string> JsonEncode(const Value& json, bool isPretty = false);
};

}  // namespace VNCore::Utils
