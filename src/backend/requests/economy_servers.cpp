#include "backend/requests/economy_servers.h"

#include "backend/requests/economy_requests.h"

namespace VNServer::Requests {

void BankServer::GetBank(std::int32_t cacheTime) {
    const auto search = CacheSearchCriteria::For<Bank>();
    Economy::GetBank(OptionsWith(cacheTime, GetRequestGroup()), search, {search},
                     Forward(m_delegate, &IDelegate::GetBankFail), Forward(m_delegate, &IDelegate::GetBankSuccess),
                     Forward(m_delegate, &IDelegate::GetBankCacheSuccess));
}

void BankServer::GetCurrencies() {
    const ResponseCallback deliver =
        Guard([this](const Response& response) { m_delegate.GetCurrenciesSuccess(response->GetHits<Currency>()); });
    Economy::GetCurrencies(BaseOptions(), CacheSearchCriteria::For<Currency>(),
                           Forward(m_delegate, &IDelegate::GetCurrenciesFail), deliver, deliver);
}

void InventoryServer::GetInventory(std::int32_t cacheTime) {
    const auto search = CacheSearchCriteria::For<Inventory>();
    Economy::GetInventory(
        OptionsWith(cacheTime, GetRequestGroup()), search, {search}, Forward(m_delegate, &IDelegate::FailedInventory),
        Forward(m_delegate, &IDelegate::InventorySuccess), Forward(m_delegate, &IDelegate::InventoryCacheSuccess));
}

void InventoryServer::GetInventoryItems(std::int32_t cacheTime) {
    const ResponseCallback deliver = Guard([this](const Response& response) {
        m_delegate.SetInventoryItems(response->GetHits<InventoryItem>(), response->GetHelperObjects<InventoryGroup>(),
                                     response->GetHelperObjects<InventoryCategory>(),
                                     response->GetHelperObjects<ItemRarity>());
    });
    const HelperSearches helpers{CacheSearchCriteria::For<InventoryGroup>(),
                                 CacheSearchCriteria::For<InventoryCategory>(), CacheSearchCriteria::For<ItemRarity>()};
    Economy::GetInventoryItems(OptionsWith(cacheTime, GetRequestGroup()), CacheSearchCriteria::For<InventoryItem>(),
                               helpers, Forward(m_delegate, &IDelegate::FailedInventoryItems), deliver, deliver);
}

void ProductServer::GetProducts(std::int32_t cacheTime) {
    ProductRequests::GetProducts(
        OptionsWith(cacheTime, GetRequestGroup()), CacheSearchCriteria::For<Product>(),
        {CacheSearchCriteria::For<ProductCategory>()}, Forward(m_delegate, &IDelegate::GetProductsFail),
        Forward(m_delegate, &IDelegate::GetProductsSuccess), Forward(m_delegate, &IDelegate::GetProductsCacheSuccess));
}

}  // namespace VNServer::Requests
