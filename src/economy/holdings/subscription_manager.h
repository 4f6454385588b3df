#pragma once

#include <optional>
#include <string>

namespace VNMarket::Market {

/// Names the item whose owner counts as a subscriber.
struct SubscriptionManager {
    /// Nothing when the settings name none.
    std::optional<std::string> GetSubscriptionInventoryItemClientID() const;
};

}  // namespace VNMarket::Market
