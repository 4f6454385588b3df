/*
 * Keeps one balance in a field and under a storage key. AddMoney, OverrideMoney and Purchase work
 * out the new balance and hand it to Book, which stores it, reports it when there is a
 * description, and announces it last, so listeners find the field already up to date. Init loads
 * the balance and announces it without a report.
 */
#include "gameplay_kit/wallet/simple_bank.h"

#include "analytics/analytics_access.h"
#include "analytics/records/player_schemas.h"
#include "core/vornel.h"
#include "engine/base/saturate.h"
#include "engine/scene/describe.h"

using namespace engine;
using VNAnalytics::Analytics::CurrencyTransactionSchema;

namespace VNGameplay {

PARADE_COMPONENT(SimpleBank);

constexpr auto MONEY_KEY = "simple_bank_money";

void SimpleBank::Init() {
    m_money = Vornel::GetLong(MONEY_KEY, 0);
    SendMoneyValueChanged(m_money);
}

void SimpleBank::AddMoney(std::int64_t money, const std::optional<std::string>& context) {
    // A sum past the 64-bit range stops at its limit instead of wrapping round.
    Book(SaturatingAdd(m_money, money), money, money > 0 ? context : std::nullopt);
}

void SimpleBank::OverrideMoney(std::int64_t money) {
    Book(money, money, "override");
}

bool SimpleBank::Purchase(std::int64_t cost) {
    if (!CanAfford(cost)) return false;
    // With 50 held and a cost of 20, Book gets the balance 30 and the adjustment -20.
    Book(SaturatingSubtract(m_money, cost), SaturatingMultiply(cost, -1), "purchase");
    return true;
}

void SimpleBank::Book(std::int64_t balance, std::int64_t adjustment, const std::optional<std::string>& description) {
    m_money = balance;
    Vornel::SetLong(MONEY_KEY, balance);
    if (description) {
        VNCore::Arbor::Analytics()->AddEvent(CurrencyTransactionSchema(CurrencyTransactionSchema::CurrencyType::SOFT,
                                                                       "", adjustment, balance, *description));
    }
    SendMoneyValueChanged(balance);
}

}  // namespace VNGameplay
