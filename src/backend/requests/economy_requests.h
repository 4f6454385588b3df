#pragma once

#include <optional>
#include <vector>

#include "backend/requests/base_server.h"

namespace VNServer::Requests {

using HelperSearches = std::vector<CacheSearchCriteria>;

/// The catalogue and what the player holds. Every answer is kept on disk.
struct Economy {
    static void GetBank(const BaseOptions& options, CacheSearchCriteria hitSearch, HelperSearches helperSearches,
                        ErrorCallback error, ResponseCallback success, ResponseCallback cache);
    static void GetInventoryItems(const BaseOptions& options, CacheSearchCriteria hitSearch,
                                  HelperSearches helperSearches, ErrorCallback error, ResponseCallback success,
                                  ResponseCallback cache);
    static void GetInventory(const BaseOptions& options, CacheSearchCriteria hitSearch, HelperSearches helperSearches,
                             ErrorCallback error, ResponseCallback success, ResponseCallback cache);
    static void GetCurrencies(const BaseOptions& options, CacheSearchCriteria hitSearch, ErrorCallback error,
                              ResponseCallback success, ResponseCallback cache);
    static void GetProducts(const BaseOptions& options, CacheSearchCriteria hitSearch, ErrorCallback error,
                            ResponseCallback success, ResponseCallback cache);
};

struct ProductRequests {
    struct GetProductsOptions : BaseOptions {};

    static void GetProducts(const BaseOptions& options, CacheSearchCriteria hitSearch, HelperSearches helperSearches,
                            ErrorCallback error, ResponseCallback success, ResponseCallback cache);
};

/// Uploads the economy's offline ledger.
struct PartialOnlineData {
    static constexpr const char* BANK_OBJECT = "bank";
    static constexpr const char* INVENTORY_OBJECT = "base_inventory";

    enum class ObjectType { BANK, INVENTORY };

    /// One entry of the ledger.
    struct Mutation {
        std::int32_t mutationIndex = 0;
        std::int32_t amount = 0;
        std::string type;
        std::optional<std::string> description;
        ObjectType objectType = ObjectType::BANK;
        /// The currency's or the item's code.
        std::string objectKey;
    };

    struct PartialOnlineDataOptions : BaseOptions {
        PartialOnlineDataOptions(std::vector<Mutation> data, std::optional<std::vector<std::string>> returnedTypes)
            : m_data(std::move(data)), m_returnedTypes(std::move(returnedTypes)) {}
        void UpdateArgs(VNCore::Table& args) const override;

    private:
        std::vector<Mutation> m_data;
        std::optional<std::vector<std::string>> m_returnedTypes;
    };

    static void SendPartialOnlineData(const PartialOnlineDataOptions& options, ErrorCallback error,
                                      ResponseCallback success);
};

}  // namespace VNServer::Requests
