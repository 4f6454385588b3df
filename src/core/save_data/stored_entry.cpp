/*
 * Checks a stored entry as its owner loads it, and falls back on the previous generation's when it
 * fails. The overload for a declaration builds the test and the reason from Check, then leaves the
 * choice to the general one.
 */
#include "core/save_data/stored_entry.h"

#include <fmt/format.h>

#include "platform/log.h"

namespace VNCore::SaveData {

using platform::Preferences;

const Preferences::Entry* TakeStoredEntry(Preferences& store, std::string_view key, std::string_view what,
                                          const std::function<bool(const Preferences::Entry&)>& passes) {
    const Preferences::Entry* now = store.Stored(key);
    if (!now || passes(*now)) return now;
    const Preferences::Entry* before = store.StoredBefore(key);
    const std::optional<Preferences::Entry> earlier = before && passes(*before) ? std::optional(*before) : std::nullopt;
    // Given only the key, so it has to come before SetEntry puts the earlier value there.
    store.SetDamagedEntryAside(
        key, fmt::format("{}; {}", what, earlier ? "the previous generation's is taken" : "it reads as its default"));
    if (!earlier) return nullptr;
    store.SetEntry(key, *earlier);
    return store.Stored(key);
}

const Preferences::Entry* TakeStoredEntry(Preferences& store, const SavedValue& declared) {
    std::string why;
    const auto passes = [&](const Preferences::Entry& entry) {
        const Checked checked = Check(declared, ValueOf(entry));
        if (why.empty()) why = checked.why;
        return checked.Passed();
    };
    // `what` becomes a view of `why`, so the entry is tested here first to fill it; `passes` then
    // leaves a filled `why` alone, and the view stays valid.
    const Preferences::Entry* now = store.Stored(declared.key);
    if (!now || passes(*now)) return now;
    return TakeStoredEntry(store, declared.key, why, passes);
}

Value ValueOf(const Preferences::Entry& entry) {
    return std::visit([](const auto& held) { return Value(held); }, entry);
}

}  // namespace VNCore::SaveData
