/*
 * Holds changes of balances and item counts in a ledger until the backend confirms them. A change
 * enters through AddMutation, is merged into the newest entry or given the next index, is stored,
 * and may make a send due. RequestSendToServer sends the pending entries in index order, and the
 * answer leads to ClearQueue, which drops what has been applied. The books hold the pending
 * entries, while the preferences hold their stored copies and the indexes. Initialise has to run
 * before the first change, as Load rebuilds the books and finds the next free index.
 */
#include "economy/ledger/mutation_history_manager.h"

#include <algorithm>
#include <limits>

#include "backend/records/holdings.h"
#include "backend/server_access.h"
#include "core/save_data/stored_entry.h"
#include "core/utils/time_utils.h"
#include "economy/ledger/mutation_store.h"
#include "economy/market_events.h"
#include "engine/base/saturate.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/reachability.h"
#include "platform/service.h"
#include "settings/sections.h"

using namespace engine;
using namespace VNGameSettings;
namespace Log = platform::Log;
using platform::Preferences;
using platform::Service;
using VNCore::Utils::TimeUtils;
using VNServer::Requests::PartialOnlineData;

namespace VNMarket::Market {

namespace {

// Fills in for a missing description in a new bank entry. An inventory entry goes without one.
constexpr const char* NO_DESCRIPTION = "none";

}  // namespace

void MutationHistoryManager::Initialise() {
    if (const auto settings = Sections::Find(&Sections::Document::mutationHistorySettings)) {
        m_timeOutMax = std::max(settings->defaultTimeOut, DEFAULT_TIMEOUT);
        // A setting of 5 leaves the limit at 10, and one of 20 raises it to 20.
        m_mutationCountMax = std::max(settings->defaultPositiveMutationsCount, DEFAULT_POSITIVE_MUTATIONS_COUNT);
    }
    Load();
    // Forced, because no change has made a send due yet, and the loaded entries would otherwise
    // wait until one does.
    RequestSendToServer(true);
}

// The stored entries are read by what is there, so that a damaged index cannot make the load long.
void MutationHistoryManager::Load() {
    auto& preferences = Service<Preferences>();
    // Were a damaged one taken as 0, the backend would drop the next entries as repeats until it says how far it is.
    VNCore::SaveData::TakeStoredEntry(
        preferences, VNCore::SaveData::SavedValue::Int(LAST_MUTATION_INDEX, 0, MutationStore::MAX_INDEX));
    m_lastMutationIndexSent = preferences.GetInt(LAST_MUTATION_INDEX, 0);
    const std::vector<int> stored = MutationStore::StoredIndexes();
    for (const int index : stored) {
        // The backend's totals already contain these, so loading them would count them twice.
        if (index <= m_lastMutationIndexSent) continue;
        if (const auto mutation = MutationStore::Read(index)) AddToTree(std::make_shared<Mutation>(*mutation));
    }

    // Every index up to the last acknowledged or stored one has been used. One past it is the next, whatever a
    // damaged store says.
    const int used = std::max(std::max(m_lastMutationIndexSent, 0), stored.empty() ? 0 : stored.back());
    // With 5 acknowledged and 6, 7 and 9 stored, the next index is 10, even if entry 9 turned out
    // to be unreadable.
    m_currentMutationIndex = SaturatingAdd(used, 1);
    if (preferences.GetInt(MUTATION_INDEX, 1) != m_currentMutationIndex) {
        Log::Warning("The ledger's next index was {}, and is now {}", preferences.GetInt(MUTATION_INDEX, 1),
                     m_currentMutationIndex);
        preferences.SetInt(MUTATION_INDEX, m_currentMutationIndex);
    }
}

void MutationHistoryManager::AddToTree(const std::shared_ptr<Mutation>& mutation) {
    if (!mutation->type.empty()) BookOf(mutation->objectType).mutations[mutation->objectKey].push_back(mutation);
}

bool MutationHistoryManager::DoBankTransaction(const std::string& currencyId, int amount,
                                               const std::optional<std::string>& description) {
    return amount != 0 && AddMutation(ObjectType::BANK, TYPE_TRANSACTION, currencyId, amount, description);
}

bool MutationHistoryManager::DoInventoryTransaction(const std::string& inventoryCode, int amount) {
    return amount != 0 && AddMutation(ObjectType::INVENTORY, TYPE_TRANSACTION, inventoryCode, amount, std::nullopt);
}

bool MutationHistoryManager::AddMutation(ObjectType type, const std::string& mutationType, const std::string& objectKey,
                                         int amount, const std::optional<std::string>& description) {
    const Mutation change{
        .amount = amount, .type = mutationType, .description = description, .objectType = type, .objectKey = objectKey};
    // Asked once, so that the cap check and the send below go by the same answer.
    const bool online = Service<platform::Reachability>().IsReachable();
    if (!online && ExceedsCap(change)) return false;

    if (!AddMutationInternal(change)) return false;
    if (online) RequestSendToServer(false);
    // Added up after the entry is in its book and before the event goes out, so that a listener
    // that asks GetBankMutation gets the new sum rather than the remembered old one.
    CalculateMutation(objectKey, type);
    if (type == ObjectType::BANK) Events::MarketEvents::SendEventCurrencyUpdate();
    return true;
}

// Spending passes whatever the cap. With a cap of 100 and 90 pending, a grant of 10 passes and one
// of 11 is refused.
bool MutationHistoryManager::ExceedsCap(const Mutation& change) {
    const int cap = GetMutationCap(change.objectKey, change.objectType);
    return cap != 0 && change.amount > 0 &&
           SaturatingAdd(CalculateMutation(change.objectKey, change.objectType), change.amount) > cap;
}

bool MutationHistoryManager::AddMutationInternal(Mutation change) {
    if (CanMerge(change)) {
        // A merge keeps the entry's index and takes no new one, so it still works when the indexes
        // have run out. Descriptions are joined: a and then b give a;b.
        m_lastMutation->amount += change.amount;
        m_lastMutation->description = m_lastMutation->description.value_or("") + ";" + change.description.value_or("");
    } else if (m_currentMutationIndex > MutationStore::MAX_INDEX) {
        Log::Warning("The ledger has used all its indexes, and records no more changes");
        return false;
    } else {
        change.mutationIndex = m_currentMutationIndex;
        if (!change.description && change.objectType == ObjectType::BANK) change.description = NO_DESCRIPTION;
        // The book and m_lastMutation share this one object, so a later merge also changes what
        // AddUp finds in the book.
        SetLastMutation(std::make_shared<Mutation>(change));
        AddToTree(m_lastMutation);
        SetNextIndexAfter(change.mutationIndex);
        ++m_positiveMutationCount;
    }
    // Has to come before the check below, which may reset m_lastMutation. After a merge this
    // replaces the stored entry under the same index.
    MutationStore::Write(*m_lastMutation);
    CheckIfNeedsSendToServer(change.amount);
    return true;
}

// Only bank grants merge, and only into an entry of the same currency and type. The sum is formed
// in 64 bits: 2,147,483,600 and 100 would not fit the entry's amount, so the second grant gets an
// entry of its own.
bool MutationHistoryManager::CanMerge(const Mutation& change) const {
    if (!m_lastMutation || change.objectType != ObjectType::BANK || change.amount < 0) return false;
    const Mutation& last = *m_lastMutation;
    return last.objectType == ObjectType::BANK && last.objectKey == change.objectKey && last.type == change.type &&
           std::in_range<std::int32_t>(std::int64_t{last.amount} + change.amount);
}

void MutationHistoryManager::SetNextIndexAfter(int index) {
    m_currentMutationIndex = SaturatingAdd(index, 1);
    Service<Preferences>().SetInt(MUTATION_INDEX, m_currentMutationIndex);
}

// Spending makes a send due at once. A grant does so when it brings the new entries to the limit,
// the tenth by default, or when the last send is long enough ago. The newest entry is then closed
// to merging, even if the send itself has to wait for a connection.
void MutationHistoryManager::CheckIfNeedsSendToServer(int amount) {
    if (amount >= 0 && m_positiveMutationCount < m_mutationCountMax && !TimeOut()) return;
    m_canSendToServer = true;
    m_positiveMutationCount = 0;
    SetLastMutation(nullptr);
}

bool MutationHistoryManager::TimeOut() const {
    // A difference equal to the limit is not yet a time-out. The time stamp starts at 0, so until
    // this run has sent something, a grant counts as timed out and is due at once.
    return SaturatingSubtract(TimeUtils::GetEpochTimeMills(), m_timeStamp) > m_timeOutMax;
}

std::int64_t MutationHistoryManager::Book::AddUp(const std::string& objectKey) const {
    const auto list = mutations.find(objectKey);
    if (list == mutations.end()) return 0;
    std::int64_t sum = 0;
    for (const auto& mutation : list->second) sum = SaturatingAdd(sum, mutation->amount);
    return sum;
}

// Answers from the remembered sum if there is one. Load leaves the sums empty, so the first
// question about a key adds its entries up.
std::int64_t MutationHistoryManager::GetMutation(const std::string& objectKey, ObjectType type) {
    const auto& sums = BookOf(type).sums;
    const auto sum = sums.find(objectKey);
    return sum != sums.end() ? sum->second : CalculateMutation(objectKey, type);
}

std::int64_t MutationHistoryManager::GetBankMutation(const std::string& currencyId) {
    return GetMutation(currencyId, ObjectType::BANK);
}

std::int64_t MutationHistoryManager::GetInventoryMutation(const std::string& inventoryCode) {
    return GetMutation(inventoryCode, ObjectType::INVENTORY);
}

// Reads the entries themselves and leaves the remembered sums alone, which is what lets it be
// const.
std::int64_t MutationHistoryManager::GetInventoryItemBalance(const std::string& code) const {
    return m_inventory.AddUp(code);
}

std::int64_t MutationHistoryManager::CalculateMutation(const std::string& objectKey, ObjectType type) {
    Book& book = BookOf(type);
    return book.sums[objectKey] = book.AddUp(objectKey);
}

std::int64_t MutationHistoryManager::CalculateBankMutation(const std::string& currencyId) {
    return CalculateMutation(currencyId, ObjectType::BANK);
}

std::int64_t MutationHistoryManager::CalculateInventoryMutation(const std::string& inventoryCode) {
    return CalculateMutation(inventoryCode, ObjectType::INVENTORY);
}

int MutationHistoryManager::GetMutationCap(const std::string& objectKey, ObjectType type) const {
    const auto& caps = BookOf(type).caps;
    const auto cap = caps.find(objectKey);
    return cap != caps.end() ? cap->second : 0;
}

void MutationHistoryManager::SetMutationCap(const std::string& objectKey, ObjectType type, int newCap) {
    BookOf(type).caps[objectKey] = newCap;
}

void MutationHistoryManager::RequestSendToServer(bool forceSend) {
    // The exchange comes first so that a forced send uses up the due flag too, and does not cause
    // a second send of the same entries.
    if (!std::exchange(m_canSendToServer, false) && !forceSend) return;
    std::vector<Mutation> pending = PendingInOrder();
    if (pending.empty()) return;

    // Were the game killed with a sent index not yet on disk, it would use that index again and the backend would drop
    // the new entry as a repeat.
    if (!Service<Preferences>().Flush()) {
        m_canSendToServer = true;
        return;
    }
    // From here on the newest entry may be on its way, so the next grant has to open a new one
    // instead of changing it.
    SetLastMutation(nullptr);
    m_timeStamp = TimeUtils::GetEpochTimeMills();
    // The list is sorted, so its last entry has the highest index. This has to be read before the
    // list is moved into the request.
    m_highestIndexSent = std::max(m_highestIndexSent, pending.back().mutationIndex);

    const std::vector<std::string> returnedTypes{PartialOnlineData::BANK_OBJECT, PartialOnlineData::INVENTORY_OBJECT};
    PartialOnlineData::SendPartialOnlineData({std::move(pending), returnedTypes},
                                             Bind(&MutationHistoryManager::SendPartialOnlineDataErrorCallback),
                                             Bind(&MutationHistoryManager::SendPartialOnlineDataSuccessCallback));
}

// Keeps the order and amounts of the entries, so the remembered sums stay right. Does nothing if
// the last new index would pass MAX_INDEX; the addition is done in 64 bits so that it cannot
// overflow.
void MutationHistoryManager::Renumber(int acknowledged) {
    std::vector<Mutation> pending = PendingInOrder();
    if (pending.empty() || acknowledged + static_cast<std::int64_t>(pending.size()) > MutationStore::MAX_INDEX) return;
    Log::Warning("The ledger's indexes were behind the backend's; its {} waiting entries follow entry {} now",
                 pending.size(), acknowledged);
    // The old entries are deleted before the first new one is written, as the ranges can overlap:
    // entries 3 to 8 behind an acknowledged 6 become 7 to 12, and a later delete of the old 7 and
    // 8 would hit new ones.
    for (const Mutation& mutation : pending) MutationStore::Delete(mutation.mutationIndex);
    int index = acknowledged;
    for (Book* book : {&m_bank, &m_inventory}) {
        for (auto& [objectKey, list] : book->mutations) list.clear();
    }
    for (Mutation& mutation : pending) {
        mutation.mutationIndex = ++index;
        MutationStore::Write(mutation);
        AddToTree(std::make_shared<Mutation>(mutation));
    }
    m_lastMutationIndexSent = acknowledged;
    m_highestIndexSent = acknowledged;
    Service<Preferences>().SetInt(LAST_MUTATION_INDEX, acknowledged);
    SetNextIndexAfter(index);
    // Lets the unforced request at the end of the success callback send the entries under their
    // new indexes.
    m_canSendToServer = true;
}

// Returns copies, so a caller may move or renumber them without touching the books. The books are
// ordered by key, hence the sort by index.
std::vector<MutationHistoryManager::Mutation> MutationHistoryManager::PendingInOrder() const {
    std::vector<Mutation> pending;
    for (const Book* book : {&m_bank, &m_inventory}) {
        for (const auto& [objectKey, list] : book->mutations) {
            for (const auto& mutation : list) pending.push_back(*mutation);
        }
    }
    std::ranges::sort(pending, [](const Mutation& x, const Mutation& y) { return CompareMutations(x, y) < 0; });
    return pending;
}

int MutationHistoryManager::CompareMutations(const Mutation& x, const Mutation& y) {
    if (x.mutationIndex == y.mutationIndex) return 0;
    return x.mutationIndex > y.mutationIndex ? 1 : -1;
}

void MutationHistoryManager::SendPartialOnlineDataSuccessCallback(const VNServer::Server::Response& response) {
    // The new bank and inventory reach the disk before the entries that they contain leave it.
    VNCore::Arbor::Server()->WriteOutCache();
    if (const auto applied = response->GetHitFromIndex<VNServer::Requests::MutationHistoryData>(0)) {
        ClearQueue(applied->currentMutationIndex);
    }
    // Sends what became due while the answer was awaited, or what has just been renumbered.
    RequestSendToServer(false);
}

void MutationHistoryManager::ClearQueue(int untilMutationIndex) {
    // The newest entry may be about to leave its book or be replaced by a renumbered copy. A grant
    // merged into it afterwards would be missing from the pending sum.
    SetLastMutation(nullptr);
    // An answer that arrives after a newer one must not move the acknowledged index back.
    if (untilMutationIndex < m_lastMutationIndexSent) return;
    // Taken as it stands, it would clear entries that the backend has never seen.
    if (untilMutationIndex > m_highestIndexSent) {
        Log::Warning("The backend acknowledged entry {} of the ledger, but only {} has been sent", untilMutationIndex,
                     m_highestIndexSent);
        // It took every one of them for a repeat: they follow its own, so that it takes them.
        if (untilMutationIndex < MutationStore::MAX_INDEX) Renumber(untilMutationIndex);
        return;
    }

    m_lastMutationIndexSent = untilMutationIndex;
    Service<Preferences>().SetInt(LAST_MUTATION_INDEX, untilMutationIndex);

    for (Book* book : {&m_bank, &m_inventory}) {
        for (auto& [objectKey, list] : book->mutations) {
            // If 6 to 8 were sent and 9 was added meanwhile, an acknowledged 8 removes 6 to 8 and
            // leaves 9 pending.
            std::erase_if(list, [&](const auto& mutation) {
                const bool applied = mutation->mutationIndex <= untilMutationIndex;
                if (applied) MutationStore::Delete(mutation->mutationIndex);
                return applied;
            });
            // Keeps GetMutation from returning a sum that still contains the removed entries. An
            // emptied list gives 0.
            book->sums[objectKey] = book->AddUp(objectKey);
        }
    }
    // Otherwise a killed game would start with the entries both pending and in the cached bank.
    Service<Preferences>().Flush();
}

}  // namespace VNMarket::Market
