/*
 * Reads JSON by recursive descent over a view that shrinks from the front. ParseValue looks at the
 * next token without taking it and hands over to the step for that kind, which takes the token
 * itself; objects and arrays call ParseValue again one level deeper. Failure is a flag that is
 * never cleared: it ends the element loops, and the containers being read come back as null
 * instead of half filled. Each JsonDecode builds a reader for one text and reads one value from
 * it.
 */
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

#include "core/utils/encoding.h"
#include "core/utils/json_serializer.h"

namespace VNCore::Utils {
namespace {

using Token = JsonSerializer::Token;
using enum Token;

// NextToken matches these as prefixes of what is left, so no spelling may be the beginning of
// another. Nothing has to separate two tokens: "[truefalse]" holds two values.
constexpr std::pair<std::string_view, Token> SPELLINGS[] = {
    {"\"", TOKEN_STRING},     {",", TOKEN_COMMA},        {":", TOKEN_COLON},         {"{", TOKEN_CURLY_OPEN},
    {"}", TOKEN_CURLY_CLOSE}, {"[", TOKEN_SQUARED_OPEN}, {"]", TOKEN_SQUARED_CLOSE}, {"true", TOKEN_TRUE},
    {"false", TOKEN_FALSE},   {"null", TOKEN_NULL}};

// Paired by index with ESCAPED_CHARACTERS: "n" is at 5 in both, where the other has the line feed.
// A change to one needs the same change to the other.
constexpr std::string_view ESCAPE_LETTERS = "\"\\/bfnrt";
constexpr std::string_view ESCAPED_CHARACTERS = "\"\\/\b\f\n\r\t";
// The length of "-2147483647", sign included.
constexpr std::size_t LONGEST_INT32_TEXT = 11;
constexpr std::size_t HEX_DIGITS_PER_UNIT = 4;

/// One pass over one text. Each step takes what it reads from the front of what is left.
class JsonReader {
public:
    /// A text too long to be read fails at once.
    explicit JsonReader(std::string_view json) : m_rest(json), m_failed(json.size() > JsonSerializer::MAX_TEXT_BYTES) {}

    bool Succeeded() const { return !m_failed; }
    void ListRepeatsIn(std::vector<std::string>& repeated) { m_repeated = &repeated; }

    Value ParseValue(int depth) {
        // The budget covers containers as well as what they hold, but not keys: "[1, 2]" uses up
        // three values.
        if (m_failed || m_valuesLeft == 0) return Fail();
        --m_valuesLeft;
        switch (LookAhead()) {
            case TOKEN_STRING:
                return ParseString();
            case TOKEN_NUMBER:
                return ParseNumber();
            case TOKEN_CURLY_OPEN:
                // The outermost value has depth 0, so 128 containers may lie inside each other and
                // the next one fails. This bounds the recursion, and with it the use of the stack.
                return depth < JsonSerializer::MAX_DEPTH ? ParseObject(depth) : Fail();
            case TOKEN_SQUARED_OPEN:
                return depth < JsonSerializer::MAX_DEPTH ? ParseArray(depth) : Fail();
            case TOKEN_TRUE:
            case TOKEN_FALSE:
                return NextToken() == TOKEN_TRUE;
            case TOKEN_NULL:
                NextToken();
                return {};
            default:
                return Fail();
        }
    }

private:
    Value Fail() {
        m_failed = true;
        return {};
    }

    // The clamp matters when find_first_not_of finds nothing and returns npos: then all that is
    // left is skipped.
    void Skip(std::size_t count) { m_rest.remove_prefix(std::min(count, m_rest.size())); }
    void EatWhitespace() { Skip(m_rest.find_first_not_of(" \t\n\r")); }

    Token NextToken() {
        EatWhitespace();
        if (m_rest.empty()) return TOKEN_NONE;
        if (m_rest.front() == '-' || (m_rest.front() >= '0' && m_rest.front() <= '9')) {
            // Takes just the first character of a number, which is enough to tell its kind.
            // ParseNumber therefore has to run after LookAhead, not after NextToken, or it would
            // miss the sign or the first digit.
            Skip(1);
            return TOKEN_NUMBER;
        }
        for (const auto& [spelling, token] : SPELLINGS) {
            if (!m_rest.starts_with(spelling)) continue;
            Skip(spelling.size());
            return token;
        }
        return TOKEN_NONE;
    }

