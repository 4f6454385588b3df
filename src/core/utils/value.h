#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace VNCore {

class Value;

using List = std::vector<Value>;

/// A key-value table that keeps its keys in insertion order.
class Table {
public:
    struct Entry;

    Table();
    Table(std::initializer_list<Entry> entries);
    Table(const Table& other);
    Table(Table&& other) noexcept;
    Table& operator=(const Table& other);
    Table& operator=(Table&& other) noexcept;
    ~Table();

    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    /// The value, or a null one for a missing key.
    const Value& Get(std::string_view key) const;
    /// A replaced key keeps its place.
    Value& Set(std::string key, Value value);
    bool Remove(std::string_view key);
    void Clear();

    std::size_t size() const;
    bool empty() const;
    const Entry* begin() const;
    const Entry* end() const;

    /// The order of the keys does not count.
    bool operator==(const Table& other) const;

private:
    void Reindex();

    std::vector<Entry> m_entries;
    /// Filled only for tables too large to scan.
    std::unordered_map<std::string, std::size_t> m_index;
};

/// What JSON text, save buckets, backend answers and analytics records hold. The number kinds stay distinct, because
/// records and saves tell them apart.
class Value {
public:
    using Variant =
        std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string, List, Table>;

    Value();
    Value(std::nullptr_t);
    Value(bool value);
    Value(std::int32_t value);
    Value(std::int64_t value);
    Value(float value);
    Value(double value);
    Value(const char* text);
    Value(std::string_view text);
    Value(std::string text);
    /// An absent text is null.
    Value(const std::optional<std::string>& text);
    Value(List list);
    Value(Table table);
    /// Stops other pointers from becoming booleans.
    Value(const void*) = delete;

    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    bool IsNull() const { return Is<std::monostate>(); }

    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(m_value);
    }
    /// The content if it is exactly a T, else null.
    template <class T>
    const T* As() const {
        return std::get_if<T>(&m_value);
    }
    template <class T>
    T* As() {
        return std::get_if<T>(&m_value);
    }

    /// Either integer kind.
    std::optional<std::int64_t> AsInteger() const;
    /// Any number kind.
    std::optional<double> AsNumber() const;

    const Variant& Content() const { return m_value; }
    bool operator==(const Value& other) const;

private:
    Variant m_value;
};

struct Table::Entry {
    std::string key;
    Value value;
};

}  // namespace VNCore
