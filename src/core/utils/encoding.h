#pragma once

#include <optional>
#include <string>
#include <string_view>

// Ways to write bytes and UTF-8 text. All are safe on any thread.
namespace VNCore::Utils {

/// The standard alphabet, with padding. Reading skips white space.
std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

inline constexpr char32_t FIRST_HIGH_SURROGATE = 0xD800;
inline constexpr char32_t FIRST_LOW_SURROGATE = 0xDC00;
inline constexpr char32_t FIRST_PAIRED_CODE_POINT = 0x10000;

constexpr bool IsHighSurrogate(char32_t unit) {
    return unit >> 10 == FIRST_HIGH_SURROGATE >> 10;
}
constexpr bool IsLowSurrogate(char32_t unit) {
    return unit >> 10 == FIRST_LOW_SURROGATE >> 10;
}
constexpr char32_t JoinSurrogates(char32_t high, char32_t low) {
    return FIRST_PAIRED_CODE_POINT + ((high - FIRST_HIGH_SURROGATE) << 10) + (low - FIRST_LOW_SURROGATE);
}

/// A malformed sequence becomes U+FFFD.
std::u16string ToUtf16(std::string_view text);
/// The same text in UTF-8, each malformed sequence replaced as ToUtf16 replaces it.
std::string ToWellFormedUtf8(std::string_view text);
void AppendUtf8(std::string& text, char32_t codePoint);
std::string_view WithoutByteOrderMark(std::string_view text);
/// Writes "?" for each UTF-16 code unit above 127.
std::string ToAscii(std::string_view text);

/// Form-style escaping: a space becomes "+", and all but letters, digits and "-_.~" becomes "%" and two digits.
std::string EscapeUrl(std::string_view text);
/// The same with "%20" for a space, which is what mail programs understand.
std::string EscapeMailField(std::string_view text);
/// Escapes the subject and the body. The recipient, which is one of the game's own, becomes one that the URL gate
/// lets a mailto: link write to.
std::string MailtoUrl(std::string_view recipient, std::string_view subject, std::string_view body);

}  // namespace VNCore::Utils
