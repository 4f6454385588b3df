#pragma once

#include "economy/market_delegate.h"
#include "engine/scene/component.h"

namespace VNMarket::Interface {

/// Where the designer names the special offer's pop-up.
class MarketInterface final : public engine::Component, public Market::MarketDelegate {
public:
    static void Describe(engine::TypeBuilder<MarketInterface>& type);

    engine::Asset<engine::Prefab> GetSpecialOfferPrefab() const override { return m_prefabSpecialOffer; }

private:
    engine::Asset<engine::Prefab> m_prefabSpecialOffer;
};

}  // namespace VNMarket::Interface
