#pragma once

#include "engine/assets/asset.h"

namespace engine {
class Prefab;
}

namespace VNMarket::Market {

/// What the game's scene supplies to the economy.
struct MarketDelegate {
    virtual ~MarketDelegate() = default;
    /// Without one, no offer is shown.
    virtual engine::Asset<engine::Prefab> GetSpecialOfferPrefab() const = 0;
};

}  // namespace VNMarket::Market