    // Works on a second reader over the same text, so the position of this one does not move.
    Token LookAhead() const { return JsonReader(m_rest).NextToken(); }

    /// Skips any commas. False at the closing token, which it takes, and after a failure.
    bool HasElementBefore(Token closing) {
        if (m_failed) return false;
        while (LookAhead() == TOKEN_COMMA) NextToken();
        // In an array, "1,,2 3" gives three elements. The wrong closing token counts as an element
        // here and makes ParseValue fail in an array; the end of the text fails at once, so an
        // unclosed container is an error.
        const Token token = LookAhead();
        if (token == closing) NextToken();
        if (token == TOKEN_NONE) Fail();
        return token != closing && !m_failed;
    }

    Value ParseObject(int depth) {
        NextToken();
        Table table;
        while (HasElementBefore(TOKEN_CURLY_CLOSE)) {
            auto key = ParseString();
            if (!key || NextToken() != TOKEN_COLON) return Fail();
            Value value = ParseValue(depth + 1);
            // The value has been read by now even if the key is a repeat, since its text must be
            // taken before the next key can be found.
            if (m_repeated && table.Contains(*key)) {
                m_repeated->push_back(std::move(*key));
                continue;
            }
            table.Set(std::move(*key), std::move(value));
        }
        return m_failed ? Value() : Value(std::move(table));
    }

    Value ParseArray(int depth) {
        NextToken();
        List list;
        while (HasElementBefore(TOKEN_SQUARED_CLOSE)) list.push_back(ParseValue(depth + 1));
        return m_failed ? Value() : Value(std::move(list));
    }

    // ASCII is already well-formed UTF-8, so ParseString can spare such text the conversion.
    static bool IsAscii(std::string_view text) {
        return std::ranges::all_of(text, [](char character) { return (character & 0x80) == 0; });
    }

    std::optional<std::string> ParseString() {
        EatWhitespace();
        Skip(1);
        std::string text;
        // Running out of text before the closing quote leaves the loop and fails, as does a bad
        // escape. Unescaped control characters, line breaks among them, are kept as they are.
        while (!m_rest.empty()) {
            const char character = m_rest.front();
            Skip(1);
            // A malformed byte is written as U+FFFD, so it is read as one: else two keys that differ only there
            // would be saved as one key, and which value stays would depend on the layout.
            if (character == '"') return IsAscii(text) ? text : ToWellFormedUtf8(text);
            if (character != '\\') {
                text += character;
            } else if (!ParseEscape(text)) {
                break;
            }
        }
        Fail();
        return std::nullopt;
    }

    bool ParseEscape(std::string& text) {
        if (m_rest.empty()) return false;
        const char letter = m_rest.front();
        Skip(1);
        if (letter == 'u') return ParseCodePoint(text);

        if (const std::size_t index = ESCAPE_LETTERS.find(letter); index != std::string_view::npos) {
            text += ESCAPED_CHARACTERS[index];
        } else {
            // An unknown escape is dropped, with every byte of its character.
            while (!m_rest.empty() && (m_rest.front() & 0xC0) == 0x80) Skip(1);
        }
        return true;
    }

    // Code points above U+FFFF come as two units: D83D and DE00 give 0x10000 + (0x3D << 10) +
    // 0x200 = 0x1F600. Half a pair fails the whole text.
    bool ParseCodePoint(std::string& text) {
        const auto first = ParseCodeUnit();
        if (!first || IsLowSurrogate(*first)) return false;
        if (!IsHighSurrogate(*first)) {
            AppendUtf8(text, *first);
            return true;
        }
        Skip(std::string_view("\\u").size());
        const auto second = ParseCodeUnit();
        if (!second || !IsLowSurrogate(*second)) return false;
        AppendUtf8(text, JoinSurrogates(*first, *second));
        return true;
    }

