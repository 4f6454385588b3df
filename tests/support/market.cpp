/*
 * Buys products through the game's market by their codes and checks each purchase on the spot.
 */
#include "support/market.h"

#include <gtest/gtest.h>

#include "economy/market_access.h"

using VNCore::Arbor;
using namespace VNMarket;

namespace test {

namespace {

void Buy(const std::string& productCode) {
    auto outcome = PurchaseResult::NONE;
    // The callback writes to a local that is checked on the next line, so the purchase has to
    // finish within this call; otherwise the outcome stays NONE and the check fails.
    Arbor::Market()->BuyProduct(Arbor::Market()->GetProductWithCode(productCode),
                                [&](const ProductPtr&, PurchaseResult result) { outcome = result; });
    EXPECT_EQ(outcome, PurchaseResult::SUCCESS) << "Step until MarketIsReady before buying " << productCode;
}

}  // namespace

bool MarketIsReady() {
    const Arbor::MarketAccess& market = *Arbor::Market();
    const ProductPtr product = market.GetProductWithCode("no_ads");
    // Owning the product counts too, as its owner may no longer afford it.
    const bool hasBank = market.CanAffordProduct(product) || market.HasPurchasedProduct(product);
    return hasBank && market.Deprecated().GetInventoryItemWithCode("subscription");
}

void BuyNoAds() {
    Buy("no_ads");
}

void BuySubscription() {
    Buy("subscription");
}

}  // namespace test
