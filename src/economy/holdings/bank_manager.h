#pragma once

#include "backend/records/player.h"
#include "backend/requests/economy_servers.h"
#include "engine/base/handle.h"

namespace VNMarket::Market {

/// Mirrors the player's bank as the backend last reported it. Changes go through the ledger, never through this.
class BankManager final : public engine::Tracked, private VNServer::Requests::BankServer::IDelegate {
public:
    void Initialise();

    /// Null until the first answer.
    std::shared_ptr<const VNServer::Requests::Bank> GetBankObjectFromCache() const;
    int GetCurrencyBalance(const std::string& currencyCode) const;

private:
    using Response = VNServer::Server::Response;

    void HandleNewPlayer(const VNServer::Requests::Player& /*player*/) { RequestAll(); }
    void RequestAll();

    void GetBankSuccess(const Response& response) override;
    void GetBankCacheSuccess(const Response& response) override { m_responseObjectHandler = response; }
    void GetBankFail() override {}
    void GetCurrenciesSuccess(const VNServer::Requests::Records<VNServer::Requests::Currency>& currencies) override;
    void GetCurrenciesFail() override {}

    VNServer::Requests::BankServer m_bankServer{*this};
    Response m_responseObjectHandler;
};

}  // namespace VNMarket::Market
