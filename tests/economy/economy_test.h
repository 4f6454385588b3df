#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "backend/json/json.h"
#include "backend/records/holdings.h"
#include "backend/records/products.h"
#include "economy/market_access.h"
#include "economy/market_events.h"
#include "local_backend/local_backend.h"
#include "platform/preferences.h"
#include "support/framework_test.h"

namespace test {

/// The framework against a local backend whose answers to the ledger a test can lose or replace on their way.
class EconomyTest : public FrameworkTest {
protected:
    using Sends = std::vector<std::string>;
    using MarketEvents = VNMarket::Events::MarketEvents;

    static constexpr const char* LEDGER = "partial-online-data";
    static constexpr int GIFT = 250;
    /// Long enough for one queue check and its answers.
    static constexpr double ROUND_TRIP = 0.7;

    EconomyTest();

    /// Starts the application and the backend. The backend can then be scripted before Open.
    void Connect();
    /// Starts the framework, and lets the backend answer all that it asks.
    void Open();
    /// Connect, Open and `body` in a process of their own, an hour after the last such run.
    void Session(const std::function<void()>& body);
    /// Ends a Session as a kill would, with nothing saved.
    [[noreturn]] static void Die();

    static const VNCore::Arbor::MarketAccess& Market() { return *VNCore::Arbor::Market(); }
    static const VNCore::Arbor::LegacyAccess& Items() { return Market().Deprecated(); }
    static platform::Preferences& Stored() { return platform::Service<platform::Preferences>(); }
    static std::int64_t Coins() { return Market().GetBalanceForCurrency("coin"); }
    static void Change(int coins, const std::optional<std::string>& description = std::nullopt) {
        Market().DoCurrencyTransaction("coin", coins, description);
    }

    /// Answers the next request to `path` with these records, given as JSON lists. One without an id gets its own.
    void Serve(const std::string& path, std::string_view hits, std::string_view helpers = "[]");
    /// Each send of the ledger that reached the backend, such as "1:no_ads+1 2:coin-100".
    Sends Sent() const;
    /// What the backend's own files say that the player holds of a currency or an item.
    std::int64_t OnBackend(const std::string& code);

    std::unique_ptr<local_backend::LocalBackend> m_backend;
    /// Changes the answer to a send, after the backend has applied it.
    std::function<void(platform::HttpResponse&)> m_tamper;

    /// Puts the backend behind the network.
    void StartBackend();
};

}  // namespace test
