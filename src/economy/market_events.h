/*
 * Holds one program-wide set of events that tell listeners when the economy's data has changed.
 * They carry no data, so a listener has to ask the market for the new state.
 */
#pragma once

#include "engine/base/event.h"

namespace VNMarket::Events {

/// The economy's event hub.
struct MarketEvents {
    static inline engine::Event<> ProductsFetched;
    static inline engine::Event<> ProductPurchased;
    static inline engine::Event<> InventoryItemsFetched;
    static inline engine::Event<> InventoryFetched;
    static inline engine::Event<> BankFetched;
    static inline engine::Event<> CurrencyUpdated;

    // A sender can be a compile-time constant because its event has static storage.
    static constexpr engine::Sender SendProductsFetchedEvent{ProductsFetched};
    static constexpr engine::Sender SendProductPurchasedEvent{ProductPurchased};
    static constexpr engine::Sender SendInventoryItemsFetchedEvent{InventoryItemsFetched};
    static constexpr engine::Sender SendInventoryFetchedEvent{InventoryFetched};
    static constexpr engine::Sender SendBankFetchedEvent{BankFetched};
    static constexpr engine::Sender SendEventCurrencyUpdate{CurrencyUpdated};
};

}  // namespace VNMarket::Events
