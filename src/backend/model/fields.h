#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/utils/value.h"

namespace VNServer::Requests {
class ServerObjectBase;
}

/// How each kind of record field is filled from a decoded value and turned back into one.
namespace VNServer::Fields {

enum class FillMode {
    /// Null entries and empty lists leave a field as it is.
    MERGE,
    /// An empty list empties its array.
    INIT_EMPTY_ARRAYS,
    /// Reads Form::SNAPSHOT back: null clears a field too.
    RESTORE,
};

enum class Form {
    ALL_KEYS,
    UPLOADABLE_KEYS,
    /// All keys, and an absent record stays distinct from an empty one.
    SNAPSHOT,
};

// Each Fill says whether it took the value. One that does not leaves the field as it was.
bool Fill(bool& field, const VNCore::Value& value, FillMode mode);
bool Fill(std::int32_t& field, const VNCore::Value& value, FillMode mode);
bool Fill(std::int64_t& field, const VNCore::Value& value, FillMode mode);
bool Fill(float& field, const VNCore::Value& value, FillMode mode);
bool Fill(std::string& field, const VNCore::Value& value, FillMode mode);
bool Fill(VNCore::Table& field, const VNCore::Value& value, FillMode mode);
bool Fill(Requests::ServerObjectBase& field, const VNCore::Value& value, FillMode mode);
template <class T>
bool Fill(std::optional<T>& field, const VNCore::Value& value, FillMode mode);
template <class T>
bool Fill(std::shared_ptr<T>& field, const VNCore::Value& value, FillMode mode);
template <class T>
bool Fill(std::vector<T>& field, const VNCore::Value& value, FillMode mode);
template <class T>
bool Fill(std::map<std::string, T>& field, const VNCore::Value& value, FillMode mode);

VNCore::Value GenerateRecord(const Requests::ServerObjectBase& record, Form form);

template <class T>
constexpr bool IS_RECORD = std::is_base_of_v<Requests::ServerObjectBase, T>;
template <class T>
constexpr bool IS_RECORD<std::shared_ptr<T>> = IS_RECORD<T>;
template <class T>
constexpr bool IS_RECORD<std::optional<T>> = IS_RECORD<T>;

template <class T>
VNCore::Value Generate(const T& field, Form form);

template <class T>
VNCore::Table PopulateDict(const std::map<std::string, T>& field, Form form) {
    VNCore::Table table;
    for (const auto& [key, entry] : field) table.Set(key, Generate(entry, form));
    return table;
}

template <class T>
VNCore::Value Generate(const T& field, Form form) {
    if constexpr (requires { *field; }) {
        if (field) return Generate(*field, form);
        if (IS_RECORD<T> && form != Form::SNAPSHOT) return VNCore::Table();
        return nullptr;
    } else if constexpr (IS_RECORD<T>) {
        return GenerateRecord(field, form);
    } else if constexpr (std::is_constructible_v<VNCore::Value, const T&>) {
        return field;
    } else if constexpr (requires { typename T::mapped_type; }) {
        return PopulateDict(field, form);
    } else {
        VNCore::List list;
        list.reserve(field.size());
        for (const typename T::value_type& element : field) list.push_back(Generate(element, form));
        return list;
    }
}

template <class T>
bool Fill(std::optional<T>& field, const VNCore::Value& value, FillMode mode) {
    if (field) return Fill(*field, value, mode);
    T made{};
    if (!Fill(made, value, mode)) return false;
    field = std::move(made);
    return true;
}

template <class T>
bool Fill(std::shared_ptr<T>& field, const VNCore::Value& value, FillMode mode) {
    auto target = field ? field : std::make_shared<T>();
    if (!Fill(*target, value, mode)) return false;
    field = std::move(target);
    return true;
}

template <class T>
bool Fill(std::vector<T>& field, const VNCore::Value& value, FillMode mode) {
    static const VNCore::List NO_ITEMS;
    if (value.IsNull()) return false;
    // Anything else where a list belongs reads as an empty list.
    const auto* list = value.As<VNCore::List>();
    if (!list) list = &NO_ITEMS;
    if (list->empty() && mode == FillMode::MERGE) return false;

    field.clear();
    field.reserve(list->size());
    for (const VNCore::Value& item : *list) {
        // A scalar that does not convert keeps its place as zero; a null leaves no gap in a record list.
        T element{};
        if (Fill(element, item, mode) || !IS_RECORD<T>) field.push_back(std::move(element));
    }
    return true;
}

template <class T>
bool Fill(std::map<std::string, T>& field, const VNCore::Value& value, FillMode mode) {
    const auto* table = value.As<VNCore::Table>();
    if (!table) return false;

    if (mode == FillMode::RESTORE) field.clear();
    const FillMode entryMode = mode == FillMode::MERGE ? FillMode::INIT_EMPTY_ARRAYS : mode;
    for (const auto& [key, item] : *table) {
        const auto [entry, isNew] = field.try_emplace(key);
        if (!Fill(entry->second, item, entryMode) && isNew) field.erase(entry);
    }
    return true;
}

/// The range that a number, or each number of a list, is clamped to once it has been filled.
struct Bounds {
    double lowest;
    double highest;
};

template <class T>
constexpr bool IS_BOUNDABLE = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;
template <class T>
constexpr bool IS_BOUNDABLE<std::vector<T>> = IS_BOUNDABLE<T>;

/// A bound as a T, within what a T can hold.
template <class T>
T BoundAs(double bound) {
    if (bound >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    if (bound <= static_cast<double>(std::numeric_limits<T>::lowest())) return std::numeric_limits<T>::lowest();
    return static_cast<T>(bound);
}

template <class T>
void Clamp(T& field, const Bounds& bounds) {
    if constexpr (requires { field.begin(); }) {
        for (auto& element : field) Clamp(element, bounds);
    } else {
        const T lowest = BoundAs<T>(bounds.lowest);
        if constexpr (std::is_floating_point_v<T>) {
            if (std::isnan(field)) field = lowest;
        }
        field = std::clamp(field, lowest, BoundAs<T>(bounds.highest));
    }
}

/// The operations of one field type, with the type erased. Only a boundable type has `clamp`.
struct Kind {
    void (*fill)(void* field, const VNCore::Value& value, FillMode mode);
    VNCore::Value (*generate)(const void* field, Form form);
    void (*clamp)(void* field, const Bounds& bounds);
};

template <class T>
constexpr Kind KIND_OF{
    [](void* address, const VNCore::Value& value, FillMode mode) {
        T& field = *static_cast<T*>(address);
        if (!value.IsNull()) {
            Fill(field, value, mode);
        } else if (mode == FillMode::RESTORE) {
            field = T{};
        }
    },
    [](const void* address, Form form) { return Generate(*static_cast<const T*>(address), form); },
    [] {
        void (*clamp)(void*, const Bounds&) = nullptr;
        if constexpr (IS_BOUNDABLE<T>) {
            clamp = [](void* address, const Bounds& bounds) { Clamp(*static_cast<T*>(address), bounds); };
        }
        return clamp;
    }(),
};

}  // namespace VNServer::Fields
