/*
 * Turns a language file's JSON into nested tables of texts and a flat map of text arrays.
 * ParseJsonData checks the header fields, then ParseRecursive walks the "text" object and fills
 * both. GetString later follows a dotted key down the tables, while arrays are found by their
 * whole key. Expect reports a missing or mistyped value by throwing, and ParseJsonData catches and
 * logs it.
 */
#include "core/localisation/localised_language.h"

#include <stdexcept>

#include "core/utils/encoding.h"
#include "core/utils/json_serializer.h"
#include "engine/base/strings.h"
#include "platform/log.h"

namespace VNLocalisation::Localisation {

using namespace VNCore;

namespace {

template <class T>
const T& Expect(const Value& value, const std::string& name) {
    // `As` gives null for another type, so one test covers both a missing value and a wrong one.
    const T* content = value.As<T>();
    if (!content) throw std::invalid_argument(name + " is missing or of the wrong kind");
    return *content;
}

}  // namespace

void LocalisedLanguage::ParseJsonData(std::string_view json) {
    const Value decoded = Utils::JsonSerializer::JsonDecode(Utils::WithoutByteOrderMark(json));
    try {
        const auto& file = Expect<Table>(decoded, "the outermost object");
        // The header is checked before the locale is stored. A file without "text" or "version"
        // therefore leaves the id empty, and LocalisationManager rejects it; a fault deeper in the
        // texts leaves the id set and the earlier texts usable.
        const auto& text = Expect<Table>(file.Get("text"), "text");
        m_version = Expect<std::int32_t>(file.Get("version"), "version");
        m_id = Expect<std::string>(file.Get("locale"), "locale");
        ParseRecursive(text, m_strings, "");
    } catch (const std::invalid_argument& error) {
        platform::Log::Error("The text file is not in JSON format, {}", error.what());
    }
}

void LocalisedLanguage::ParseRecursive(const Table& source, Table& target, const std::string& prefix) {
    for (const auto& [name, value] : source) {
        const std::string key = prefix + name;
        if (const auto* group = value.As<Table>()) {
            // A group "Menu" holding "Play" becomes a table "Menu" in the target, and its member
            // is parsed with the prefix "Menu.", giving the key "Menu.Play".
            ParseRecursive(*group, *target.Set(name, Table()).As<Table>(), key + ".");
        } else if (const auto* items = value.As<List>()) {
            std::vector<std::string> texts;
            // The texts are gathered first, so an item that is not a string stops the parsing
            // before any of its array is stored.
            for (const Value& item : *items) texts.push_back(Expect<std::string>(item, "an item of " + key));
            m_arrays[key] = std::move(texts);
        } else {
            target.Set(name, Expect<std::string>(value, key));
        }
    }
}

std::optional<std::string> LocalisedLanguage::GetString(std::string_view key) const {
    const Table* group = &m_strings;
    const std::string* text = nullptr;
    for (const std::string_view part : engine::Split(key, '.')) {
        // The key goes on below something that is not a group, such as "Menu.Play.More" where
        // "Menu.Play" is a text.
        if (!group) return std::nullopt;
        const Value& member = group->Get(part);
        group = member.As<Table>();
        text = member.As<std::string>();
    }
    // Null here when the key ends at a group or at nothing.
    if (!text) return std::nullopt;
    return *text;
}

}  // namespace VNLocalisation::Localisation
