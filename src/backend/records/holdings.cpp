/*
 * Ties currencies, items and the player's balances to their backend keys, and looks up how many of
 * an item are held. Each record adds the mappings of ServerObjectDocument before its own, so the
 * shared ones are not lost. Catalogue records describe what exists, while Bank and Inventory hold
 * amounts by code.
 */
#include "backend/records/holdings.h"

namespace VNServer::Requests {

void PurchaseRule::AddMappings() const {
    ServerObjectDocument::AddMappings();
    AddMapping("product_code", productCode);
    AddMapping("multiplier", multiplier);
    AddMapping("quantity", quantity);
}

void Currency::AddMappings() const {
    ServerObjectDocument::AddMappings();
    // Each rule in the list is a record with mappings of its own, the same type that InventoryItem
    // uses.
    AddMapping("purchase_rules", purchaseRules);
    AddMapping("name", name);
    AddMapping("plural", plural);
    AddMapping("code", code);
    AddMapping("gifted_at_registration", giftedAtRegistration);
    AddMapping("image_url", imageUrl);
}

void Bank::AddMappings() const {
    ServerObjectDocument::AddMappings();
    // Inventory uses this key as well; only the record type tells currency codes from item codes.
    AddMapping("balances", balances);
}

void Inventory::AddMappings() const {
    ServerObjectDocument::AddMappings();
    AddMapping("balances", balances);
    AddMapping("player_id", playerID);
}

void InventoryItem::AddMappings() const {
    ServerObjectDocument::AddMappings();
    AddMapping("name", name);
    AddMapping("description", description);
    AddMapping("consumable", consumable);
    AddMapping("client_id", clientID);
    // The key is longer than the field name, as are those of the group and the rarity; all three
    // hold ids, not codes.
    AddMapping("item_category_id", categoryID);
    AddMapping("inventory_group_id", groupId);
    AddMapping("image_url", imageURL);
    AddMapping("code", code);
    AddMapping("purchase_rules", purchaseRules);
    AddMapping("max_quantity", maxQuantity);
    AddMapping("item_rarity_id", itemRarityID);
}

void InventoryGroup::AddMappings() const {
    ServerObjectDocument::AddMappings();
    AddMapping("name", name);
    AddMapping("description", description);
    AddMapping("code", code);
    AddMapping("image_url", imageURL);
}

void InventoryCategory::AddMappings() const {
    ServerObjectDocument::AddMappings();
    AddMapping("name", name);
    AddMapping("code", code);
}

void ItemRarity::AddMappings() const {
    ServerObjectDocument::AddMappings();
    AddMapping("name", name);
    AddMapping("description", description);
    AddMapping("code", code);
    AddMapping("weight", weight);
    AddMapping("payback", payback);
}

void MutationHistoryData::AddMappings() const {
    ServerObjectDocument::AddMappings();
    AddMapping("current_mutation_index", currentMutationIndex);
}

std::int32_t InventoryExtensions::GetInventoryItemBalance(const Inventory& inventory, const std::string& itemCode) {
    // find leaves the map alone, where operator[] would insert a missing code and does not compile
    // on a const map. With {"gem": 3}, "gem" gives 3 and "key" gives 0, the same as an item listed
    // with 0.
    const auto entry = inventory.balances.find(itemCode);
    return entry == inventory.balances.end() ? 0 : entry->second;
}

}  // namespace VNServer::Requests
