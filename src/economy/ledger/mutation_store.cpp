/*
 * Stores the ledger's entries in the preferences, as one JSON text per entry under a key that ends
 * in its index. Write and Delete go straight to that key. On the way back, StoredIndexes finds the
 * indexes that have a key, and Read decodes one entry, with Parse deciding whether it is intact.
 * No method here calls Flush, so the caller has to do so when a change must be on disk.
 */
#include "economy/ledger/mutation_store.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "core/save_data/stored_entry.h"
#include "core/utils/json_serializer.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/service.h"

using namespace VNCore;
using platform::Preferences;
using Utils::JsonSerializer;

namespace VNMarket::Market {

namespace {

using Mutation = MutationStore::Mutation;
using ObjectType = VNServer::Requests::PartialOnlineData::ObjectType;

std::string KeyOf(int index) {
    return MutationStore::TRANSACTION + std::to_string(index);
}

// A missing value and one that is not text both give nothing.
std::optional<std::string> TextOf(const Table& entry, std::string_view key) {
    const std::string* text = entry.Get(key).As<std::string>();
    return text ? std::optional(*text) : std::nullopt;
}

std::optional<Mutation> Parse(std::string_view json, int index) {
    const Value decoded = JsonSerializer::JsonDecode(json);
    const Table* entry = decoded.As<Table>();
    // The index inside the entry has to match the one in its key, so a text that says 8 under the
    // key of 7 is refused.
    if (!entry || entry->Get("mutationIndex").AsInteger() != index || index > MutationStore::MAX_INDEX) {
        return std::nullopt;
    }

    const auto amount = entry->Get("amount").AsInteger();
    // Checked before the cast below, which would otherwise change an amount that does not fit.
    if (!amount || !std::in_range<std::int32_t>(*amount)) return std::nullopt;

    const auto objectType = entry->Get("objectType").AsInteger();
    const bool isItem = objectType == static_cast<int>(ObjectType::INVENTORY);
    // A missing object type equals neither value, so it is refused here as well.
    if (!isItem && objectType != static_cast<int>(ObjectType::BANK)) return std::nullopt;

    const auto objectKey = TextOf(*entry, "objectKey");
    if (!objectKey) return std::nullopt;

    return Mutation{.mutationIndex = index,
                    .amount = static_cast<std::int32_t>(*amount),
                    .type = TextOf(*entry, "type").value_or(""),
                    .description = TextOf(*entry, "description"),
                    .objectType = isItem ? ObjectType::INVENTORY : ObjectType::BANK,
                    .objectKey = *objectKey};
}

/// The index that a key names: decimal digits without leading zeros.
std::optional<int> IndexOf(std::string_view key) {
    // The key must start with TRANSACTION, which the search in StoredIndexes ensures.
    const std::string_view digits = key.substr(std::string_view(MutationStore::TRANSACTION).size());
    int index = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // Accepts 7, but not 07, 7a or -3, as KeyOf would not build those keys. The error test comes
    // first, so that front() is not called on empty digits.
    if (error != std::errc() || end != digits.data() + digits.size() || digits.front() == '0' || index < 1) {
        return std::nullopt;
    }
    return index;
}

}  // namespace

std::vector<int> MutationStore::StoredIndexes() {
    std::vector<int> indexes;
    auto& preferences = platform::Service<Preferences>();
    for (const std::string& key : preferences.KeysStartingWith(TRANSACTION)) {
        const auto index = IndexOf(key);
        if (index && *index <= MAX_INDEX) {
            indexes.push_back(*index);
        } else if (index) {
            // Left in place, it would count as a used index in Load and leave no index for new
            // entries.
            preferences.SetDamagedEntryAside(key, "an index that the ledger never reaches");
        }
    }
    // Load takes the last one as the highest, and in text order 10 would come before 9.
    std::ranges::sort(indexes);
    return indexes;
}

void MutationStore::Write(const Mutation& mutation) {
    const Table entry{{"mutationIndex", mutation.mutationIndex},
                      {"amount", mutation.amount},
                      {"type", mutation.type},
                      {"description", mutation.description},
                      {"objectType", static_cast<int>(mutation.objectType)},
                      {"objectKey", mutation.objectKey}};
    platform::Service<Preferences>().SetString(KeyOf(mutation.mutationIndex),
                                               JsonSerializer::JsonEncode(entry).value());
}

std::optional<Mutation> MutationStore::Read(int index) {
    const auto text = [](const Preferences::Entry& entry) { return std::get_if<std::string>(&entry); };
    // The check tests for text first, as Parse needs a string to read.
    const Preferences::Entry* entry = SaveData::TakeStoredEntry(
        platform::Service<Preferences>(), KeyOf(index), "a damaged entry of the ledger",
        [&](const Preferences::Entry& stored) { return text(stored) && Parse(*text(stored), index).has_value(); });
    return entry ? Parse(*text(*entry), index) : std::nullopt;
}

void MutationStore::Delete(int index) {
    platform::Service<Preferences>().DeleteKey(KeyOf(index));
}

}  // namespace VNMarket::Market
