#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/arbor.h"
#include "economy/market_types.h"
#include "engine/base/handle.h"

namespace VNMarket::Market {
class MarketManager;
}

namespace VNCore {

/// The item catalogue, the player's inventory and the shop's list, item by item. Without the market manager there is
/// nothing in them.
class Arbor::LegacyAccess {
public:
    explicit LegacyAccess(VNMarket::Market::MarketManager* marketManager);

    VNMarket::ItemPtr GetInventoryItemWithClientID(const std::string& clientID) const;
    VNMarket::ItemPtr GetInventoryItemWithCode(const std::string& code) const;
    std::vector<VNMarket::ItemPtr> GetInventoryItemsByCategory(const std::string& category) const;
    std::vector<VNMarket::ItemPtr> GetInventoryItemsByRarity(const std::string& rarity) const;
    VNMarket::GroupPtr GetInventoryItemGroupWithGroupID(const std::string& groupID) const;
    VNMarket::RarityPtr GetInventoryItemRarietyWithClientID(const std::string& clientID) const;
    VNMarket::RarityPtr GetInventoryItemRarietyWithID(const std::string& id) const;
    std::string GetInventoryCategoryCode(const std::string& categoryID) const;

    bool PlayerOwnsInventoryItem(const VNMarket::ItemPtr& invItem) const;
    std::int64_t GetPlayerInventoryQuantityOfInventoryItem(const VNMarket::ItemPtr& item) const;
    void DoInventoryTransaction(const VNMarket::ItemPtr& invItem, int count) const;

    std::vector<VNMarket::ProductPtr> GetAllShopProducts(const std::string& category, bool includeInactive) const;

private:
    engine::Handle<VNMarket::Market::MarketManager> m_marketManager;
};

/// The economy that the backend keeps: currencies, products and offers. The game's own wallet is no part of it.
/// Ownership can change with a purchase, and whenever products, items or the inventory have been fetched. Without the
/// market manager nothing is owned or sold, and a change is dropped.
class Arbor::MarketAccess {
public:
    explicit MarketAccess(VNMarket::Market::MarketManager* marketManager);

    const LegacyAccess& Deprecated() const { return m_legacyAccess; }

    /// Includes what the backend has not yet confirmed; never negative.
    std::int64_t GetBalanceForCurrency(const std::string& currencyCode) const;
    bool CanAffordProduct(const VNMarket::ProductPtr& product) const;
    void DoCurrencyTransaction(const std::string& currencyCode, int amount,
                               const std::optional<std::string>& description) const;

    bool HasPurchasedNoAds() const;
    bool HasPurchasedProduct(const VNMarket::ProductPtr& product) const;
    bool HasPurchasedProductWithClientID(const std::string& clientID) const;
    bool GetSubscribed() const;
    /// False until the items and the inventory have come from the backend or its cache. Until then a "no" from the
    /// questions above only means "not yet known".
    bool IsOwnershipKnown() const;

    VNMarket::ProductPtr GetProductWithClientID(const std::string& clientID) const;
    VNMarket::ProductPtr GetProductWithCode(const std::string& code) const;
    /// The callback runs inside this call; for a null product, never.
    void BuyProduct(const VNMarket::ProductPtr& product, VNMarket::PurchaseCallback finishedCallback) const;

    bool TryToShowSpecialOfferAtLocation(const std::string& location, bool allowOverOtherPopups) const;

private:
    engine::Handle<VNMarket::Market::MarketManager> m_marketManager;
    LegacyAccess m_legacyAccess;
};

}  // namespace VNCore
