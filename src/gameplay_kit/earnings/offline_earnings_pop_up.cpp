/*
 * Works out what was earned while the player was away and pays it once. Configure fixes the amount
 * and sets up the buttons; the first press goes through PayAndClose, which pays the base amount,
 * and OnVideoSuccess adds the rest after a video. m_paid guards one pop-up against a second
 * payout, while the static s_isShowing is shared by all of them. Configure has to run before a
 * press, or the amount paid is 0.
 */
#include "gameplay_kit/earnings/offline_earnings_pop_up.h"

#include <cmath>

#include "analytics/analytics_access.h"
#include "analytics/events/param_names.h"
#include "analytics/records/player_schemas.h"
#include "engine/base/saturate.h"
#include "engine/scene/describe.h"
#include "engine/ui/text.h"
#include "gameplay_kit/helpers/number_format.h"
#include "gameplay_kit/upgrades/upgrade_manager.h"
#include "gameplay_kit/wallet/simple_bank.h"

using namespace engine;
using namespace VNAnalytics::Analytics;

namespace VNGameplay {

PARADE_COMPONENT(OfflineEarningsPopUp);

namespace {

using ButtonType = VideoEarningsButtons::ButtonTypePressed;
using Interaction = PlayerInteractionSchema::InteractionAction;

constexpr auto MONEY_CONTEXT = "offline_earnings";
constexpr int SECONDS_PER_MINUTE = 60;

std::pair<const char*, Interaction> DescribeChoice(ButtonType type) {
    switch (type) {
        case ButtonType::COLLECT:
            return {"collect", Interaction::COLLECT};
        case ButtonType::DOUBLE:
            return {"double", Interaction::DOUBLE};
        case ButtonType::TRIPLE:
            return {"triple", Interaction::TRIPLE};
    }
    // Reached only by a value outside the enum, as the switch covers its three members.
    return {"", Interaction::COLLECT};
}

void ReportPayout(int total, ButtonType type) {
    const auto [choice, interaction] = DescribeChoice(type);
    auto& analytics = *VNCore::Arbor::Analytics();
    analytics.SendEvent("offline_earnings_collected", {{Params::AMOUNT, total}, {Params::CHOICE, choice}});
    analytics.AddEvent(PlayerInteractionSchema("reward_offline_earnings", interaction, total));
}

}  // namespace

void OfflineEarningsPopUp::Describe(TypeBuilder<OfflineEarningsPopUp>& type) {
    type.Base<PopUpBase>()
        .Field("amountUI", &OfflineEarningsPopUp::m_amountUI)
        .Field("earnedAmountFormat", &OfflineEarningsPopUp::m_earnedAmountFormat)
        .Field("symbol", &OfflineEarningsPopUp::m_symbol)
        .Field("earningsButtons", &OfflineEarningsPopUp::m_earningsButtons)
        .Field("continueButton", &OfflineEarningsPopUp::m_continueButton)
        .Action("OnContinueButtonPressed", &OfflineEarningsPopUp::OnContinueButtonPressed);
}

void OfflineEarningsPopUp::Configure(int secondsAway, float earningsPerMinute,
                                     const VideoEarningsButtons::Settings* buttonSettings) {
    // The rate is rounded before it is multiplied by the whole minutes: 10.4 a minute over 150
    // seconds gives 10 * 2 = 20. Both steps saturate, so a huge rate cannot overflow the int.
    m_amount =
        SaturatingMultiply(SaturatingCast<int>(std::nearbyint(earningsPerMinute)), secondsAway / SECONDS_PER_MINUTE);
    m_amountUI->SetText(m_symbol + FormatNumber(m_amount, m_earnedAmountFormat));
    if (!buttonSettings || !m_earningsButtons) return;

    if (m_continueButton) m_continueButton->SetActive(false);
    // The video callback carries a copy of the amount and no pointer to the pop-up, so it can run
    // after this object has gone.
    m_earningsButtons->Config(m_amount, *buttonSettings, Bind(&OfflineEarningsPopUp::OnButtonSelection),
                              std::bind_front(&OnVideoSuccess, m_amount));
}

void OfflineEarningsPopUp::OnContinueButtonPressed() {
    // This path has no video callback, so it reports for itself, and only if this press was the
    // one that paid.
    if (PayAndClose()) ReportPayout(m_amount, ButtonType::COLLECT);
}

void OfflineEarningsPopUp::OnButtonSelection(ButtonTypePressed /*type*/) {
    PayAndClose();
}

void OfflineEarningsPopUp::OnVideoSuccess(int amount, ButtonTypePressed type, int multiplier) {
    // The base amount was paid at the press, so only the rest is due: for 20 and a triple, 40 is
    // added here and 60 reported. For collect the multiplier is 1 and this adds 0. Widening to 64
    // bits first keeps the product from overflowing.
    SimpleBank::Instance().AddMoney(std::int64_t{amount} * (multiplier - 1), MONEY_CONTEXT);
    ReportPayout(SaturatingMultiply(amount, multiplier), type);
}

bool OfflineEarningsPopUp::PayAndClose() {
    // Marks the payout as made before anything else runs, so a repeated press or a nested call
    // pays nothing.
    if (std::exchange(m_paid, true)) return false;
    if (m_earningsButtons) m_earningsButtons->Lock();
    UpgradeManager::Instance().ResetOfflineTime();
    SimpleBank::Instance().AddMoney(m_amount, MONEY_CONTEXT);
    Close();
    s_isShowing = false;
    return true;
}

void OfflineEarningsPopUp::HandleDestroyed() {
    // After a payout the flag may already belong to the next pop-up.
    if (!m_paid) s_isShowing = false;
    PopUpBase::HandleDestroyed();
}

}  // namespace VNGameplay
