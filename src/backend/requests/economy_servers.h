#pragma once

#include <memory>
#include <vector>

#include "backend/records/holdings.h"
#include "backend/records/products.h"
#include "backend/requests/base_server.h"

// The economy's request objects. A list of hits holds null where the answer has no record of that type.
namespace VNServer::Requests {

template <class T>
using Records = std::vector<std::shared_ptr<T>>;

class BankServer : public BaseServer {
public:
    struct IDelegate {
        virtual ~IDelegate() = default;
        virtual void GetBankSuccess(const Response& response) = 0;
        virtual void GetBankCacheSuccess(const Response& response) = 0;
        virtual void GetBankFail() = 0;
        /// For a cached answer too, so it may be called twice.
        virtual void GetCurrenciesSuccess(const Records<Currency>& currencies) = 0;
        virtual void GetCurrenciesFail() = 0;
    };

    explicit BankServer(IDelegate& delegate) : m_delegate(delegate) {}

    void GetBank(std::int32_t cacheTime);
    void GetCurrencies();

private:
    IDelegate& m_delegate;
};

class InventoryServer : public BaseServer {
public:
    struct IDelegate {
        virtual ~IDelegate() = default;
        virtual void InventorySuccess(const Response& response) = 0;
        virtual void InventoryCacheSuccess(const Response& response) = 0;
        virtual void FailedInventory() = 0;
        /// For a cached answer too, so it may be called twice.
        virtual void SetInventoryItems(const Records<InventoryItem>& items, const Records<InventoryGroup>& groups,
                                       const Records<InventoryCategory>& categories,
                                       const Records<ItemRarity>& rarities) = 0;
        virtual void FailedInventoryItems() = 0;
    };

    explicit InventoryServer(IDelegate& delegate) : m_delegate(delegate) {}

    void GetInventory(std::int32_t cacheTime);
    void GetInventoryItems(std::int32_t cacheTime);

private:
    IDelegate& m_delegate;
};

class ProductServer : public BaseServer {
public:
    struct IDelegate {
        virtual ~IDelegate() = default;
        virtual void GetProductsSuccess(const Response& response) = 0;
        virtual void GetProductsCacheSuccess(const Response& response) = 0;
        virtual void GetProductsFail() = 0;
    };

    explicit ProductServer(IDelegate& delegate) : m_delegate(delegate) {}

    void GetProducts(std::int32_t cacheTime);

private:
    IDelegate& m_delegate;
};

}  // namespace VNServer::Requests
