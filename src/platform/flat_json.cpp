/*
 * Reads one JSON object whose values are texts or numbers, and saves what it can from a damaged
 * one: good entries go to `entries`, and the raw bytes of the others to `damage` with the reason.
 * A single position moves forward through the text. ReadInto loops over ReadEntry, which takes a
 * name, a colon, a value and the comma after it. The Outcome it returns tells whether the position
 * already stands after the entry or whether ReadInto must look for a line to go on from.
 */
#include "platform/flat_json.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace platform {
namespace {

constexpr const char* ENDS_EARLY = "the file ends early";
constexpr const char* NOT_JSON = "it is not JSON";
constexpr const char* WRONG_KIND = "its value is neither a text nor a number";
constexpr const char* NOT_UTF8 = "it is not UTF-8";
constexpr const char* REPEATED = "its name is there more than once";

// Just the four blanks that JSON allows; std::isspace would also take a vertical tab and a form
// feed.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

/// How an entry ended. The first three leave the reader right after the entry; the others do not.
enum class Outcome { READ, WRONG_KIND, NOT_UTF8, ENDS_EARLY, NOT_JSON };

/// The length of the UTF-8 sequence that starts `text`, or 0 when it is not one.
std::size_t Utf8Length(std::string_view text) {
    // char may be signed, and then a byte such as 0xC3 would compare as negative. `text` must not
    // be empty.
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    // The range of the second byte, which some lead bytes narrow; all later bytes range from 0x80
    // to 0xBF.
    unsigned int low = 0x80;
    unsigned int high = 0xBF;
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // Below 0xA0 the three bytes would be an overlong form; after 0xED, above 0x9F, they would
        // be a surrogate.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // Below 0x90 it would be overlong; after 0xF4, above 0x8F, it would pass U+10FFFF.
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    if (byte(1) < low || byte(1) > high) return 0;
    for (std::size_t at = 2; at < length; ++at) {
        if (byte(at) < 0x80 || byte(at) > 0xBF) return 0;
    }
    return length;
}

// U+00E9 takes the second branch: 0xC0 | 3 and 0x80 | 0x29 give the bytes C3 A9. Surrogates are
// not checked here; ReadEscape sorts them out first.
void AppendUtf8(std::string& text, char32_t code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += static_cast<char>(0xE0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (code >> 18));
        text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
}

class Reader {
public:
    explicit Reader(std::string_view text) : m_text(text) {}

    FlatObject Read() {
        FlatObject object;
        ReadInto(object);
        // The loop in ReadInto stops at one more than the limit, so that a text of too many
        // entries differs from one that just reaches it.
        if (object.entries.size() + object.damage.size() > MAX_ENTRIES) return {};
        return object;
    }

private:
    /// Far more than any of the game's files holds; what a text of more holds is nothing to trust.
    static constexpr std::size_t MAX_ENTRIES = 100'000;

    void ReadInto(FlatObject& object) {
        SkipSpace();
        // `isObject` stays as it was and no damage is noted when the text is empty or starts with
        // anything else.
        if (AtEnd() || Peek() != '{') return;
        object.isObject = true;
        ++m_at;
        while (object.entries.size() + object.damage.size() <= MAX_ENTRIES) {
            SkipSpace();
            if (AtEnd()) return Damaged(object, "", m_at, ENDS_EARLY);
            // ReadEntry has taken the comma before, so one right before the brace passes.
            if (Peek() == '}') break;
            if (Peek() == ',') {
                // An entry that a damaged byte cut off from the one before.
                ++m_at;
                continue;
            }
            const std::size_t start = m_at;
            std::string key;
            FlatObject::Value value;
            const Outcome outcome = ReadEntry(key, value);
            // The first entry of a name wins: {"a":1,"a":2} keeps 1 and notes "a":2 as damage. A
            // name whose value was damaged is not in `m_names`, so a later whole entry may still
            // fill it.
            if (outcome == Outcome::READ && m_names.contains(key)) {
                object.damage.push_back({key, std::string(m_text.substr(start, m_at - start)), REPEATED, false, true});
                continue;
            }
            if (outcome == Outcome::READ) {
                m_names.insert(key);
                object.entries.emplace_back(std::move(key), std::move(value));
                continue;
            }
            if (outcome == Outcome::WRONG_KIND || outcome == Outcome::NOT_UTF8) {
                object.damage.push_back({key, std::string(m_text.substr(start, m_at - start)),
                                         outcome == Outcome::WRONG_KIND ? WRONG_KIND : NOT_UTF8, false});
                continue;
            }
            if (outcome == Outcome::ENDS_EARLY) return Damaged(object, key, start, ENDS_EARLY);
            // The search starts from the entry, not from where reading stopped, which may be lines
            // further. In "a": with "b": 2 on the next line, "b" is first taken for the value of
            // "a" until its colon shows otherwise; going back to that line still saves "b". The +
            // 1 makes sure that the position moves on.
            const std::size_t next = NextEntryLine(start + 1);
            object.damage.push_back({key, std::string(m_text.substr(start, next - start)), NOT_JSON, true});
            m_at = next;
        }
        ++m_at;
        SkipSpace();
        if (!AtEnd()) object.damage.push_back({"", std::string(m_text.substr(m_at)), "bytes follow the end", false});
    }

