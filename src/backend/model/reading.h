#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/utils/value.h"

// Reading tables that come from outside: a value of the wrong kind reads as absent.
namespace VNServer {

/// The entry, or an empty T.
template <class T>
const T& EntryOf(const VNCore::Table& table, std::string_view key) {
    static const T EMPTY{};
    const T* entry = table.Get(key).As<T>();
    return entry ? *entry : EMPTY;
}

/// The texts of a list.
inline std::vector<std::string> TextsOf(const VNCore::List& list) {
    std::vector<std::string> texts;
    texts.reserve(list.size());
    for (const VNCore::Value& item : list) {
        if (const auto* text = item.As<std::string>()) texts.push_back(*text);
    }
    return texts;
}

}  // namespace VNServer
