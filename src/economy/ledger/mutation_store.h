#pragma once

#include <optional>
#include <vector>

#include "backend/requests/economy_requests.h"

namespace VNMarket::Market {

/// The ledger's entries in the preference store: one JSON text each, under its index.
struct MutationStore {
    using Mutation = VNServer::Requests::PartialOnlineData::Mutation;

    static constexpr const char* TRANSACTION = "transhist_transaction_";
    /// Far more entries than a player makes in a lifetime, and far from where the indexes would saturate: an index or
    /// a count past it was never written by the game, and is damage.
    static constexpr int MAX_INDEX = 1 << 30;

    /// The indexes of the stored entries, damaged ones too, in ascending order. An entry whose name holds an index
    /// that the game cannot have written is set aside.
    static std::vector<int> StoredIndexes();
    static void Write(const Mutation& mutation);
    /// Nothing for an entry that is missing, or damaged in this generation and the one before; a damaged one is set
    /// aside, and that of the generation before written in its place.
    static std::optional<Mutation> Read(int index);
    static void Delete(int index);
};

}  // namespace VNMarket::Market