    bool AtEnd() const { return m_at >= m_text.size(); }
    char Peek() const { return m_text[m_at]; }

    void SkipSpace() {
        while (!AtEnd() && IsSpace(Peek())) ++m_at;
    }

    void Damaged(FlatObject& object, const std::string& key, std::size_t from, const char* why) {
        object.damage.push_back({key, std::string(m_text.substr(from)), why, true});
        m_at = m_text.size();
    }

    /// Where a line begins that holds the next entry or the end, as the store writes them: the rest of a damaged
    /// entry is skipped up to there.
    std::size_t NextEntryLine(std::size_t from) const {
        for (std::size_t line = m_text.find('\n', from); line != std::string_view::npos;
             line = m_text.find('\n', line + 1)) {
            std::size_t first = line + 1;
            while (first < m_text.size() && (m_text[first] == ' ' || m_text[first] == '\t')) ++first;
            if (first < m_text.size() && (m_text[first] == '"' || m_text[first] == '}')) return line + 1;
        }
        // Without line breaks all the rest goes with the entry: in {"a":x,"b":1} on one line, "b"
        // is lost too.
        return m_text.size();
    }

    Outcome ReadEntry(std::string& key, FlatObject::Value& value) {
        if (Peek() != '"') return Outcome::NOT_JSON;
        Outcome keyOutcome = ReadText(key);
        // The bad bytes were dropped from it, so what is left would be a wrong name.
        if (keyOutcome == Outcome::NOT_UTF8) key.clear();
        if (keyOutcome != Outcome::READ && keyOutcome != Outcome::NOT_UTF8) return keyOutcome;
        SkipSpace();
        if (AtEnd()) return Outcome::ENDS_EARLY;
        if (Peek() != ':') return Outcome::NOT_JSON;
        ++m_at;
        SkipSpace();
        if (AtEnd()) return Outcome::ENDS_EARLY;

        Outcome outcome;
        bool isNumber = false;
        if (Peek() == '"') {
            std::string text;
            outcome = ReadText(text);
            value = std::move(text);
        } else if (Peek() == '-' || (Peek() >= '0' && Peek() <= '9')) {
            isNumber = true;
            outcome = ReadNumber(value);
        } else {
            outcome = SkipValue();
        }
        if (outcome == Outcome::ENDS_EARLY || outcome == Outcome::NOT_JSON) return outcome;
        // A value is no use without its name, whatever its own outcome.
        if (keyOutcome == Outcome::NOT_UTF8) outcome = Outcome::NOT_UTF8;

        SkipSpace();
        // A number cut short still reads as one, so only what follows it shows that it is whole.
        if (AtEnd()) return isNumber ? Outcome::ENDS_EARLY : outcome;
        if (Peek() == ',') {
            ++m_at;
        } else if (Peek() != '}') {
            return Outcome::NOT_JSON;
        }
        return outcome;
    }

    Outcome ReadText(std::string& text) {
        ++m_at;
        bool isUtf8 = true;
        while (true) {
            if (AtEnd()) return Outcome::ENDS_EARLY;
            const char c = Peek();
            if (c == '"') {
                ++m_at;
                return isUtf8 ? Outcome::READ : Outcome::NOT_UTF8;
            }
            // A raw line break counts as well, so a text that lacks its closing quote cannot
            // swallow the next line.
            if (static_cast<unsigned char>(c) < 0x20) return Outcome::NOT_JSON;
            if (c == '\\') {
                const Outcome escape = ReadEscape(text);
                if (escape == Outcome::NOT_UTF8) {
                    isUtf8 = false;
                } else if (escape != Outcome::READ) {
                    return escape;
                }
                continue;
            }
            const std::size_t length = Utf8Length(m_text.substr(m_at));
            if (length == 0) {
                // Read on to the closing quote, so that only this entry is lost.
                isUtf8 = false;
                // One byte only, since the next may be the closing quote: in C3 22 the 22 still
                // ends the text.
                ++m_at;
                continue;
            }
            text.append(m_text.substr(m_at, length));
            m_at += length;
        }
    }

    // Takes just four hex digits, and moves on only when all are good; ReadEscape counts on that
    // to tell a cut-off escape from a wrong one. "12G4" stops at G and fails.
    std::optional<char32_t> ReadHex() {
        if (m_text.size() - m_at < 4) return std::nullopt;
        unsigned int code = 0;
        const char* first = m_text.data() + m_at;
        const auto [end, error] = std::from_chars(first, first + 4, code, 16);
        if (error != std::errc() || end != first + 4) return std::nullopt;
        m_at += 4;
        return static_cast<char32_t>(code);
    }

