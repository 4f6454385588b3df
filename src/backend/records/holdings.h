#pragma once

#include "backend/model/server_object.h"

namespace VNServer::Requests {

struct PurchaseRule : ServerObjectDocument {
    std::string productCode;
    std::int32_t multiplier = 0;
    std::int32_t quantity = 0;

    void AddMappings() const override;
};

/// A soft currency.
struct Currency : ServerObjectDocument {
    std::vector<PurchaseRule> purchaseRules;
    std::string name;
    std::string plural;
    std::string code;
    std::int32_t giftedAtRegistration = 0;
    std::string imageUrl;

    void AddMappings() const override;
};

/// The player's balance of each currency, by currency code.
struct Bank : ServerObjectDocument {
    std::map<std::string, std::int32_t> balances;

    void AddMappings() const override;
};

/// How many of each item the player holds, by item code.
struct Inventory : ServerObjectDocument {
    std::map<std::string, std::int32_t> balances;
    std::string playerID;

    void AddMappings() const override;
};

/// One entry of the item catalogue.
struct InventoryItem : ServerObjectDocument {
    std::string name;
    std::string description;
    bool consumable = false;
    std::string clientID;
    std::string categoryID;
    std::string groupId;
    std::string imageURL;
    std::string code;
    std::vector<PurchaseRule> purchaseRules;
    std::int32_t maxQuantity = 0;
    std::string itemRarityID;

    void AddMappings() const override;
};

struct InventoryGroup : ServerObjectDocument {
    std::string name;
    std::string description;
    std::string code;
    std::string imageURL;
    /// Has no key.
    bool consumable = false;

    void AddMappings() const override;
};

struct InventoryCategory : ServerObjectDocument {
    std::string name;
    std::string code;

    void AddMappings() const override;
};

struct ItemRarity : ServerObjectDocument {
    std::string name;
    std::string description;
    std::string code;
    float weight = 0;
    std::int32_t payback = 0;

    void AddMappings() const override;
};

/// The last entry of the offline ledger that the backend has applied.
struct MutationHistoryData : ServerObjectDocument {
    std::int32_t currentMutationIndex = 0;

    void AddMappings() const override;
};

struct InventoryExtensions {
    /// 0 for an item that the inventory does not list.
    static std::int32_t GetInventoryItemBalance(const Inventory& inventory, const std::string& itemCode);
};

}  // namespace VNServer::Requests
