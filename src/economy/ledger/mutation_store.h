#pragma once

#include <optional>

#include "backend/requests/economy_requests.h"

namespace VNMarket::Market {

/// The ledger's entries in the preference store: one JSON text each, under its index.
struct MutationStore {
    using Mutation = VNServer::Requests::PartialOnlineData::Mutation;

    static constexpr const char* TRANSACTION = "transhist_transaction_";

    static void Write(const Mutation& mutation);
    /// Nothing for an entry that is missing or damaged.
    static std::optional<Mutation> Read(int index);
    static void Delete(int index);
};

}  // namespace VNMarket::Market
