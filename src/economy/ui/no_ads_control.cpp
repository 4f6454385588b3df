/*
 * Switches an object on or off by whether the player owns the no-ads product, at start and again
 * on the market events below.
 */
#include "economy/ui/no_ads_control.h"

#include "economy/market_access.h"
#include "economy/market_events.h"
#include "engine/scene/describe.h"

using VNMarket::Events::MarketEvents;

namespace VNMarket::UI {

PARADE_COMPONENT(NoAdsController);

void NoAdsControl::OnStart() {
    CheckVisibility();
    for (auto* event :
         {&MarketEvents::ProductsFetched, &MarketEvents::InventoryFetched, &MarketEvents::ProductPurchased}) {
        event->Subscribe(this, &NoAdsControl::HandleMarketUpdated);
    }
}

void NoAdsControl::CheckVisibility() {
    // Shown when both sides agree: for an owner with m_enableOnPurchase false, true == false
    // switches the object off.
    Object().SetActive(VNCore::Arbor::Market()->HasPurchasedNoAds() == ShowsWhenOwned());
}

void NoAdsController::Describe(engine::TypeBuilder<NoAdsController>& type) {
    type.Field("enableOnPurchase", &NoAdsController::m_enableOnPurchase);
}

}  // namespace VNMarket::UI