    std::optional<char32_t> ParseCodeUnit() {
        // Checked first, because the end pointer below would otherwise lie beyond the text.
        if (m_rest.size() < HEX_DIGITS_PER_UNIT) return std::nullopt;
        std::uint16_t unit = 0;
        const char* end = m_rest.data() + HEX_DIGITS_PER_UNIT;
        // from_chars stops at the first character that is no hex digit, so "12G4" ends early and
        // is refused. Four digits always fit 16 bits.
        if (std::from_chars(m_rest.data(), end, unit, 16).ptr != end) return std::nullopt;
        Skip(HEX_DIGITS_PER_UNIT);
        return unit;
    }

    /// What is left starts with a number token.
    std::size_t GetLastIndexOfNumber() const {
        // The number token guarantees at least one matching character, so the subtraction cannot
        // wrap. The run may still be malformed, such as "1-2"; Convert refuses that.
        return std::min(m_rest.find_first_not_of("0123456789+-.eE"), m_rest.size()) - 1;
    }

    Value ParseNumber() {
        EatWhitespace();
        const std::string_view text = m_rest.substr(0, GetLastIndexOfNumber() + 1);
        Skip(text.size());
        // The spelling picks the type: "7.0" is a float, "7" a 32-bit integer and "3000000000" a
        // 64-bit one.
        if (text.find('.') != std::string_view::npos) return ToFloat(text);

        constexpr std::int64_t LIMIT = std::numeric_limits<std::int32_t>::max();
        const auto integer = Convert<std::int64_t>(text);
        // Length counts too: "000000000007" has 12 characters and stays 64-bit. So does
        // -2147483648, as the lower bound is -2147483647.
        if (text.size() > LONGEST_INT32_TEXT || integer > LIMIT || integer < -LIMIT) return integer;
        return static_cast<std::int32_t>(integer);
    }

    /// Through a double, so that a number too small for a float is 0 rather than a failure.
    float ToFloat(std::string_view text) {
        // The largest float, written with 15 digits, lies a little above itself.
        constexpr double OVERFLOW_THRESHOLD = 0x1.ffffffp127;
        // The threshold is halfway between the largest float and 2^128. Anything below it rounds
        // to a finite float, while the halfway value itself would round to infinity, hence the
        // strict comparisons.
        const auto number = Convert<double>(text);
        if (number > -OVERFLOW_THRESHOLD && number < OVERFLOW_THRESHOLD) return static_cast<float>(number);
        Fail();
        return 0;
    }

    template <class Number>
    Number Convert(std::string_view text) {
        Number number{};
        const char* end = text.data() + text.size();
        const auto result = std::from_chars(text.data(), end, number);
        // Both tests are needed: the first catches a number out of range, the second one followed
        // by leftover characters.
        if (result.ec == std::errc() && result.ptr == end) return number;
        Fail();
        return 0;
    }

    std::string_view m_rest;
    /// When set, of a name that an object has twice the first value stands, and the name is listed here.
    std::vector<std::string>* m_repeated = nullptr;
    std::size_t m_valuesLeft = JsonSerializer::MAX_VALUES;
    bool m_failed = false;
};

}  // namespace

Value JsonSerializer::JsonDecode(std::string_view json, bool& success) {
    JsonReader reader(json);
    Value value = reader.ParseValue(0);
    // Must be asked after ParseValue, which sets the flag. Text left over after the value does not
    // count as a failure.
    success = reader.Succeeded();
    return value;
}

Value JsonSerializer::JsonDecode(std::string_view json, std::vector<std::string>& repeated) {
    JsonReader reader(json);
    reader.ListRepeatsIn(repeated);
    return reader.ParseValue(0);
}

Value JsonSerializer::JsonDecode(std::string_view json) {
    // The caller cannot tell a failure from a text that says null.
    return JsonReader(json).ParseValue(0);
}

Value JsonSerializer::JsonDecode(std::span<const std::byte> bytes) {
    // Tested before the copy is built, so an oversized input costs no memory.
    if (bytes.size() > MAX_TEXT_BYTES) return {};
    std::string json;
    for (const std::byte byte : bytes) json += byte < std::byte{0x80} ? static_cast<char>(byte) : '?';
    return JsonDecode(std::string_view(json));
}

}  // namespace VNCore::Utils
