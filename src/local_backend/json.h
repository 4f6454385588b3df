#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace local_backend {

using Json = nlohmann::ordered_json;

/// The object that `text` holds; an empty one when it holds anything else, nests too deeply or holds too many values.
/// Comments are allowed.
Json ParseObject(std::string_view text);
/// The same, with nothing in place of that empty object. With `repeated`, it also gets the top-level keys under which
/// a key stands twice in one object, the top-level key itself included; the later value is then the one read.
std::optional<Json> TryParseObject(std::string_view text, std::set<std::string>* repeated = nullptr);
std::string ToText(const Json& value);

/// The member, or null when `object` is no object or lacks it.
const Json& MemberOf(const Json& object, const std::string& key);
/// The member if it is a text, else "".
std::string TextOf(const Json& object, const std::string& key);
/// The member if it is an integer, else 0.
std::int64_t IntegerOf(const Json& object, const std::string& key);

/// The object in one of the application's data files, such as "Configs/LevelCatalogue". Throws without one.
Json ReadDataFile(std::string_view path);

}  // namespace local_backend
