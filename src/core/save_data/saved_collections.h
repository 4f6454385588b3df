#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/utils/value.h"

// Turns lists and dictionaries into the plain values that the store keeps. To save elements of another type, declare
// ToSaved and FromSaved for it in its own namespace.
namespace VNCore::SaveData {

/// The stored form of a dictionary: two lists of equal length.
struct TemplateDictionary {
    List key;
    List value;
};

Value ToSaved(bool element);
Value ToSaved(int element);
Value ToSaved(std::int64_t element);
Value ToSaved(float element);
Value ToSaved(const std::string& element);

/// False for a value that does not hold what the type does. Numbers are read by their meaning: an integer from a real
/// without a fraction or from a text that spells it, a float from any number or numeric text, a bool from 0 or 1.
bool FromSaved(const Value& saved, bool& element);
bool FromSaved(const Value& saved, int& element);
bool FromSaved(const Value& saved, std::int64_t& element);
bool FromSaved(const Value& saved, float& element);
bool FromSaved(const Value& saved, std::string& element);

template <class T>
List PackList(const std::vector<T>& list) {
    List saved;
    for (const T& element : list) saved.push_back(ToSaved(element));
    return saved;
}

/// Without the elements that do not hold a T: one damaged element costs itself alone.
template <class T>
std::vector<T> UnpackList(const List& saved) {
    std::vector<T> list;
    for (const Value& value : saved) {
        T element{};
        if (FromSaved(value, element)) list.push_back(std::move(element));
    }
    return list;
}

template <class Key, class T>
TemplateDictionary PackDictionary(const std::map<Key, T>& dictionary) {
    TemplateDictionary saved;
    for (const auto& [key, value] : dictionary) {
        saved.key.push_back(ToSaved(key));
        saved.value.push_back(ToSaved(value));
    }
    return saved;
}

/// Without the pairs of which either half is damaged, or has no other half.
template <class Key, class T>
std::map<Key, T> UnpackDictionary(const TemplateDictionary& saved) {
    std::map<Key, T> dictionary;
    for (std::size_t i = 0; i < saved.key.size() && i < saved.value.size(); ++i) {
        Key key{};
        T value{};
        if (FromSaved(saved.key[i], key) && FromSaved(saved.value[i], value)) dictionary[std::move(key)] = value;
    }
    return dictionary;
}

}  // namespace VNCore::SaveData
