/*
 * Gives the whole economy one face: most calls go straight to the manager that holds the data,
 * while balances, affordability and subscriptions draw on several. Changes to currency and
 * inventory go into the ledger, and reading a balance adds what is pending there to what the bank
 * reports. The managers are members, so they live exactly as long as this object, and Initialise
 * passes them to one another.
 */
#pragma once

#include "economy/holdings/bank_manager.h"
#include "economy/holdings/inventory_item_manager.h"
#include "economy/holdings/subscription_manager.h"
#include "economy/ledger/mutation_history_manager.h"
#include "economy/market_delegate.h"
#include "economy/offers/special_offer_manager.h"
#include "economy/products/product_manager.h"

namespace VNMarket::Market {

/// The economy's single entry point: it owns the managers and answers what needs more than one of them. Until the
/// backend has answered, everything rests on its cache and on the ledger.
class MarketManager final : public engine::Tracked {
public:
    using IDelegate = MarketDelegate;

    /// Arbor::Market must be registered first, because cached answers raise their events inside this call. The
    /// delegate may be null.
    void Initialise(const IDelegate* del);
    // Only the product manager is given the handler; the other managers are not told of it.
    void SetAnalyticsHandler(VNAnalytics::Analytics::AnalyticsHandler* handler) {
        m_productManager.SetAnalyticsHandler(handler);
    }

    // Adds the ledger's pending changes to the bank's balance at each call, so a spend counts
    // before the backend has confirmed it.
    std::int64_t GetBalanceForCurrency(const std::string& currencyCode);
    bool CanAffordProduct(const ProductPtr& product);
    // Does not touch the bank's balance: the change is written to the ledger, and
    // GetBalanceForCurrency picks it up from there.
    void DoCurrencyTransaction(const std::string& currencyCode, int amount,
                               const std::optional<std::string>& description) {
        m_mutationHistoryManager.DoBankTransaction(currencyCode, amount, description);
    }
    // A null item is ignored, because the ledger is given the item's code and there would be none
    // to read.
    void DoInventoryTransaction(const ItemPtr& item, int count);

    bool HasPurchasedNoAds() const;
    bool GetSubscribed() const;
    bool IsOwnershipKnown() const;
    bool HasPurchasedProductWithClientID(const std::string& clientID) const {
        // An unknown client id gives a null product, which counts as not purchased.
        return HasPurchasedProduct(GetProductWithClientID(clientID));
    }
    bool HasPurchasedProduct(const ProductPtr& product) const {
        // Ownership of a product is answered from the inventory, not from the product manager, so
        // it also depends on whether the inventory has arrived; see IsOwnershipKnown.
        return m_inventoryItemManager.HasPurchasedProduct(product);
    }

    ProductPtr GetProductWithClientID(const std::string& clientID) const {
        return m_productManager.GetProductWithClientID(clientID);
    }
    ProductPtr GetProductWithCode(const std::string& code) const { return m_productManager.GetProductWithCode(code); }
    std::vector<ProductPtr> GetAllShopProducts(const std::string& category, bool includeInactive) const {
        return m_productManager.GetAllShopProducts(category, includeInactive);
    }
    // The callback is taken by value and moved on, so the caller's own copy is untouched unless it
    // was moved in.
    void BuyProduct(const ProductPtr& product, PurchaseCallback finishedCallback) {
        m_productManager.BuyProduct(product, std::move(finishedCallback));
    }
    // False means that no pop-up was opened, be it for want of a valid offer, a prefab or a free
    // screen.
    bool TryToShowSpecialOfferAtLocation(const std::string& location, bool allowOverOtherPopups) {
        return m_specialOfferManager.TryShowSpecialOfferAtLocation(location, allowOverOtherPopups);
    }

    ItemPtr GetInventoryItemWithClientID(const std::string& clientID) const {
        return m_inventoryItemManager.GetInventoryItemWithClientID(clientID);
    }
    ItemPtr GetInventoryItemWithCode(const std::string& code) const {
        return m_inventoryItemManager.GetInventoryItem(code);
    }
    std::vector<ItemPtr> GetInventoryItemsByCategory(const std::string& category) const {
        return m_inventoryItemManager.GetInventoryItemsByCategory(category);
    }
    std::vector<ItemPtr> GetInventoryItemsByRarity(const std::string& rarity) const {
        return m_inventoryItemManager.GetInventoryItemsByRarity(rarity);
    }
    GroupPtr GetInventoryItemGroupWithGroupID(const std::string& groupID) const {
        return m_inventoryItemManager.GetInventoryItemGroupWithGroupID(groupID);
    }
    RarityPtr GetInventoryItemRarietyWithClientID(const std::string& clientID) const {
        return m_inventoryItemManager.GetInventoryItemRarietyWithClientID(clientID);
    }
    RarityPtr GetInventoryItemRarietyWithID(const std::string& id) const {
        return m_inventoryItemManager.GetInventoryItemRarietyWithID(id);
    }
    std::string GetInventoryCategoryCode(const std::string& categoryID) const {
        return m_inventoryItemManager.GetCategoryCode(categoryID);
    }
    bool PlayerOwnsInventoryItem(const ItemPtr& item) const {
        return m_inventoryItemManager.GetPlayerOwnsInventoryItem(item);
    }
    std::int64_t GetPlayerInventoryQuantityOfInventoryItem(const ItemPtr& item) const {
        return m_inventoryItemManager.GetPlayerInventoryQuantityOfInventoryItem(item);
    }

private:
    // Members are destroyed in reverse order, so the ledger, which the inventory manager is given
    // in Initialise, outlives it. Keep it first.
    MutationHistoryManager m_mutationHistoryManager;
    BankManager m_bankManager;
    InventoryItemManager m_inventoryItemManager;
    // Refers to the product manager declared after it, through a handle that is set in Initialise.
    // It is not usable before that.
    SpecialOfferManager m_specialOfferManager;
    ProductManager m_productManager;
    SubscriptionManager m_subscriptionManager;
};

}  // namespace VNMarket::Market
