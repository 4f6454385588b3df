#include "backend/requests/economy_requests.h"

using namespace VNCore;

namespace VNServer::Requests {

namespace {

enum class WhileFrozen { HELD_BACK, SENT };

Server::Request Fetch(std::string endpoint, CacheSearchCriteria hitSearch, HelperSearches helperSearches,
                      WhileFrozen whileFrozen = WhileFrozen::HELD_BACK) {
    return {.endpoint = std::move(endpoint),
            .hitCacheSearch = std::move(hitSearch),
            .helperCacheSearch = std::move(helperSearches),
            .cacheToDisk = true,
            .ignoreFrozenRequestsFlag = whileFrozen == WhileFrozen::SENT};
}

Table ToTable(const PartialOnlineData::Mutation& mutation) {
    const bool isItem = mutation.objectType == PartialOnlineData::ObjectType::INVENTORY;
    const Table parameters{{"type", mutation.type},
                           {"amount", mutation.amount},
                           {"description", mutation.description},
                           {isItem ? "item_code" : "currency_code", mutation.objectKey}};
    return {{"mutation_index", mutation.mutationIndex},
            {"parameters", parameters},
            {"object_type", isItem ? PartialOnlineData::INVENTORY_OBJECT : PartialOnlineData::BANK_OBJECT}};
}

}  // namespace

void Economy::GetBank(const BaseOptions& options, CacheSearchCriteria hitSearch, HelperSearches helperSearches,
                      ErrorCallback error, ResponseCallback success, ResponseCallback cache) {
    options.Queue(Fetch("bank", hitSearch, helperSearches, WhileFrozen::SENT), error, success, cache);
}

void Economy::GetInventoryItems(const BaseOptions& options, CacheSearchCriteria hitSearch,
                                HelperSearches helperSearches, ErrorCallback error, ResponseCallback success,
                                ResponseCallback cache) {
    options.Queue(Fetch("inventory-items", hitSearch, helperSearches), error, success, cache);
}

void Economy::GetInventory(const BaseOptions& options, CacheSearchCriteria hitSearch, HelperSearches helperSearches,
                           ErrorCallback error, ResponseCallback success, ResponseCallback cache) {
    options.Queue(Fetch("inventory", hitSearch, helperSearches, WhileFrozen::SENT), error, success, cache);
}

void Economy::GetCurrencies(const BaseOptions& options, CacheSearchCriteria hitSearch, ErrorCallback error,
                            ResponseCallback success, ResponseCallback cache) {
    options.Queue(Fetch("currencies", hitSearch, {}), error, success, cache);
}

void Economy::GetProducts(const BaseOptions& options, CacheSearchCriteria hitSearch, ErrorCallback error,
                          ResponseCallback success, ResponseCallback cache) {
    ProductRequests::GetProducts(options, hitSearch, {}, error, success, cache);
}

void ProductRequests::GetProducts(const BaseOptions& options, CacheSearchCriteria hitSearch,
                                  HelperSearches helperSearches, ErrorCallback error, ResponseCallback success,
                                  ResponseCallback cache) {
    options.Queue(Fetch("products", hitSearch, helperSearches), error, success, cache);
}

void PartialOnlineData::PartialOnlineDataOptions::UpdateArgs(Table& args) const {
    BaseOptions::UpdateArgs(args);
    List queue;
    for (const Mutation& mutation : m_data) queue.emplace_back(ToTable(mutation));
    args.Set("queue", std::move(queue));
    if (m_returnedTypes) args.Set("returned_object_types", List(m_returnedTypes->begin(), m_returnedTypes->end()));
}

void PartialOnlineData::SendPartialOnlineData(const PartialOnlineDataOptions& options, ErrorCallback error,
                                              ResponseCallback success) {
    options.Queue({.method = "POST", .endpoint = "partial-online-data"}, error, success);
}

}  // namespace VNServer::Requests
