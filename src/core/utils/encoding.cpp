/*
 * Converts text between UTF-8, UTF-16, ASCII, Base64 and URL escapes. Decoding of UTF-8 runs
 * through TakeCodePoint, which replaces malformed bytes instead of failing, so the conversions
 * built on it accept any input. FromBase64 is strict and returns nothing for bad text. The mail
 * functions build on EscapeUrl and change its form of the space.
 */
#include "core/utils/encoding.h"

#include <fmt/core.h>

#include <bit>
#include <cstdint>

#include "engine/base/strings.h"
#include "platform/url_opener.h"

namespace VNCore::Utils {
namespace {

constexpr std::string_view BASE64_DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view URL_SAFE = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.~";
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;
constexpr char32_t LAST_CODE_POINT = 0x10FFFF;
/// The first code point that needs a UTF-8 sequence of 2, 3 and 4 bytes.
constexpr char32_t FIRST_OF_LENGTH[] = {0, 0, 0x80, 0x800, 0x10000};

/// Removes one code point from the front of `text`, or one byte if the sequence is malformed.
char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits of the first byte give the sequence length: 0xE2 is 11100010, so 3.
    // Plain ASCII has none.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) return lead;
    // A single leading one marks a continuation byte, which cannot start a sequence. On each
    // failure just the lead byte is gone, so the next call tries again at the byte after it.
    if (length == 1 || length > 4 || text.size() < length - 1) return REPLACEMENT_CHARACTER;

    // Keeps the payload bits of the lead. For E2 82 AC this is 2, and the loop makes it 0x82 and
    // then 0x20AC.
    char32_t codePoint = lead & (0x7Fu >> length);
    for (const char next : text.substr(0, length - 1)) {
        if ((next & 0xC0) != 0x80) return REPLACEMENT_CHARACTER;
        codePoint = codePoint << 6 | (next & 0x3F);
    }
    const bool isSurrogate = IsHighSurrogate(codePoint) || IsLowSurrogate(codePoint);
    // The minimum rejects overlong forms: C0 80 decodes to 0, which fits in one byte.
    if (codePoint < FIRST_OF_LENGTH[length] || codePoint > LAST_CODE_POINT || isSurrogate) return REPLACEMENT_CHARACTER;
    text.remove_prefix(length - 1);
    return codePoint;
}

}  // namespace

std::string ToBase64(std::string_view bytes) {
    std::string text;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const char byte : bytes) {
        // Old bits run off the top of the unsigned value, which does no harm because fewer than 8
        // waiting bits are ever needed.
        bits = bits << 8 | static_cast<unsigned char>(byte);
        for (bitCount += 8; bitCount >= 6; bitCount -= 6) text += BASE64_DIGITS[bits >> (bitCount - 6) & 0x3F];
    }
    // Fills the last digit with zero bits. The single byte "M" (0x4D) gives T, then its remaining
    // bits 01 become 010000, which is Q; padding makes it "TQ==".
    if (bitCount > 0) text += BASE64_DIGITS[bits << (6 - bitCount) & 0x3F];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

// Whitespace is skipped, but padding is required: "TQ==" leaves 4 bits and has two "=", so it
// yields "M", while "TQ" is refused. A digit after "=" is refused too.
std::optional<std::string> FromBase64(std::string_view text) {
    std::string bytes;
    std::uint32_t bits = 0;
    int bitCount = 0;
    int padding = 0;
    for (const char character : text) {
        if (character == ' ' || character == '\t' || character == '\r' || character == '\n') continue;
        if (character == '=') {
            ++padding;
            continue;
        }
        const std::size_t digit = BASE64_DIGITS.find(character);
        if (digit == std::string_view::npos || padding > 0) return std::nullopt;
        bits = bits << 6 | static_cast<std::uint32_t>(digit);
        bitCount += 6;
        if (bitCount < 8) continue;
        bitCount -= 8;
        bytes += static_cast<char>(bits >> bitCount);
    }
    // Each "=" stands for two bits left over.
    if (padding > 2 || padding * 2 != bitCount) return std::nullopt;
    return bytes;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    // Enough for any input, since no sequence yields more units than it has bytes.
    units.reserve(text.size());
    while (!text.empty()) {
        const char32_t codePoint = TakeCodePoint(text);
        if (codePoint < FIRST_PAIRED_CODE_POINT) {
            units += static_cast<char16_t>(codePoint);
        } else {
            // A code point above 0xFFFF is split into two halves of 10 bits: U+1F600 has the
            // offset 0xF600, which gives D83D and DE00.
            const char32_t offset = codePoint - FIRST_PAIRED_CODE_POINT;
            units += static_cast<char16_t>(FIRST_HIGH_SURROGATE + (offset >> 10));
            units += static_cast<char16_t>(FIRST_LOW_SURROGATE + (offset & 0x3FF));
        }
    }
    return units;
}

// The result can be longer than the input, because a malformed byte becomes a replacement
// character of three bytes.
std::string ToWellFormedUtf8(std::string_view text) {
    std::string wellFormed;
    wellFormed.reserve(text.size());
    while (!text.empty()) AppendUtf8(wellFormed, TakeCodePoint(text));
    return wellFormed;
}

void AppendUtf8(std::string& text, char32_t codePoint) {
    int length = 1;
    while (length < 4 && codePoint >= FIRST_OF_LENGTH[length + 1]) ++length;

    // The cast below keeps the low byte, which holds as many leading ones as the sequence has
    // bytes: 0xC0 for 2, 0xE0 for 3, 0xF0 for 4.
    const unsigned leadMark = length == 1 ? 0 : 0xFF00u >> length;
    text += static_cast<char>(leadMark | codePoint >> 6 * (length - 1));
    // Writes the remaining bits six at a time, highest first. For one byte the shift starts at -6
    // and the loop does not run.
    for (int shift = 6 * (length - 2); shift >= 0; shift -= 6) {
        text += static_cast<char>(0x80 | (codePoint >> shift & 0x3F));
    }
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    // The result is a view into the argument's text, so that text must outlive it.
    return text.starts_with(BYTE_ORDER_MARK) ? text.substr(BYTE_ORDER_MARK.size()) : text;
}

std::string ToAscii(std::string_view text) {
    std::string ascii;
    // Works on UTF-16 units, so "é" becomes one "?" but a character that needs a surrogate pair
    // becomes two.
    for (const char16_t unit : ToUtf16(text)) ascii += unit < 0x80 ? static_cast<char>(unit) : '?';
    return ascii;
}

std::string EscapeUrl(std::string_view text) {
    std::string escaped;
    // Goes byte by byte, so "é" becomes "%C3%A9". A literal plus becomes "%2B", which keeps it
    // apart from the plus that stands for a space.
    for (const char character : text) {
        if (URL_SAFE.find(character) != std::string_view::npos) {
            escaped += character;
        } else if (character == ' ') {
            escaped += '+';
        } else {
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(character));
        }
    }
    return escaped;
}

std::string EscapeMailField(std::string_view text) {
    // Every plus left at this point stands for a space: "a b+c" is first "a+b%2Bc" and then
    // "a%20b%2Bc".
    return engine::ReplaceAll(EscapeUrl(text), "+", "%20");
}

std::string MailtoUrl(std::string_view recipient, std::string_view subject, std::string_view body) {
    platform::AllowMailTo(std::string(recipient));
    // The recipient goes in as given; the subject and the body are escaped so that "&" in them
    // cannot end a field.
    return fmt::format("mailto:{}?subject={}&body={}", recipient, EscapeMailField(subject), EscapeMailField(body));
}

}  // namespace VNCore::Utils
