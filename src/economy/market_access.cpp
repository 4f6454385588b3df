/*
 * Forwards the game's questions and changes to the market manager, if there is one. Each
 * forwarding method tests its handle first and, without a manager, returns a value-initialised
 * result: null for a record, an empty list or string, 0 or false. A caller therefore need not
 * check for a manager, but cannot tell a missing one from an empty market by such a result alone.
 * Nothing is stored here besides the handles, so the rules about balances, ownership and pending
 * changes belong to the manager.
 */
#include "economy/market_access.h"

#include "economy/market_manager.h"

using namespace VNMarket;

namespace VNCore {

// The pointer may be null; the object then stays usable and answers as an empty catalogue would.
Arbor::LegacyAccess::LegacyAccess(VNMarket::Market::MarketManager* marketManager) : m_marketManager(marketManager) {}

ItemPtr Arbor::LegacyAccess::GetInventoryItemWithClientID(const std::string& clientID) const {
    // The braces make a null shared pointer here, the same answer as for a client id that the
    // catalogue does not hold.
    if (!m_marketManager) return {};
    return m_marketManager->GetInventoryItemWithClientID(clientID);
}

ItemPtr Arbor::LegacyAccess::GetInventoryItemWithCode(const std::string& code) const {
    if (!m_marketManager) return {};
    return m_marketManager->GetInventoryItemWithCode(code);
}

std::vector<ItemPtr> Arbor::LegacyAccess::GetInventoryItemsByCategory(const std::string& category) const {
    if (!m_marketManager) return {};
    return m_marketManager->GetInventoryItemsByCategory(category);
}

std::vector<ItemPtr> Arbor::LegacyAccess::GetInventoryItemsByRarity(const std::string& rarity) const {
    if (!m_marketManager) return {};
    return m_marketManager->GetInventoryItemsByRarity(rarity);
}

GroupPtr Arbor::LegacyAccess::GetInventoryItemGroupWithGroupID(const std::string& groupID) const {
    if (!m_marketManager) return {};
    return m_marketManager->GetInventoryItemGroupWithGroupID(groupID);
}

RarityPtr Arbor::LegacyAccess::GetInventoryItemRarietyWithClientID(const std::string& clientID) const {
    if (!m_marketManager) return {};
    return m_marketManager->GetInventoryItemRarietyWithClientID(clientID);
}

RarityPtr Arbor::LegacyAccess::GetInventoryItemRarietyWithID(const std::string& id) const {
    if (!m_marketManager) return {};
    return m_marketManager->GetInventoryItemRarietyWithID(id);
}

std::string Arbor::LegacyAccess::GetInventoryCategoryCode(const std::string& categoryID) const {
    if (!m_marketManager) return {};
    return m_marketManager->GetInventoryCategoryCode(categoryID);
}

bool Arbor::LegacyAccess::PlayerOwnsInventoryItem(const ItemPtr& invItem) const {
    // For a bool the braces mean false, so without a manager the player owns nothing.
    if (!m_marketManager) return {};
    return m_marketManager->PlayerOwnsInventoryItem(invItem);
}

std::int64_t Arbor::LegacyAccess::GetPlayerInventoryQuantityOfInventoryItem(const ItemPtr& item) const {
    if (!m_marketManager) return {};
    return m_marketManager->GetPlayerInventoryQuantityOfInventoryItem(item);
}

// Const although it changes the inventory: only the handle has to stay unchanged, not the manager
// behind it.
void Arbor::LegacyAccess::DoInventoryTransaction(const ItemPtr& invItem, int count) const {
    if (!m_marketManager) return;
    m_marketManager->DoInventoryTransaction(invItem, count);
}

std::vector<ProductPtr> Arbor::LegacyAccess::GetAllShopProducts(const std::string& category,
                                                                bool includeInactive) const {
    if (!m_marketManager) return {};
    return m_marketManager->GetAllShopProducts(category, includeInactive);
}

// The legacy part gets its own handle to the same manager, so both parts answer from the same
// state.
Arbor::MarketAccess::MarketAccess(VNMarket::Market::MarketManager* marketManager)
    : m_marketManager(marketManager), m_legacyAccess(marketManager) {}

std::int64_t Arbor::MarketAccess::GetBalanceForCurrency(const std::string& currencyCode) const {
    if (!m_marketManager) return {};
    return m_marketManager->GetBalanceForCurrency(currencyCode);
}

bool Arbor::MarketAccess::CanAffordProduct(const ProductPtr& product) const {
    if (!m_marketManager) return {};
    return m_marketManager->CanAffordProduct(product);
}

void Arbor::MarketAccess::DoCurrencyTransaction(const std::string& currencyCode, int amount,
                                                const std::optional<std::string>& description) const {
    // The change is lost, not kept for later, since nothing here queues it.
    if (!m_marketManager) return;
    m_marketManager->DoCurrencyTransaction(currencyCode, amount, description);
}

bool Arbor::MarketAccess::HasPurchasedNoAds() const {
    if (!m_marketManager) return {};
    return m_marketManager->HasPurchasedNoAds();
}

bool Arbor::MarketAccess::HasPurchasedProduct(const ProductPtr& product) const {
    if (!m_marketManager) return {};
    return m_marketManager->HasPurchasedProduct(product);
}

bool Arbor::MarketAccess::HasPurchasedProductWithClientID(const std::string& clientID) const {
    if (!m_marketManager) return {};
    return m_marketManager->HasPurchasedProductWithClientID(clientID);
}

bool Arbor::MarketAccess::IsOwnershipKnown() const {
    // False is the cautious answer: it tells the caller that a "no" from the ownership questions
    // is not final.
    if (!m_marketManager) return {};
    return m_marketManager->IsOwnershipKnown();
}

bool Arbor::MarketAccess::GetSubscribed() const {
    if (!m_marketManager) return {};
    return m_marketManager->GetSubscribed();
}

ProductPtr Arbor::MarketAccess::GetProductWithClientID(const std::string& clientID) const {
    if (!m_marketManager) return {};
    return m_marketManager->GetProductWithClientID(clientID);
}

ProductPtr Arbor::MarketAccess::GetProductWithCode(const std::string& code) const {
    if (!m_marketManager) return {};
    return m_marketManager->GetProductWithCode(code);
}

void Arbor::MarketAccess::BuyProduct(const ProductPtr& product, PurchaseCallback finishedCallback) const {
    // The callback is dropped without being run, so a caller gets no PurchaseResult when there is
    // no manager.
    if (!m_marketManager) return;
    // The callback came by value, so it is moved on instead of copied, and must not be used here
    // afterwards.
    m_marketManager->BuyProduct(product, std::move(finishedCallback));
}

bool Arbor::MarketAccess::TryToShowSpecialOfferAtLocation(const std::string& location,
                                                          bool allowOverOtherPopups) const {
    // False also tells the caller that no pop-up was opened.
    if (!m_marketManager) return {};
    return m_marketManager->TryToShowSpecialOfferAtLocation(location, allowOverOtherPopups);
}

}  // namespace VNCore
