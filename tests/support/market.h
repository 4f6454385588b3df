#pragma once

namespace test {

/// Whether the products, the items and the bank have come from the backend: something to step until.
bool MarketIsReady();

/// Each buys the product as its offer would, so the market's events are raised. The market must be ready; a new player
/// can afford both.
void BuyNoAds();
void BuySubscription();

}  // namespace test
