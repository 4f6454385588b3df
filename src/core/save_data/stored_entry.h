#pragma once

#include <functional>
#include <string_view>

#include "core/save_data/saved_value.h"
#include "platform/preferences.h"

namespace VNCore::SaveData {

/// For an owner of plain entries of the preference store, such as the ledger, that checks them when it loads: the
/// entry under `key` if it passes; else the generation before's, where that one passes, written back at once; else
/// null, so that the owner's default stands. What fails is kept aside with the store's damage and logged once by name,
/// and the store then keeps the damaged file from becoming the generation before. The one place, with the buckets'
/// load, that chooses a fallback.
const platform::Preferences::Entry* TakeStoredEntry(
    platform::Preferences& store, std::string_view key, std::string_view what,
    const std::function<bool(const platform::Preferences::Entry&)>& passes);
/// The same for an entry whose declaration says what it may hold.
const platform::Preferences::Entry* TakeStoredEntry(platform::Preferences& store, const SavedValue& declared);

/// A plain entry as the buckets hold values.
Value ValueOf(const platform::Preferences::Entry& entry);

}  // namespace VNCore::SaveData
