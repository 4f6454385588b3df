/*
 * Looks the subscription item's client id up in the settings at each call, and treats missing
 * settings and an empty id alike.
 */
#include "economy/holdings/subscription_manager.h"

#include "settings/sections.h"

using namespace VNGameSettings;

namespace VNMarket::Market {

std::optional<std::string> SubscriptionManager::GetSubscriptionInventoryItemClientID() const {
    const auto settings = Sections::Find(&Sections::Document::subscriptionSettings);
    if (!settings || settings->subscriptionInventoryItemClientID.empty()) return std::nullopt;
    return settings->subscriptionInventoryItemClientID;
}

}  // namespace VNMarket::Market
