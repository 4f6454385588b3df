#pragma once

#include <set>

#include "backend/records/player.h"
#include "backend/requests/economy_servers.h"
#include "economy/market_types.h"
#include "economy/records.h"
#include "engine/base/handle.h"

namespace VNMarket::Market {

class MutationHistoryManager;

/// Mirrors the item catalogue and the player's inventory. An item is owned while the backend's count and the ledger's
/// pending sum add up to more than 0, or when it was granted locally.
class InventoryItemManager final : public engine::Tracked, private VNServer::Requests::InventoryServer::IDelegate {
public:
    void Initialise(MutationHistoryManager& mutationHistoryManager);

    const std::vector<ItemPtr>& GetInventoryItems() const { return m_inventoryItems; }
    ItemPtr GetInventoryItem(const std::string& code) const;
    ItemPtr GetInventoryItemWithClientID(const std::string& clientID) const;
    std::vector<ItemPtr> GetInventoryItemsByCategory(const std::string& categoryCode) const;
    std::vector<ItemPtr> GetInventoryItemsByRarity(const std::string& rarityCode) const;
    /// "" for an unknown category.
    std::string GetCategoryCode(const std::string& categoryID) const;
    RarityPtr GetInventoryItemRarietyWithID(const std::string& id) const;
    RarityPtr GetInventoryItemRarietyWithClientID(const std::string& clientID) const;
    GroupPtr GetInventoryItemGroupWithGroupID(const std::string& groupID) const;

    bool HasInventory() const { return m_responseObjectHandler != nullptr; }
    std::shared_ptr<const VNServer::Requests::Inventory> GetInventoryObjectFromCache() const;
    bool GetPlayerOwnsInventoryItem(const ItemPtr& item) const;
    /// Whether the product grants something and all of that is owned.
    bool HasPurchasedProduct(const ProductPtr& product) const;
    /// May be negative.
    std::int64_t GetPlayerInventoryQuantityOfInventoryItem(const ItemPtr& item) const;

    /// Writes what the product grants into the ledger.
    void PurchaseInventoryItemsFromProduct(const ProductPtr& product);
    /// Grants a product that is not consumable for this run only, without telling the backend; and takes that back.
    void AddProductSideEffectsToPlayerInventory(const ProductPtr& product);
    void RemoveProductSideEffectsFromPlayerInventory(const ProductPtr& product);

private:
    using Response = VNServer::Server::Response;
    using InventoryItem = VNServer::Requests::InventoryItem;
    using InventoryGroup = VNServer::Requests::InventoryGroup;
    using InventoryCategory = VNServer::Requests::InventoryCategory;
    using ItemRarity = VNServer::Requests::ItemRarity;
    template <class T>
    using Records = VNServer::Requests::Records<T>;

    void HandleNewPlayer(const VNServer::Requests::Player& /*player*/) { RequestAll(); }
    void RequestAll();
    std::int64_t ServerCountOf(const std::string& code) const;
    bool Owns(const std::string& code) const;

    void InventorySuccess(const Response& response) override;
    void InventoryCacheSuccess(const Response& response) override { m_responseObjectHandler = response; }
    void FailedInventory() override {}
    void SetInventoryItems(const Records<InventoryItem>& items, const Records<InventoryGroup>& groups,
                           const Records<InventoryCategory>& categories, const Records<ItemRarity>& rarities) override;
    void FailedInventoryItems() override {}

    VNServer::Requests::InventoryServer m_inventoryServer{*this};
    RecordList<InventoryItem> m_inventoryItems;
    RecordMap<InventoryItem> m_inventoryItemsByCode;
    /// By object id.
    RecordMap<InventoryGroup> m_inventoryGroups;
    /// By code.
    RecordMap<InventoryCategory> m_inventoryCategories;
    RecordList<ItemRarity> m_itemRarities;
    Response m_responseObjectHandler;
    std::set<std::string> m_clientNonConsumablePurchases;
    engine::Handle<MutationHistoryManager> m_mutationHistoryManager;
};

}  // namespace VNMarket::Market