    Outcome ReadEscape(std::string& text) {
        ++m_at;
        if (AtEnd()) return Outcome::ENDS_EARLY;
        const char c = Peek();
        ++m_at;
        // Each escape letter and the character it stands for, at the same place.
        constexpr std::string_view ESCAPES = "\"\\/bfnrt";
        constexpr std::string_view MEANINGS = "\"\\/\b\f\n\r\t";
        if (const std::size_t escape = ESCAPES.find(c); escape != std::string_view::npos) {
            text += MEANINGS[escape];
            return Outcome::READ;
        }
        if (c != 'u') return Outcome::NOT_JSON;
        if (m_text.size() - m_at < 4) return Outcome::ENDS_EARLY;
        std::optional<char32_t> code = ReadHex();
        if (!code) return Outcome::NOT_JSON;
        if (*code >= 0xDC00 && *code <= 0xDFFF) return Outcome::NOT_UTF8;
        if (*code >= 0xD800 && *code <= 0xDBFF) {
            // When the text ends here, ReadText finds the end next and reports that instead.
            if (m_text.substr(m_at, 2) != "\\u") return Outcome::NOT_UTF8;
            m_at += 2;
            const std::optional<char32_t> low = ReadHex();
            if (!low) return m_text.size() - m_at < 4 ? Outcome::ENDS_EARLY : Outcome::NOT_JSON;
            if (*low < 0xDC00 || *low > 0xDFFF) return Outcome::NOT_UTF8;
            // D83D and DE00 give 0x10000 + 0xF400 + 0x200, which is U+1F600.
            code = 0x10000 + ((*code - 0xD800) << 10) + (*low - 0xDC00);
        }
        AppendUtf8(text, *code);
        return Outcome::READ;
    }

    Outcome ReadNumber(FlatObject::Value& value) {
        const std::size_t start = m_at;
        bool isReal = false;
        // Takes in any run of these characters; std::from_chars must then use it to the last, so
        // "1-2" fails at the minus.
        while (!AtEnd() && std::string_view("0123456789+-.eE").find(Peek()) != std::string_view::npos) {
            isReal = isReal || Peek() == '.' || Peek() == 'e' || Peek() == 'E';
            ++m_at;
        }
        const std::string_view digits = m_text.substr(start, m_at - start);
        const char* first = digits.data();
        const char* last = first + digits.size();
        if (!isReal) {
            std::int64_t number = 0;
            const auto [end, error] = std::from_chars(first, last, number);
            if (end != last) return Outcome::NOT_JSON;
            // from_chars leaves `number` untouched when it does not fit, so the nearest limit is
            // put in.
            if (error == std::errc::result_out_of_range) {
                number = digits.starts_with('-') ? std::numeric_limits<std::int64_t>::min()
                                                 : std::numeric_limits<std::int64_t>::max();
            } else if (error != std::errc()) {
                return Outcome::NOT_JSON;
            }
            // Kept within int: where that has 32 bits, 3000000000 becomes 2147483647.
            value = std::clamp<std::int64_t>(number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
            return Outcome::READ;
        }
        double number = 0;
        const auto [end, error] = std::from_chars(first, last, number);
        if (end != last) return Outcome::NOT_JSON;
        if (error == std::errc::result_out_of_range) {
            // The error does not tell too large from too small, so the sign of the exponent
            // decides: 1e999 becomes the largest double, -1e999 its negative and 1e-999 zero.
            const std::size_t exponent = digits.find_first_of("eE");
            const bool isTiny = exponent != std::string_view::npos && digits.substr(exponent + 1).starts_with('-');
            const double huge = std::numeric_limits<double>::max();
            number = isTiny ? 0.0 : digits.starts_with('-') ? -huge : huge;
        } else if (error != std::errc()) {
            return Outcome::NOT_JSON;
        }
        value = number;
        return Outcome::READ;
    }

    /// Any other JSON value, read only far enough to find where it ends.
    Outcome SkipValue() {
        for (const std::string_view word : {"true", "false", "null"}) {
            if (m_text.substr(m_at).starts_with(word)) {
                m_at += word.size();
                return Outcome::WRONG_KIND;
            }
            if (word.starts_with(m_text.substr(m_at))) return Outcome::ENDS_EARLY;
        }
        if (Peek() != '{' && Peek() != '[') return Outcome::NOT_JSON;
        // Braces and brackets share one count, so [{"a":1}] goes 1, 2, 1, 0 and ends at the last.
        std::size_t depth = 0;
        std::string ignored;
        while (!AtEnd()) {
            const char c = Peek();
            if (c == '"') {
                // Read as a text, so that a bracket between quotes is not counted.
                const Outcome text = ReadText(ignored);
                ignored.clear();
                if (text == Outcome::ENDS_EARLY || text == Outcome::NOT_JSON) return text;
                continue;
            }
            ++m_at;
            if (c == '{' || c == '[') ++depth;
            if ((c == '}' || c == ']') && --depth == 0) return Outcome::WRONG_KIND;
        }
        return Outcome::ENDS_EARLY;
    }

    // Not owned: it must outlive the Reader. What goes into the result is copied out of it.
    std::string_view m_text;
    std::size_t m_at = 0;
    /// The names of the entries read so far.
    std::unordered_set<std::string> m_names;
};

}  // namespace

FlatObject ReadFlatObject(std::string_view text) {
    return Reader(text).Read();
}

}  // namespace platform
