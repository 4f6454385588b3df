/*
 * Registers the component with the engine and describes its prefab field, so that a scene can fill
 * it in.
 */
#include "economy/market_interface.h"

#include "engine/scene/describe.h"

namespace VNMarket::Interface {

PARADE_COMPONENT(MarketInterface);

void MarketInterface::Describe(engine::TypeBuilder<MarketInterface>& type) {
    type.Field("prefabSpecialOffer", &MarketInterface::m_prefabSpecialOffer);
}

}  // namespace VNMarket::Interface
