/*
 * Writes a tree of values as JSON by appending to one string, depth first. SerializeValue picks
 * the step for each kind, and the container steps call it again one level deeper. A false result
 * passes straight up through every level, and JsonEncode then gives up the half-written text. The
 * output is plain ASCII whatever the strings hold.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "core/utils/encoding.h"
#include "core/utils/json_serializer.h"
#include "engine/base/strings.h"

namespace VNCore::Utils {
namespace {

// Paired by index with ESCAPE_LETTERS, so both must change together. The slash is absent because
// it is written as it stands.
constexpr std::u16string_view ESCAPED_CHARACTERS = u"\"\\\b\f\n\r\t";
constexpr std::string_view ESCAPE_LETTERS = "\"\\bfnrt";
constexpr std::size_t INDENT = 3;

/// Alphabetical as in a dictionary: case counts only between keys that are otherwise equal, lower case first.
bool ComesBefore(const Table::Entry* a, const Table::Entry* b) {
    const int order = engine::ToLower(a->key).compare(engine::ToLower(b->key));
    // Lower case letters have the higher codes, so the reversed comparison puts "apple" before
    // "Apple".
    return order != 0 ? order < 0 : a->key > b->key;
}

/// Appends a tree to one text. Each step returns false when it meets what cannot be written.
class JsonWriter {
public:
    JsonWriter() { m_text.reserve(JsonSerializer::BUILDER_CAPACITY); }

    std::string TakeText() { return std::move(m_text); }

    bool SerializeValue(const Value& value, bool isPretty, int depth) {
        // The same limit as in reading, so nesting that is written can be read back. At depth 128
        // a container fails, but a plain value is still written.
        const bool mayNest = depth < JsonSerializer::MAX_DEPTH;
        if (const auto* table = value.As<Table>()) {
            return mayNest && (isPretty ? SerializePrettyObject(*table, depth) : SerializeObject(*table, depth));
        }
        if (const auto* list = value.As<List>()) return mayNest && SerializeArray(*list, depth);
        if (IsNumeric(value)) return SerializeNumber(*value.AsNumber());

        if (const auto* text = value.As<std::string>()) {
            SerializeString(*text);
        } else if (const auto* flag = value.As<bool>()) {
            m_text += *flag ? "true" : "false";
        } else {
            m_text += "null";
        }
        return true;
    }

private:
    static bool IsNumeric(const Value& value) { return value.AsNumber().has_value(); }

    bool SerializeObject(const Table& table, int depth) {
        m_text += '{';
        const char* separator = "";
        for (const auto& [key, value] : table) {
            // exchange returns the old separator, empty for the first entry, and leaves the comma
            // for the later ones. No comma follows the last entry.
            m_text += std::exchange(separator, ", ");
            SerializeString(key);
            m_text += ':';
            if (!SerializeValue(value, false, depth + 1)) return false;
        }
        m_text += '}';
        return true;
    }

    bool SerializePrettyObject(const Table& table, int depth) {
        // Sorting pointers leaves the table in its own order and copies no values.
        std::vector<const Table::Entry*> entries;
        for (const Table::Entry& entry : table) entries.push_back(&entry);
        std::sort(entries.begin(), entries.end(), ComesBefore);

        // At depth 1 the margin is 3: entries are indented by 6 and the closing brace by 3. The
        // opening brace stays on the line of its key.
        const std::size_t margin = INDENT * static_cast<std::size_t>(depth);
        m_text += "{\n";
        const char* separator = "";
        for (const Table::Entry* entry : entries) {
            m_text.append(std::exchange(separator, ",\n")).append(margin + INDENT, ' ');
            SerializeString(entry->key);
            m_text += ": ";
            if (!SerializeValue(entry->value, true, depth + 1)) return false;
        }
        m_text.append("\n").append(margin, ' ').append("}");
        return true;
    }

    bool SerializeArray(const List& list, int depth) {
        m_text += '[';
        const char* separator = "";
        for (const Value& element : list) {
            m_text += std::exchange(separator, ", ");
            // Elements are written compactly even in pretty output, so an object inside an array
            // stays on one line and unsorted.
            if (!SerializeValue(element, false, depth + 1)) return false;
        }
        m_text += ']';
        return true;
    }

    bool SerializeNumber(double number) {
        if (!std::isfinite(number)) return false;
        // Adding zero drops the sign of a negative zero.
        m_text += fmt::format("{:.15G}", number + 0.0);
        return true;
    }

    void SerializeString(std::string_view text) {
        m_text += '"';
        for (const char16_t unit : ToUtf16(text)) {
            if (const std::size_t index = ESCAPED_CHARACTERS.find(unit); index != std::u16string_view::npos) {
                m_text.append({'\\', ESCAPE_LETTERS[index]});
            } else if (unit >= u' ' && unit <= u'~') {
                m_text += static_cast<char>(unit);
            } else {
                m_text += fmt::format("\\u{:04x}", static_cast<unsigned>(unit));
            }
        }
        m_text += '"';
    }

    std::string m_text;
};

}  // namespace

std::optional<std::string> JsonSerializer::JsonEncode(const Value& json, bool isPretty) {
    JsonWriter writer;
    if (!writer.SerializeValue(json, isPretty, 0)) return std::nullopt;
    return writer.TakeText();
}

}  // namespace VNCore::Utils
