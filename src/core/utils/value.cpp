/*
 * Holds one value of several kinds, and tables of such values under text keys. A table's entries
 * stay in a vector in the order they were added, and a lookup scans them while they are few. Past
 * the limit a hash index from key to position takes over, and the methods that add, remove or
 * clear entries keep the two in step. Lists and tables nest, so copying or comparing a value goes
 * down through all it holds.
 */
#include "core/utils/value.h"

#include <algorithm>

namespace VNCore {
namespace {

// With 32 entries a lookup still scans; the 33rd brings in the index.
constexpr std::size_t LARGEST_SCANNED_TABLE = 32;

}  // namespace

// Defaulted here and not in the class, because the vector needs a complete Entry to copy or
// destroy its entries.
Table::Table() = default;
Table::Table(const Table& other) = default;
Table::Table(Table&& other) noexcept = default;
Table& Table::operator=(Table&& other) noexcept = default;
Table::~Table() = default;

// A key listed twice keeps its first place and takes its last value.
Table::Table(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) Set(entry.key, entry.value);
}

// Copies first, since `other` may lie inside this table.
Table& Table::operator=(const Table& other) {
    return *this = Table(other);
}

const Value* Table::Find(std::string_view key) const {
    if (m_index.empty()) {
        const auto entry = std::ranges::find(m_entries, key, &Entry::key);
        return entry == m_entries.end() ? nullptr : &entry->value;
    }
    const auto place = m_index.find(std::string(key));
    return place == m_index.end() ? nullptr : &m_entries[place->second].value;
}

Value* Table::Find(std::string_view key) {
    return const_cast<Value*>(std::as_const(*this).Find(key));
}

const Value& Table::Get(std::string_view key) const {
    static const Value none;
    const Value* value = Find(key);
    return value ? *value : none;
}

// The reference returned holds only until an entry is added or removed, since the vector may then
// move its entries.
Value& Table::Set(std::string key, Value value) {
    if (Value* existing = Find(key)) return *existing = std::move(value);

    m_entries.push_back({std::move(key), std::move(value)});
    // An empty index means at most 32 entries before this one. Reindex leaves it empty until the
    // 33rd, then takes in all 33; later entries are added singly.
    if (m_index.empty()) {
        Reindex();
    } else {
        m_index.emplace(m_entries.back().key, m_entries.size() - 1);
    }
    return m_entries.back().value;
}

bool Table::Remove(std::string_view key) {
    const auto entry = std::ranges::find(m_entries, key, &Entry::key);
    if (entry == m_entries.end()) return false;
    m_entries.erase(entry);
    // Erasing shifts the later entries down, so their stored positions no longer hold. Going from
    // 33 entries to 32 also drops the index.
    Reindex();
    return true;
}

void Table::Clear() {
    m_entries.clear();
    m_index.clear();
}

std::size_t Table::size() const {
    return m_entries.size();
}

bool Table::empty() const {
    return m_entries.empty();
}

const Table::Entry* Table::begin() const {
    return m_entries.data();
}

const Table::Entry* Table::end() const {
    return m_entries.data() + m_entries.size();
}

bool Table::operator==(const Table& other) const {
    // Keys are unique, so equal sizes and a match for each of our keys mean the same set.
    return size() == other.size() && std::ranges::all_of(m_entries, [&](const Entry& entry) {
               const Value* theirs = other.Find(entry.key);
               return theirs && *theirs == entry.value;
           });
}

void Table::Reindex() {
    // Old positions go first, because emplace leaves a key that is already there unchanged.
    m_index.clear();
    if (m_entries.size() <= LARGEST_SCANNED_TABLE) return;
    for (std::size_t i = 0; i < m_entries.size(); ++i) m_index.emplace(m_entries[i].key, i);
}

Value::Value() = default;
Value::Value(std::nullptr_t) {}
Value::Value(bool value) : m_value(value) {}
Value::Value(std::int32_t value) : m_value(value) {}
Value::Value(std::int64_t value) : m_value(value) {}
Value::Value(float value) : m_value(value) {}
Value::Value(double value) : m_value(value) {}
// A std::string cannot be built from a null pointer, so that becomes a null value.
Value::Value(const char* text) : Value(text ? Value(std::string(text)) : Value()) {}
Value::Value(std::string_view text) : m_value(std::string(text)) {}
Value::Value(std::string text) : m_value(std::move(text)) {}
Value::Value(const std::optional<std::string>& text) : Value(text ? Value(*text) : Value()) {}
Value::Value(List list) : m_value(std::move(list)) {}
Value::Value(Table table) : m_value(std::move(table)) {}

Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value::~Value() = default;

// Both assignments go through a temporary, since `other` may lie inside this value.
Value& Value::operator=(const Value& other) {
    m_value = Variant(other.m_value);
    return *this;
}

Value& Value::operator=(Value&& other) noexcept {
    m_value = Variant(std::move(other.m_value));
    return *this;
}

std::optional<std::int64_t> Value::AsInteger() const {
    if (const auto* small = As<std::int32_t>()) return *small;
    if (const auto* large = As<std::int64_t>()) return *large;
    return std::nullopt;
}

std::optional<double> Value::AsNumber() const {
    // Integers beyond 2^53 may be rounded: 9007199254740993 comes out as 9007199254740992.
    if (const auto whole = AsInteger()) return static_cast<double>(*whole);
    if (const auto* single = As<float>()) return *single;
    if (const auto* precise = As<double>()) return *precise;
    return std::nullopt;
}

bool Value::operator==(const Value& other) const {
    // The kinds must match too: a 32-bit 1 does not equal a 64-bit 1.
    return m_value == other.m_value;
}

}  // namespace VNCore
