#pragma once

#include "backend/records/player.h"
#include "backend/requests/economy_servers.h"
#include "economy/market_types.h"
#include "economy/records.h"
#include "engine/base/handle.h"

namespace VNAnalytics::Analytics {
class AnalyticsHandler;
}

namespace VNMarket::Market {

class InventoryItemManager;
class SpecialOfferManager;

/// Mirrors the product catalogue and sells its products for soft currency. A purchase goes through the ledger, so it
/// takes effect at once, online or not.
class ProductManager final : public engine::Tracked, private VNServer::Requests::ProductServer::IDelegate {
public:
    using PurchaseResult = VNMarket::PurchaseResult;

    void Initialise(InventoryItemManager& inventoryItemManager, SpecialOfferManager& specialOfferManager);
    void SetAnalyticsHandler(VNAnalytics::Analytics::AnalyticsHandler* analyticsHandler);

    bool HasProducts() const { return !m_tolvaProducts.empty(); }
    ProductPtr GetProductWithClientID(const std::string& clientID) const;
    ProductPtr GetProductWithCode(const std::string& code) const;
    std::vector<ProductPtr> GetAllShopProducts(bool includeInactive) const;
    /// A product whose category is unknown is in none.
    std::vector<ProductPtr> GetAllShopProducts(const std::string& category, bool includeInactive) const;

    /// Only the first of a product's costs counts. A call made during a purchase only takes over its result.
    void BuyProduct(ProductPtr product, PurchaseCallback finishedCallback);

private:
    using Response = VNServer::Server::Response;

    void HandleNewPlayer(const VNServer::Requests::Player& /*player*/) { GetServerProducts(); }
    void GetServerProducts() { m_productServer.GetProducts(0); }
    void RebuildCatalogue(const Response& response);
    void PurchaseWithSoftCurrency(const ProductPtr& product);
    void FinishedPurchaseRoutine(PurchaseResult result);

    void GetProductsSuccess(const Response& response) override { RebuildCatalogue(response); }
    void GetProductsCacheSuccess(const Response& response) override { RebuildCatalogue(response); }
    void GetProductsFail() override {}

    PurchaseCallback m_finishedCallback;
    VNServer::Requests::ProductServer m_productServer{*this};
    std::vector<ProductPtr> m_tolvaProducts;
    /// By object id.
    RecordMap<VNServer::Requests::ProductCategory> m_productCategories;
    ProductPtr m_purchaseInProgress;
    engine::Handle<VNAnalytics::Analytics::AnalyticsHandler> m_analyticsHandler;
    engine::Handle<InventoryItemManager> m_inventoryItemManager;
    engine::Handle<SpecialOfferManager> m_specialOfferManager;
};

}  // namespace VNMarket::Market
