/*
 * Holds the last bank answer whole and reads balances out of it on demand. Initialise requests the
 * bank and the currencies, and each new player event requests them again.
 */
#include "economy/holdings/bank_manager.h"

#include "backend/server_events.h"
#include "economy/market_events.h"
#include "economy/records.h"

using namespace VNServer::Requests;
using VNMarket::Events::MarketEvents;

namespace VNMarket::Market {

void BankManager::Initialise() {
    RequestAll();
    VNServer::Events::ServerEvents::NewPlayer.Subscribe(this, &BankManager::HandleNewPlayer);
}

void BankManager::RequestAll() {
    m_bankServer.GetBank(0);
    m_bankServer.GetCurrencies();
}

std::shared_ptr<const Bank> BankManager::GetBankObjectFromCache() const {
    return PlayerRecordOf<Bank>(m_responseObjectHandler);
}

int BankManager::GetCurrencyBalance(const std::string& currencyCode) const {
    const auto bank = GetBankObjectFromCache();
    // Zero stands both for a bank not yet received and for a code it does not list.
    return bank && bank->balances.contains(currencyCode) ? bank->balances.at(currencyCode) : 0;
}

void BankManager::GetBankSuccess(const Response& response) {
    m_responseObjectHandler = response;
    MarketEvents::SendBankFetchedEvent();
}

void BankManager::GetCurrenciesSuccess(const Records<Currency>& currencies) {
    for (const auto& currency : currencies) {
        // One event goes out per record that is not null; the records themselves are not kept.
        if (currency) MarketEvents::SendEventCurrencyUpdate();
    }
}

}  // namespace VNMarket::Market
