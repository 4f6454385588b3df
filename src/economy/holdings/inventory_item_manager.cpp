/*
 * Works out what the player owns from three sources: the server's last inventory answer, the
 * changes held by the ledger, and a set of codes granted on the client by non-consumable products.
 * Beside this it holds the catalogue of items, groups, categories and rarities, which
 * SetInventoryItems replaces as a whole. Purchases are written to the ledger, not into the
 * server's answer. Initialise has to come before the ownership and purchase calls, because it
 * supplies the ledger they use.
 */
#include "economy/holdings/inventory_item_manager.h"

#include "analytics/analytics_access.h"
#include "analytics/records/player_schemas.h"
#include "backend/server_events.h"
#include "economy/ledger/mutation_history_manager.h"
#include "economy/market_events.h"
#include "engine/base/saturate.h"

using namespace VNServer::Requests;
using VNMarket::Events::MarketEvents;

namespace VNMarket::Market {

namespace {

/// Without side effects that name nothing.
std::vector<Product::SideEffect> GrantsOf(const ProductPtr& product) {
    if (!product) return {};
    std::vector<Product::SideEffect> grants = product->sideEffects;
    // Works on a copy, so the product's own list keeps these entries.
    std::erase_if(grants, [](const Product::SideEffect& grant) { return grant.relatedCode.empty(); });
    return grants;
}

}  // namespace

void InventoryItemManager::Initialise(MutationHistoryManager& mutationHistoryManager) {
    // Kept as a plain pointer and not owned, so the ledger has to outlive its use here. It is set
    // before the requests so that whoever reacts to an answer can already ask about ownership.
    m_mutationHistoryManager = &mutationHistoryManager;
    RequestAll();
    VNServer::Events::ServerEvents::NewPlayer.Subscribe(this, &InventoryItemManager::HandleNewPlayer);
}

void InventoryItemManager::RequestAll() {
    m_inventoryServer.GetInventoryItems(0);
    m_inventoryServer.GetInventory(0);
}

void InventoryItemManager::InventorySuccess(const Response& response) {
    m_responseObjectHandler = response;
    MarketEvents::SendInventoryFetchedEvent();
}

void InventoryItemManager::SetInventoryItems(const Records<InventoryItem>& items, const Records<InventoryGroup>& groups,
                                             const Records<InventoryCategory>& categories,
                                             const Records<ItemRarity>& rarities) {
    // Items are held twice: as a list for searches by other fields, and by code for direct lookup.
    // Both have to be refilled together.
    m_inventoryItems = Distinct(items, &InventoryItem::code);
    m_inventoryItemsByCode = Indexed(items, &InventoryItem::code);
    m_inventoryGroups = Indexed(groups, &InventoryGroup::objectID);
    m_inventoryCategories = Indexed(categories, &InventoryCategory::code);
    m_itemRarities = Distinct(rarities, &ItemRarity::objectID);
    // Sent last, so that listeners find the complete new catalogue.
    MarketEvents::SendInventoryItemsFetchedEvent();
}

ItemPtr InventoryItemManager::GetInventoryItem(const std::string& code) const {
    return Find(m_inventoryItemsByCode, code);
}

ItemPtr InventoryItemManager::GetInventoryItemWithClientID(const std::string& clientID) const {
    return FirstWith(m_inventoryItems, &InventoryItem::clientID, clientID);
}

std::vector<ItemPtr> InventoryItemManager::GetInventoryItemsByCategory(const std::string& categoryCode) const {
    const auto category = Find(m_inventoryCategories, categoryCode);
    if (!category) return {};
    // Items refer to their category by object ID, so the code is first turned into the category's
    // record.
    return AllWith(m_inventoryItems, &InventoryItem::categoryID, category->objectID);
}

std::vector<ItemPtr> InventoryItemManager::GetInventoryItemsByRarity(const std::string& rarityCode) const {
    const auto rarities = AllWith(m_itemRarities, &ItemRarity::code, rarityCode);
    if (rarities.empty()) return {};
    // Rarities are distinct by object ID, not by code, so several may match; the last one decides.
    return AllWith(m_inventoryItems, &InventoryItem::itemRarityID, rarities.back()->objectID);
}

std::string InventoryItemManager::GetCategoryCode(const std::string& categoryID) const {
    for (const auto& [code, category] : m_inventoryCategories) {
        if (category->objectID == categoryID) return code;
    }
    return "";
}

RarityPtr InventoryItemManager::GetInventoryItemRarietyWithID(const std::string& id) const {
    return FirstWith(m_itemRarities, &ItemRarity::objectID, id);
}

RarityPtr InventoryItemManager::GetInventoryItemRarietyWithClientID(const std::string& clientID) const {
    for (const ItemPtr& item : AllWith(m_inventoryItems, &InventoryItem::clientID, clientID)) {
        // Several items may share a client ID. Those whose rarity is unknown are passed over, and
        // the first known rarity is the answer.
        if (RarityPtr rarity = GetInventoryItemRarietyWithID(item->itemRarityID)) return rarity;
    }
    return nullptr;
}

GroupPtr InventoryItemManager::GetInventoryItemGroupWithGroupID(const std::string& groupID) const {
    return Find(m_inventoryGroups, groupID);
}

std::shared_ptr<const Inventory> InventoryItemManager::GetInventoryObjectFromCache() const {
    return PlayerRecordOf<Inventory>(m_responseObjectHandler);
}

std::int64_t InventoryItemManager::ServerCountOf(const std::string& code) const {
    const auto inventory = GetInventoryObjectFromCache();
    return inventory ? InventoryExtensions::GetInventoryItemBalance(*inventory, code) : 0;
}

bool InventoryItemManager::Owns(const std::string& code) const {
    // A server count of 2 and a ledger balance of -2 add up to 0, so the item is not owned unless
    // the client set names it. The addition saturates, so extreme counts cannot overflow and
    // change sign.
    return engine::SaturatingAdd(ServerCountOf(code), m_mutationHistoryManager->GetInventoryItemBalance(code)) > 0 ||
           m_clientNonConsumablePurchases.contains(code);
}

bool InventoryItemManager::GetPlayerOwnsInventoryItem(const ItemPtr& item) const {
    return item && Owns(item->code);
}

bool InventoryItemManager::HasPurchasedProduct(const ProductPtr& product) const {
    const auto grants = GrantsOf(product);
    // all_of is true for an empty list, so without the first test a product that grants nothing
    // would count as purchased.
    return !grants.empty() && std::ranges::all_of(grants, [&](const auto& grant) { return Owns(grant.relatedCode); });
}

std::int64_t InventoryItemManager::GetPlayerInventoryQuantityOfInventoryItem(const ItemPtr& item) const {
    if (!item) return 0;
    // The client set is not counted here, so an item can be owned through it while its quantity is
    // 0.
    return engine::SaturatingAdd(ServerCountOf(item->code), m_mutationHistoryManager->GetInventoryMutation(item->code));
}

void InventoryItemManager::PurchaseInventoryItemsFromProduct(const ProductPtr& product) {
    // A null product has no grants, so the loop body, which reads its code, is not reached. Each
    // grant makes one ledger transaction and one analytics event.
    for (const Product::SideEffect& grant : GrantsOf(product)) {
        m_mutationHistoryManager->DoInventoryTransaction(grant.relatedCode, grant.quantity);
        VNCore::Arbor::Analytics()->AddEvent(VNAnalytics::Analytics::GameItemSchema(
            grant.relatedCode, grant.quantity, "purchase from product " + product->code));
    }
}

void InventoryItemManager::AddProductSideEffectsToPlayerInventory(const ProductPtr& product) {
    if (!product || product->consumable) return;
    // The set holds a code once, so adding the same product again changes nothing.
    for (const Product::SideEffect& grant : GrantsOf(product)) m_clientNonConsumablePurchases.insert(grant.relatedCode);
}

void InventoryItemManager::RemoveProductSideEffectsFromPlayerInventory(const ProductPtr& product) {
    if (!product || product->consumable) return;
    // A code that is not in the set is ignored. The ledger and the server's count are untouched,
    // so Owns may still be true afterwards.
    for (const Product::SideEffect& grant : GrantsOf(product)) m_clientNonConsumablePurchases.erase(grant.relatedCode);
}

}  // namespace VNMarket::Market
