#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/utils/value.h"

namespace VNCore::SaveData {

/// One saved value as its owner declares it: its key, its kind and the bounds of what the game could have written.
/// A key that takes a sub-key declares every entry whose name begins with it. The store checks every entry of both
/// generations against its declaration when it loads; an entry that holds no such value reads as absent, so that its
/// reader's default stands, unless the generation before holds one that passes.
struct SavedValue {
    enum class Kind {
        /// Not checked: an entry of a kind the owner does not say.
        ANY,
        /// A 32-bit whole number within the bounds; "8", " 8", 8 and 8.0 are all 8.
        INT,
        /// 0 or 1, as SetBool writes it; true and false too.
        BOOL,
        /// A 64-bit whole number within the bounds, kept as its decimal text.
        LONG,
        /// A finite number within the bounds.
        FLOAT,
        /// A text, never null.
        TEXT,
        /// A text or null.
        OPTIONAL_TEXT,
        /// The holder text of a list, whose elements are of `element`.
        LIST,
        /// The JSON text of an object, or null.
        RECORD
    };

    /// A case a minute, every waking hour, for fifty years.
    static constexpr std::int64_t MOST_COUNTED = 1 << 24;
    static constexpr double LOWEST = std::numeric_limits<double>::lowest();
    static constexpr double HIGHEST = std::numeric_limits<double>::max();

    const char* key = "";
    Kind kind = Kind::ANY;
    double least = LOWEST;
    double most = HIGHEST;
    Kind element = Kind::ANY;

    /// A key whose values are not checked.
    constexpr SavedValue(const char* anyKey) : key(anyKey) {}
    constexpr SavedValue(const char* key, Kind kind, double least = LOWEST, double most = HIGHEST,
                         Kind element = Kind::ANY)
        : key(key), kind(kind), least(least), most(most), element(element) {}

    static constexpr SavedValue Int(const char* key, double least = std::numeric_limits<std::int32_t>::min(),
                                    double most = std::numeric_limits<std::int32_t>::max()) {
        return {key, Kind::INT, least, most};
    }
    /// Counts up from 0, such as a level.
    static constexpr SavedValue Count(const char* key) { return Int(key, 0, MOST_COUNTED); }
    static constexpr SavedValue Bool(const char* key) { return {key, Kind::BOOL, 0, 1}; }
    static constexpr SavedValue Long(const char* key, double least = LOWEST, double most = HIGHEST) {
        return {key, Kind::LONG, least, most};
    }
    static constexpr SavedValue Float(const char* key, double least = LOWEST, double most = HIGHEST) {
        return {key, Kind::FLOAT, least, most};
    }
    static constexpr SavedValue Text(const char* key) { return {key, Kind::TEXT}; }
    static constexpr SavedValue OptionalText(const char* key) { return {key, Kind::OPTIONAL_TEXT}; }
    static constexpr SavedValue Record(const char* key) { return {key, Kind::RECORD}; }
    static constexpr SavedValue ListOf(const char* key, Kind element) {
        return {key, Kind::LIST, LOWEST, HIGHEST, element};
    }
};

/// What an entry's check found.
struct Checked {
    /// The value in the form its kind is written in; nothing when it fails its declaration.
    std::optional<Value> value;
    /// Why it failed, or which elements of a list were dropped; empty when it passed.
    std::string why;
    bool Passed() const { return value && why.empty(); }
};

/// Checks `saved` against its declaration. A list loses only the elements that fail: it comes back without them, and
/// with `why` saying so.
Checked Check(const SavedValue& declared, const Value& saved);

/// The declaration of `entry`, named by its key and sub-key: the longest declared key that begins it, or null.
const SavedValue* DeclarationOf(const std::vector<SavedValue>& declared, std::string_view entry);

}  // namespace VNCore::SaveData
