#pragma once

#include <optional>
#include <vector>

#include "backend/requests/economy_requests.h"

namespace VNMarket::Market {

/// The ledger's entries in the preference store: one JSON text each, under its index.
struct MutationStore {
    using Mutation = VNServer::Requests::PartialOnlineData::Mutation;

    static constexpr const char* TRANSACTION = "transhist_transaction_";

    /// The indexes of the stored entries, damaged ones too, in ascending order.
    static std::vector<int> StoredIndexes();
    static void Write(const Mutation& mutation);
    /// Nothing for an entry that is missing or damaged.
    static std::optional<Mutation> Read(int index);
    static void Delete(int index);
};

}  // namespace VNMarket::Market
