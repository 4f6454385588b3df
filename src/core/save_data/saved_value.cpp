/*
 * Decides whether a saved value is one that its declaration allows, and turns it into the form its
 * kind is written in. DeclarationOf picks the declaration for an entry's name; Check converts the
 * value through the FromSaved overloads and applies the bounds. Lists go through CheckList, which
 * calls Check again for their elements.
 */
#include "core/save_data/saved_value.h"

#include <fmt/format.h>

#include "core/save_data/saved_collections.h"
#include "core/utils/json_serializer.h"

namespace VNCore::SaveData {
namespace {

using Kind = SavedValue::Kind;

// Reading and mending share this member name; under another one, lists already saved would fail as
// unreadable.
constexpr const char* HOLDER_LIST = "savedList";

Checked Failed(std::string why) {
    return {std::nullopt, std::move(why)};
}

// Both bounds are allowed: a Count takes 16777216, which is 1 << 24, and fails 16777217.
Checked Within(const SavedValue& declared, double number, Value canonical) {
    if (number < declared.least || number > declared.most) {
        return Failed(fmt::format("{} is past what the game writes", number));
    }
    return {std::move(canonical), {}};
}

Checked CheckList(const SavedValue& declared, const Value& saved) {
    const auto* text = saved.As<std::string>();
    if (!text) return Failed(saved.IsNull() ? "a null, not a list" : "no list");
    if (text->empty()) return Failed("an empty text, not a list");
    std::vector<std::string> repeated;
    const Value holder = Utils::JsonSerializer::JsonDecode(*text, repeated);
    const Table* table = holder.As<Table>();
    const List* list = table ? table->Get(HOLDER_LIST).As<List>() : nullptr;
    if (!list || !repeated.empty()) return Failed("no list that can be read");
    // The declared bounds are not passed on, so elements are checked by kind alone.
    const SavedValue element{"", declared.element};
    List kept;
    std::size_t dropped = 0;
    for (const Value& each : *list) {
        if (auto checked = Check(element, each); checked.Passed()) {
            kept.push_back(std::move(*checked.value));
        } else {
            ++dropped;
        }
    }
    // A list that loses nothing keeps its text, even where an element such as "8" has another
    // canonical form. Only a mended list is written anew: of [1, "x", 3] as INT, [1, 3] is left
    // and `why` says 1 of 3, so Passed() is false although there is a value.
    if (dropped == 0) return {saved, {}};
    auto mended = Utils::JsonSerializer::JsonEncode(Table{{HOLDER_LIST, std::move(kept)}});
    if (!mended) return Failed("no list that can be written again");
    return {Value(std::move(*mended)), fmt::format("{} of its {} elements are of another kind", dropped, list->size())};
}

}  // namespace

Checked Check(const SavedValue& declared, const Value& saved) {
    switch (declared.kind) {
        case Kind::ANY:
            return {saved, {}};
        case Kind::INT: {
            int number = 0;
            if (!FromSaved(saved, number)) return Failed("no whole number");
            return Within(declared, number, number);
        }
        case Kind::BOOL: {
            bool flag = false;
            int number = 0;
            // Takes true, false and the integers 0 and 1; the real 1.0 and the text "1" get
            // through as an int below.
            if (FromSaved(saved, flag)) return {Value(flag ? 1 : 0), {}};
            if (!FromSaved(saved, number) || (number != 0 && number != 1)) return Failed("neither 0 nor 1");
            return {Value(number), {}};
        }
        case Kind::LONG: {
            std::int64_t number = 0;
            if (!FromSaved(saved, number)) return Failed("no whole number");
            // Only the comparison goes through double, which rounds beyond 2^53; the text is made
            // from the integer and keeps every digit.
            return Within(declared, static_cast<double>(number), ToSaved(number));
        }
        case Kind::FLOAT: {
            float number = 0;
            if (!FromSaved(saved, number)) return Failed("no number");
            return Within(declared, number, number);
        }
        case Kind::TEXT:
            if (saved.Is<std::string>()) return {saved, {}};
            return Failed(saved.IsNull() ? "a null, not a text" : "no text");
        case Kind::OPTIONAL_TEXT:
            if (saved.Is<std::string>() || saved.IsNull()) return {saved, {}};
            return Failed("no text");
        case Kind::LIST:
            return CheckList(declared, saved);
        case Kind::RECORD: {
            if (saved.IsNull()) return {saved, {}};
            const auto* text = saved.As<std::string>();
            if (!text) return Failed("no record");
            if (!Utils::JsonSerializer::JsonDecode(*text).Is<Table>()) return Failed("no record that can be read");
            return {saved, {}};
        }
    }
    return Failed("of no kind declared");
}

// For the entry "levelBest3" the key "levelBest" wins over "level", in whichever order they are
// declared; of two equal keys the first stands. The result points into `declared`, so it must not
// outlive it.
const SavedValue* DeclarationOf(const std::vector<SavedValue>& declared, std::string_view entry) {
    const SavedValue* found = nullptr;
    for (const SavedValue& each : declared) {
        const std::string_view key = each.key;
        if (entry.starts_with(key) && (!found || key.size() > std::string_view(found->key).size())) found = &each;
    }
    return found;
}

}  // namespace VNCore::SaveData
