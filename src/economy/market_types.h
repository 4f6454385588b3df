#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace VNServer::Requests {
struct InventoryCategory;
struct InventoryGroup;
struct InventoryItem;
struct ItemRarity;
struct Product;
struct ProductCategory;
struct ProductSpecialOffer;
}  // namespace VNServer::Requests

// The backend's records as the economy hands them out. A lookup that finds nothing gives null, and every operation
// accepts null.
namespace VNMarket {

using ProductPtr = std::shared_ptr<const VNServer::Requests::Product>;
using OfferPtr = std::shared_ptr<const VNServer::Requests::ProductSpecialOffer>;
using ItemPtr = std::shared_ptr<const VNServer::Requests::InventoryItem>;
using GroupPtr = std::shared_ptr<const VNServer::Requests::InventoryGroup>;
using RarityPtr = std::shared_ptr<const VNServer::Requests::ItemRarity>;

enum class PurchaseResult { NONE = 0, SUCCESS = 1, CANNOT_AFFORD = 3, ERROR = 4 };

/// The product is null unless it was bought.
using PurchaseCallback = std::function<void(const ProductPtr&, PurchaseResult)>;

struct Currencies {
    static constexpr const char* CURRENCY_COINS = "coin";
};

struct SpecialOfferLocations {
    static constexpr const char* LOCATION_HOME = "home";
    static constexpr const char* LOCATION_LEVEL_COMPLETE = "level_complete";
    static constexpr const char* LOCATION_GAME_OVER = "game_over";
};

}  // namespace VNMarket
