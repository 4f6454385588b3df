/*
 * Wraps the JSON library so that malformed or unexpected input gives empty values. TryParseObject
 * parses within limits, and ParseObject and ReadDataFile build on it; TextOf and IntegerOf read
 * through MemberOf. ReadDataFile is the strict one and throws.
 */
#include "local_backend/json.h"

#include <stdexcept>
#include <vector>

#include "engine/assets/resources.h"

namespace local_backend {

std::optional<Json> TryParseObject(std::string_view text, std::set<std::string>* repeated) {
    constexpr int MAX_DEPTH = 64;
    // As many as the game's own reader takes, so that a planted file or body cannot take the memory.
    constexpr std::size_t MAX_VALUES = 250'000;
    // Returning false from the callback only discards a value while parsing goes on, so this flag
    // is what rejects the whole text.
    bool isTooLarge = false;
    std::size_t values = 0;
    // The keys met so far in each object or list that is open, and the top-level key that holds them.
    std::vector<std::set<std::string>> keysOfOpen;
    std::string topLevelKey;
    const auto keepSmall = [&](int depth, Json::parse_event_t event, Json& parsed) {
        using Event = Json::parse_event_t;
        const bool isValue = event == Event::value || event == Event::object_start || event == Event::array_start;
        if (isValue) ++values;
        isTooLarge = isTooLarge || depth > MAX_DEPTH || values > MAX_VALUES;
        if (repeated && !isTooLarge) {
            // Lists get a set too, though it stays empty, so that each end event pops the set of
            // its own start.
            if (event == Event::object_start || event == Event::array_start) keysOfOpen.emplace_back();
            if ((event == Event::object_end || event == Event::array_end) && !keysOfOpen.empty()) keysOfOpen.pop_back();
            if (event == Event::key && parsed.is_string() && !keysOfOpen.empty()) {
                const auto& key = parsed.get_ref<const std::string&>();
                // The outer object opens at depth 0, so its own keys arrive at depth 1. In {"a":
                // {"x": 1, "x": 2}} the second "x" fails to insert and "a" is reported.
                if (depth == 1) topLevelKey = key;
                if (!keysOfOpen.back().insert(key).second) repeated->insert(topLevelKey);
            }
        }
        return !isTooLarge;
    };
    // With exceptions off, malformed text gives a discarded value, which is no object and so fails
    // the next test.
    Json parsed = Json::parse(text, keepSmall, false, true);
    if (!parsed.is_object() || isTooLarge) return std::nullopt;
    return parsed;
}

Json ParseObject(std::string_view text) {
    return TryParseObject(text).value_or(Json::object());
}

std::string ToText(const Json& value) {
    // Bytes that are not valid UTF-8 become replacement characters; by default the library would
    // throw on them.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Json& MemberOf(const Json& object, const std::string& key) {
    // Static, so that the returned reference stays valid. A found member lives inside `object` and
    // must not outlive it.
    static const Json ABSENT;
    const auto member = object.find(key);
    return member == object.end() ? ABSENT : *member;
}

std::string TextOf(const Json& object, const std::string& key) {
    const Json& member = MemberOf(object, key);
    return member.is_string() ? member.get<std::string>() : "";
}

std::int64_t IntegerOf(const Json& object, const std::string& key) {
    const Json& member = MemberOf(object, key);
    return member.is_number_integer() ? member.get<std::int64_t>() : 0;
}

Json ReadDataFile(std::string_view path) {
    const auto file = engine::Resources::ReadFile(path);
    Json data = ParseObject(file ? file->bytes : "");
    // A missing file, malformed text and a plain {} all arrive here as an empty object.
    if (data.empty()) throw std::runtime_error(std::string(path) + " is missing or holds no JSON object");
    return data;
}

}  // namespace local_backend
