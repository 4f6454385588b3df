/*
 * Combines the answers of several managers: a balance is the bank's figure plus the ledger's
 * pending changes, and a subscription is an item that the player owns. Initialise wires the
 * managers together and has to run before the questions are asked.
 */
#include "economy/market_manager.h"

#include "engine/base/saturate.h"
#include "settings/sections.h"

using namespace VNGameSettings;
using VNServer::Requests::ProductExtensions;

namespace VNMarket::Market {

void MarketManager::Initialise(const IDelegate* del) {
    // The ledger is first, so that no balance is ever read without what is pending. The catalogue is last, because its
    // answer fills the offers.
    m_mutationHistoryManager.Initialise();
    m_bankManager.Initialise();
    m_inventoryItemManager.Initialise(m_mutationHistoryManager);
    // This only stores the product manager's address, so that manager need not be initialised yet.
    // The offers need it before the catalogue arrives, to look up their products.
    m_specialOfferManager.Initialise(m_productManager, del);
    m_productManager.Initialise(m_inventoryItemManager, m_specialOfferManager);
}

std::int64_t MarketManager::GetBalanceForCurrency(const std::string& currencyCode) {
    const std::int64_t pending = m_mutationHistoryManager.GetBankMutation(currencyCode);
    // With 100 in the bank and -30 pending the balance is 70; with 20 and -30 it is 0, not -10.
    // The sum saturates, so huge values cannot wrap round.
    return std::max<std::int64_t>(0, engine::SaturatingAdd(pending, m_bankManager.GetCurrencyBalance(currencyCode)));
}

bool MarketManager::CanAffordProduct(const ProductPtr& product) {
    // A null product gets an empty currency, which ends the test below before the product is
    // dereferenced.
    const std::string currency = product ? ProductExtensions::GetCostCurrency(*product) : "";
    return !currency.empty() && ProductExtensions::HasSoundTerms(*product) &&
           GetBalanceForCurrency(currency) >= ProductExtensions::GetCost(*product);
}

void MarketManager::DoInventoryTransaction(const ItemPtr& item, int count) {
    if (item) m_mutationHistoryManager.DoInventoryTransaction(item->code, count);
}

bool MarketManager::HasPurchasedNoAds() const {
    const auto settings = Sections::Find(&Sections::Document::marketSettings);
    return settings && !settings->noAdsClientID.empty() && HasPurchasedProductWithClientID(settings->noAdsClientID);
}

bool MarketManager::IsOwnershipKnown() const {
    return m_inventoryItemManager.HasInventory() && !m_inventoryItemManager.GetInventoryItems().empty();
}

bool MarketManager::GetSubscribed() const {
    // No client id means not subscribed; an id without an item gives a null item, which nobody
    // owns.
    const auto clientID = m_subscriptionManager.GetSubscriptionInventoryItemClientID();
    return clientID && PlayerOwnsInventoryItem(GetInventoryItemWithClientID(*clientID));
}

}  // namespace VNMarket::Market
