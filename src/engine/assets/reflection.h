#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/data.h"
#include "engine/base/math.h"

// A type declares its designer fields and actions once, and that serves loading, animating and checking:
//
//     void Door::Describe(TypeBuilder<Door>& type) {
//         type.Base<Furniture>().Field("speed", &Door::m_speed).Action("Open", &Door::Open);
//     }
namespace engine {

/// Resolves references to other objects while a template is copied. Null when plain data is read.
class Binder;

/// Reads a T from data. Specialise it to give a type a written form of its own.
template <class T>
struct Reader;

struct FieldInfo {
    std::string_view name;
    const std::type_info* type;
    std::function<void*(void* object)> address;
    void (*read)(const Data& data, void* field, const Binder* binder);
};

/// The fields and actions of one type. Every `object` here points to exactly that type.
class TypeInfo {
public:
    struct BoundField {
        const FieldInfo* info = nullptr;
        void* address = nullptr;
    };

    /// Both searches include the base types, and give an empty result for an unknown name.
    BoundField FindField(void* object, std::string_view name) const;
    std::function<void()> FindAction(void* object, std::string_view name) const;

    void ReadField(void* object, const Data& member, const Binder* binder) const;
    void ReadFields(void* object, const Data& data, const Binder* binder) const;

    const std::string& Name() const { return m_name; }
    /// Whether this type, or a base that it declares, has that name.
    bool IsA(std::string_view name) const;

private:
    template <class T>
    friend class TypeBuilder;

    explicit TypeInfo(const std::type_info& type);

    std::string m_name;
    const TypeInfo* m_base = nullptr;
    void* (*m_toBase)(void*) = nullptr;
    std::vector<FieldInfo> m_fields;
    std::vector<std::pair<std::string_view, std::function<void(void*)>>> m_actions;
};

template <class T>
concept Described = requires { &T::Describe; };

template <class T>
class TypeBuilder {
public:
    static const TypeInfo& Info() {
        static const TypeInfo info = TypeBuilder().Build(&T::Describe);
        return info;
    }

    /// Takes over the fields and actions of a base class. A class without a Describe of its own does so by itself.
    template <class Parent>
    TypeBuilder& Base() {
        m_info.m_base = &TypeBuilder<Parent>::Info();
        m_info.m_toBase = [](void* object) -> void* { return static_cast<Parent*>(static_cast<T*>(object)); };
        return *this;
    }

    /// By convention `name` is the member's, without "m_".
    template <class Value, class Owner>
    TypeBuilder& Field(std::string_view name, Value Owner::* member) {
        m_info.m_fields.push_back({name, &typeid(Value),
                                   [member](void* object) -> void* { return &(static_cast<T*>(object)->*member); },
                                   [](const Data& data, void* field, const Binder* binder) {
                                       Reader<Value>::Read(data, *static_cast<Value*>(field), binder);
                                   }});
        return *this;
    }

    /// A method that buttons and animation events may call by name.
    template <class Owner>
    TypeBuilder& Action(std::string_view name, void (Owner::*method)()) {
        m_info.m_actions.emplace_back(name, [method](void* object) { (static_cast<T*>(object)->*method)(); });
        return *this;
    }

private:
    template <class Declarer>
    TypeInfo Build(void (*describe)(TypeBuilder<Declarer>&)) {
        if constexpr (std::same_as<Declarer, T>) {
            describe(*this);
        } else {
            Base<Declarer>();
        }
        return std::move(m_info);
    }

    TypeInfo m_info{typeid(T)};
};

template <class T>
T Read(const Data& data) {
    T value{};
    Reader<T>::Read(data, value, nullptr);
    return value;
}

/// The member `key` of `object`, or `fallback` when it has none.
template <class T>
T ReadOr(const Data& object, std::string_view key, T fallback) {
    if (const Data* member = object.Find(key)) Reader<T>::Read(*member, fallback, nullptr);
    return fallback;
}

// Vectors and rectangles are lists of numbers; one number stands for every part of a vector. A colour is "#RRGGBB",
// "#RRGGBBAA", or a name from the resource "Configs/Palette", which may be followed by an opacity: "navy/0.6".
void ReadPlain(const Data& data, bool& value);
void ReadPlain(const Data& data, int& value);
void ReadPlain(const Data& data, std::int64_t& value);
void ReadPlain(const Data& data, float& value);
void ReadPlain(const Data& data, double& value);
void ReadPlain(const Data& data, std::string& value);
void ReadPlain(const Data& data, Vec2& value);
void ReadPlain(const Data& data, Vec3& value);
void ReadPlain(const Data& data, Vec4& value);
void ReadPlain(const Data& data, Rect& value);
void ReadPlain(const Data& data, Colour& value);
void ReadPlain(const Data& data, Data& value);

/// Any type joins these by declaring a ReadPlain in its own namespace.
template <class T>
concept PlainlyRead = requires(const Data& data, T& value) { ReadPlain(data, value); };

template <PlainlyRead T>
struct Reader<T> {
    static void Read(const Data& data, T& value, const Binder*) { ReadPlain(data, value); }
};

template <Described T>
struct Reader<T> {
    static void Read(const Data& data, T& value, const Binder* binder) {
        TypeBuilder<T>::Info().ReadFields(&value, data, binder);
    }
};

/// An enumeration is written by name. Declare, in its namespace:
///     inline engine::EnumNames<Side> NamesOf(Side) { return {{"left", Side::LEFT}, {"right", Side::RIGHT}}; }
template <class Enum>
using EnumNames = std::vector<std::pair<std::string_view, Enum>>;

template <class Enum>
    requires(std::is_enum_v<Enum> && !PlainlyRead<Enum>)
struct Reader<Enum> {
    static void Read(const Data& data, Enum& value, const Binder*) {
        static const EnumNames<Enum> names = NamesOf(Enum{});
        for (const auto& [name, candidate] : names) {
            if (name != data.Text()) continue;
            value = candidate;
            return;
        }
        std::string known;
        for (const auto& entry : names) known.append(" ").append(entry.first);
        data.Fail("\"" + data.Text() + "\" is not one of:" + known);
    }
};

template <class T>
struct Reader<std::vector<T>> {
    static void Read(const Data& data, std::vector<T>& list, const Binder* binder) {
        list.clear();
        for (const Data& item : data.Items()) {
            T value{};
            Reader<T>::Read(item, value, binder);
            list.push_back(std::move(value));
        }
    }
};

template <class T, class Compare>
struct Reader<std::map<std::string, T, Compare>> {
    static void Read(const Data& data, std::map<std::string, T, Compare>& map, const Binder* binder) {
        map.clear();
        for (const Data& member : data.Members()) Reader<T>::Read(member, map[member.Key()], binder);
    }
};

template <class T>
struct Reader<std::optional<T>> {
    static void Read(const Data& data, std::optional<T>& value, const Binder* binder) {
        value.reset();
        if (!data.IsNull()) Reader<T>::Read(data, value.emplace(), binder);
    }
};

}  // namespace engine
