#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <functional>
#include <list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace VNServer {

/// A map from text that is walked in insertion order. Entries stay where they are until they are removed.
///
/// The index is one flat array of slots, each with the key's hash beside the entry, probed in a line. The cache holds
/// tens of thousands of records, and a node-based index made every record of a large answer wait on several scattered
/// reads; here a miss costs one, and growing never touches the entries.
template <class T>
class OrderedMap {
public:
    using Entry = std::pair<const std::string, T>;

    OrderedMap() = default;
    OrderedMap(OrderedMap&&) = default;
    OrderedMap& operator=(OrderedMap&&) = default;

    T* Find(std::string_view key) {
        if (m_slots.empty()) return nullptr;
        const Slot& slot = m_slots[Locate(key, TagOf(key))];
        return slot.tag == EMPTY ? nullptr : &slot.entry->second;
    }
    const T* Find(std::string_view key) const { return const_cast<OrderedMap*>(this)->Find(key); }

    /// A replaced key keeps its place.
    void Set(std::string_view key, T value) {
        const std::size_t tag = TagOf(key);
        if (!m_slots.empty()) {
            Slot& slot = m_slots[Locate(key, tag)];
            if (slot.tag != EMPTY) {
                slot.entry->second = std::move(value);
                return;
            }
        }
        if (NeedsSlots(m_entries.size() + 1)) Reserve(std::max<std::size_t>(m_entries.size() * 2, 1));
        const auto entry = m_entries.emplace(m_entries.end(), key, std::move(value));
        m_slots[Locate(key, tag)] = {tag, entry};
    }

    void Remove(std::string_view key) {
        if (m_slots.empty()) return;
        std::size_t hole = Locate(key, TagOf(key));
        if (m_slots[hole].tag == EMPTY) return;
        m_entries.erase(m_slots[hole].entry);
        // Later slots of the same run move back into the hole when that is still on their way from home, so that no
        // search stops short of them.
        for (std::size_t next = Following(hole); m_slots[next].tag != EMPTY; next = Following(next)) {
            const std::size_t home = m_slots[next].tag & Mask();
            if (((next - home) & Mask()) >= ((next - hole) & Mask())) {
                m_slots[hole] = m_slots[next];
                hole = next;
            }
        }
        m_slots[hole] = Slot{};
    }

    /// Makes room for this many keys in all, so that adding them rebuilds no index on the way.
    void Reserve(std::size_t keys) {
        if (!NeedsSlots(keys)) return;
        std::vector<Slot> old = std::exchange(m_slots, std::vector<Slot>(std::bit_ceil(keys + keys / 2 + 1)));
        for (const Slot& slot : old) {
            if (slot.tag != EMPTY) m_slots[FreeSlotFrom(slot.tag)] = slot;
        }
    }

    void Clear() { *this = OrderedMap(); }

    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    auto begin() { return m_entries.begin(); }
    auto end() { return m_entries.end(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    /// A held key's tag is its hash with the top bit set, so that no tag is EMPTY.
    struct Slot {
        std::size_t tag = EMPTY;
        typename std::list<Entry>::iterator entry;
    };
    static constexpr std::size_t EMPTY = 0;
    static constexpr std::size_t HELD = ~(~std::size_t{0} >> 1);

    static std::size_t TagOf(std::string_view key) { return std::hash<std::string_view>{}(key) | HELD; }
    std::size_t Mask() const { return m_slots.size() - 1; }
    std::size_t Following(std::size_t slot) const { return (slot + 1) & Mask(); }
    /// At most two thirds of the slots are held, which keeps the runs short.
    bool NeedsSlots(std::size_t keys) const { return keys + keys / 2 >= m_slots.size(); }

    /// The slot that holds `key`, else the empty one where it would go.
    std::size_t Locate(std::string_view key, std::size_t tag) const {
        std::size_t slot = tag & Mask();
        while (m_slots[slot].tag != EMPTY && (m_slots[slot].tag != tag || m_slots[slot].entry->first != key)) {
            slot = Following(slot);
        }
        return slot;
    }
    std::size_t FreeSlotFrom(std::size_t tag) const {
        std::size_t slot = tag & Mask();
        while (m_slots[slot].tag != EMPTY) slot = Following(slot);
        return slot;
    }

    std::list<Entry> m_entries;
    std::vector<Slot> m_slots;
};

}  // namespace VNServer
