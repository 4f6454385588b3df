#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/requests/economy_requests.h"
#include "engine/base/handle.h"

namespace VNMarket::Market {

/// The offline ledger. Every change of a balance or an item count is stored under a rising index, and counts as pending
/// until the backend acknowledges that index. The backend applies each index once, so entries may be sent any number
/// of times, but an entry must never change, nor its index be used again, once it may have been sent.
class MutationHistoryManager final : public engine::Tracked {
public:
    using Mutation = VNServer::Requests::PartialOnlineData::Mutation;
    using ObjectType = VNServer::Requests::PartialOnlineData::ObjectType;

    static constexpr const char* MUTATION_INDEX = "transhist_transaction_id";
    static constexpr const char* LAST_MUTATION_INDEX = "last_transhist_transaction_id";
    static constexpr const char* TYPE_TRANSACTION = "transaction";
    /// The settings can raise these two limits, never lower them.
    static constexpr int DEFAULT_TIMEOUT = 10'000;
    static constexpr int DEFAULT_POSITIVE_MUTATIONS_COUNT = 10;

    /// Loads what earlier runs left pending, and sends it.
    void Initialise();

    /// Each tells whether the change was recorded; an amount of 0 is not.
    bool DoBankTransaction(const std::string& currencyId, int amount, const std::optional<std::string>& description);
    bool DoInventoryTransaction(const std::string& inventoryCode, int amount);
    bool AddMutation(ObjectType type, const std::string& mutationType, const std::string& objectKey, int amount,
                     const std::optional<std::string>& description);

    /// The pending sums, as last calculated.
    std::int64_t GetBankMutation(const std::string& currencyId);
    std::int64_t GetInventoryMutation(const std::string& inventoryCode);
    /// An item's pending sum, added up now.
    std::int64_t GetInventoryItemBalance(const std::string& code) const;
    /// Each adds a pending sum up and remembers it.
    std::int64_t CalculateMutation(const std::string& objectKey, ObjectType type);
    std::int64_t CalculateBankMutation(const std::string& currencyId);
    std::int64_t CalculateInventoryMutation(const std::string& inventoryCode);

    /// While offline, a grant that would take the key's pending sum past its cap is refused. 0 is no cap.
    int GetMutationCap(const std::string& objectKey, ObjectType type) const;
    void SetMutationCap(const std::string& objectKey, ObjectType type, int newCap);

    /// Whether the last send is longer ago than grants are held back.
    bool TimeOut() const;
    /// Sends all that is pending, if a send is due or forced.
    void RequestSendToServer(bool forceSend);
    /// Forgets every entry up to an index that the backend has applied.
    void ClearQueue(int untilMutationIndex);

    static int CompareMutations(const Mutation& x, const Mutation& y);

private:
    /// The pending changes of one object type, by currency or item code.
    struct Book {
        std::map<std::string, std::vector<std::shared_ptr<Mutation>>> mutations;
        std::map<std::string, std::int64_t> sums;
        std::map<std::string, int> caps;

        std::int64_t AddUp(const std::string& objectKey) const;
    };

    Book& BookOf(ObjectType type) { return type == ObjectType::BANK ? m_bank : m_inventory; }
    const Book& BookOf(ObjectType type) const { return type == ObjectType::BANK ? m_bank : m_inventory; }

    void Load();
    void AddToTree(const std::shared_ptr<Mutation>& mutation);
    bool ExceedsCap(const Mutation& change);
    /// False when the change needs a new entry and no index is left.
    bool AddMutationInternal(Mutation change);
    bool CanMerge(const Mutation& change) const;
    void SetLastMutation(std::shared_ptr<Mutation> mutation) { m_lastMutation = std::move(mutation); }
    /// Gives the waiting entries the indexes after `acknowledged`, the backend's own last one.
    void Renumber(int acknowledged);
    void SetNextIndexAfter(int index);
    void CheckIfNeedsSendToServer(int amount);
    std::int64_t GetMutation(const std::string& objectKey, ObjectType type);
    std::vector<Mutation> PendingInOrder() const;

    void SendPartialOnlineDataSuccessCallback(const VNServer::Server::Response& response);
    /// The entries stay, and go out again with the next send.
    void SendPartialOnlineDataErrorCallback(const VNCore::Table& /*error*/) {}

    Book m_bank;
    Book m_inventory;
    /// The newest entry, for as long as a grant may merge into it.
    std::shared_ptr<Mutation> m_lastMutation;
    /// The last index that the backend acknowledged.
    int m_lastMutationIndexSent = 0;
    /// The index of the next new entry. The largest int is never used, so that no index is used twice.
    int m_currentMutationIndex = 1;
    /// The highest index that this run has sent.
    int m_highestIndexSent = 0;
    /// When this run last sent.
    std::int64_t m_timeStamp = 0;
    bool m_canSendToServer = false;
    /// New entries since a send was last due.
    int m_positiveMutationCount = 0;
    int m_timeOutMax = DEFAULT_TIMEOUT;
    int m_mutationCountMax = DEFAULT_POSITIVE_MUTATIONS_COUNT;
};

}  // namespace VNMarket::Market
