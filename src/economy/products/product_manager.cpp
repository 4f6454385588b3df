/*
 * Keeps a copy of the backend's product catalogue, answers lookups in it and sells its products
 * against the player's balance. Fresh and cached answers both end in RebuildCatalogue, which
 * replaces the catalogue, hands the offers on and then tells listeners. BuyProduct leads through
 * PurchaseWithSoftCurrency to FinishedPurchaseRoutine, which clears the shared purchase state
 * before it reports. Initialise must come first, since rebuilding and buying both use the managers
 * it stores.
 */
#include "economy/products/product_manager.h"

#include "analytics/analytics_access.h"
#include "analytics/records/player_schemas.h"
#include "backend/server_events.h"
#include "economy/holdings/inventory_item_manager.h"
#include "economy/market_access.h"
#include "economy/market_events.h"
#include "economy/offers/special_offer_manager.h"
#include "economy/products/market_texts.h"
#include "engine/base/saturate.h"
#include "platform/log.h"

using namespace VNServer::Requests;
using VNAnalytics::Analytics::CurrencyTransactionSchema;
using VNCore::Arbor;
using VNMarket::Events::MarketEvents;

namespace VNMarket::Market {

namespace {

// A product with no cost currency gets an empty price.
std::string PriceOf(const Product& product) {
    const std::string currency = ProductExtensions::GetCostCurrency(product);
    return currency.empty() ? "" : MarketTexts::Amount(ProductExtensions::GetCost(product), currency);
}

}  // namespace

void ProductManager::Initialise(InventoryItemManager& inventoryItemManager, SpecialOfferManager& specialOfferManager) {
    m_inventoryItemManager = &inventoryItemManager;
    m_specialOfferManager = &specialOfferManager;
    // Requested after both managers are stored, because the answer is passed on to the offer
    // manager.
    GetServerProducts();
    VNServer::Events::ServerEvents::NewPlayer.Subscribe(this, &ProductManager::HandleNewPlayer);
}

void ProductManager::SetAnalyticsHandler(VNAnalytics::Analytics::AnalyticsHandler* analyticsHandler) {
    m_analyticsHandler = analyticsHandler;
}

void ProductManager::RebuildCatalogue(const Response& response) {
    const auto products = response->GetHits<Product>();
    for (const auto& product : products) {
        // Set before Distinct, whose list holds the records as const.
        if (product) product->localizedPrice = PriceOf(*product);
    }
    m_tolvaProducts = Distinct(products, &Product::code);
    m_productCategories = Indexed(response->GetHelperObjects<ProductCategory>(), &ProductCategory::objectID);
    m_specialOfferManager->SetSpecialOffers(
        Distinct(response->GetHelperObjects<ProductSpecialOffer>(), &ProductSpecialOffer::objectID));
    // Sent last, so that listeners find the new products, categories and offers in place.
    MarketEvents::SendProductsFetchedEvent();
}

ProductPtr ProductManager::GetProductWithClientID(const std::string& clientID) const {
    // Client ids may repeat in the list, and then the first match wins; null when there is none.
    return FirstWith(m_tolvaProducts, &Product::clientID, clientID);
}

ProductPtr ProductManager::GetProductWithCode(const std::string& code) const {
    // Distinct has dropped empty and repeated codes, so there is at most one match, and an empty
    // code finds null.
    return FirstWith(m_tolvaProducts, &Product::code, code);
}

std::vector<ProductPtr> ProductManager::GetAllShopProducts(bool includeInactive) const {
    std::vector<ProductPtr> products;
    for (const ProductPtr& product : m_tolvaProducts) {
        if (product->showInShop && (product->active || includeInactive)) products.push_back(product);
    }
    return products;
}

std::vector<ProductPtr> ProductManager::GetAllShopProducts(const std::string& category, bool includeInactive) const {
    std::vector<ProductPtr> products = GetAllShopProducts(includeInactive);
    std::erase_if(products, [&](const ProductPtr& product) {
        // The product holds its category's object id, while the argument is a category code, so
        // the id is resolved first.
        const auto own = Find(m_productCategories, product->category);
        return !own || own->code != category;
    });
    return products;
}

void ProductManager::BuyProduct(ProductPtr product, PurchaseCallback finishedCallback) {
    if (!product) return;
    m_finishedCallback = std::move(finishedCallback);
    if (!m_purchaseInProgress) PurchaseWithSoftCurrency(product);
}

void ProductManager::PurchaseWithSoftCurrency(const ProductPtr& product) {
    const Arbor::MarketAccess& market = *Arbor::Market();
    if (!ProductExtensions::HasSoundTerms(*product)) {
        platform::Log::Warning("the product {} is not sold: its price or one of its grants is not above 0",
                               product->code);
    }
    if (!market.CanAffordProduct(product)) return FinishedPurchaseRoutine(PurchaseResult::CANNOT_AFFORD);

    // Set before the items are granted, so that a BuyProduct call made from there starts no second
    // purchase.
    m_purchaseInProgress = product;
    m_inventoryItemManager->PurchaseInventoryItemsFromProduct(product);

    // A cost of 250 becomes a debit of -250.
    const int debit = engine::SaturatingSubtract(0, ProductExtensions::GetCost(*product));
    market.DoCurrencyTransaction(ProductExtensions::GetCostCurrency(*product), debit, product->name);
    Arbor::Analytics()->AddEvent(
        CurrencyTransactionSchema(CurrencyTransactionSchema::CurrencyType::SOFT, product->currencyCode, debit,
                                  market.GetBalanceForCurrency(product->currencyCode), "purchase_with_soft_currency"));
    FinishedPurchaseRoutine(PurchaseResult::SUCCESS);
}

void ProductManager::FinishedPurchaseRoutine(PurchaseResult result) {
    // After CANNOT_AFFORD this is null, since the purchase had not begun, and so the callback gets
    // no product.
    const ProductPtr product = std::exchange(m_purchaseInProgress, nullptr);
    // NONE reports nothing and leaves the callback stored.
    if (result == PurchaseResult::NONE) return;

    // Taken first, because a listener may start the next purchase.
    const PurchaseCallback finished = std::exchange(m_finishedCallback, nullptr);
    if (result == PurchaseResult::SUCCESS) MarketEvents::SendProductPurchasedEvent();
    if (finished) finished(product, result);
}

}  // namespace VNMarket::Market
