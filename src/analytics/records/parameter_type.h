#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "core/utils/value.h"

namespace VNAnalytics::Analytics {

/// A key of the record stream. The stream's columns are typed, so a key takes values of exactly one type.
template <class Type>
struct ParameterType {
    std::string_view name;

    /// Null, and a value of any other type, is dropped silently.
    void Write(VNCore::Table& values, VNCore::Value value) const {
        if (value.Is<Type>()) values.Set(std::string(name), std::move(value));
    }

    /// The type's zero while the key is unset.
    Type Read(const VNCore::Table& values) const {
        const Type* value = values.Get(name).template As<Type>();
        return value ? *value : Type{};
    }
};

}  // namespace VNAnalytics::Analytics
