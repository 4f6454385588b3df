#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "core/utils/value.h"

namespace VNAnalytics::Analytics::AnalyticParameterTypes {

/// A key of the record stream. The stream's columns are typed, so a key takes values of exactly one type.
template <class T>
class BaseParameterType {
public:
    using Type = T;

    constexpr explicit BaseParameterType(std::string_view name) : m_name(name) {}

    constexpr std::string_view Name() const { return m_name; }

    /// Null, and a value of any other type, is dropped silently.
    void Write(VNCore::Table& values, VNCore::Value value) const {
        if (value.Is<Type>()) values.Set(std::string(Name()), std::move(value));
    }

    /// The type's zero while the key is unset.
    Type Read(const VNCore::Table& values) const {
        const Type* value = values.Get(Name()).template As<Type>();
        return value ? *value : Type{};
    }

private:
    std::string_view m_name;
};

}  // namespace VNAnalytics::Analytics::AnalyticParameterTypes

namespace VNAnalytics::Analytics {
namespace Keys = AnalyticParameterTypes;
}
