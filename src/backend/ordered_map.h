#pragma once

#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace VNServer {

/// A map from text that is walked in insertion order. Entries stay where they are until they are removed.
template <class T>
class OrderedMap {
public:
    using Entry = std::pair<const std::string, T>;

    OrderedMap() = default;
    OrderedMap(OrderedMap&&) = default;
    OrderedMap& operator=(OrderedMap&&) = default;

    T* Find(std::string_view key) {
        const auto found = m_index.find(key);
        return found == m_index.end() ? nullptr : &found->second->second;
    }
    const T* Find(std::string_view key) const { return const_cast<OrderedMap*>(this)->Find(key); }

    /// A replaced key keeps its place.
    void Set(std::string_view key, T value) {
        if (T* held = Find(key)) {
            *held = std::move(value);
            return;
        }
        const auto entry = m_entries.emplace(m_entries.end(), key, std::move(value));
        m_index.emplace(entry->first, entry);
    }

    void Remove(std::string_view key) {
        const auto found = m_index.extract(key);
        if (found) m_entries.erase(found.mapped());
    }

    void Clear() { *this = OrderedMap(); }

    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    auto begin() { return m_entries.begin(); }
    auto end() { return m_entries.end(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    std::list<Entry> m_entries;
    std::unordered_map<std::string_view, typename std::list<Entry>::iterator> m_index;
};

}  // namespace VNServer
