/*
 * Shows how a parole hearing ended and pays for a right decision. Each of the four outcomes starts
 * its own animation and stores the caller's callback; the two right ones also record the reward
 * and a context string for the bank. Animation events can then reveal the subscriber's multiplier
 * and redraw the sum. Claim and Continue both take the one stored callback, so the first press
 * ends the screen's work, and only Claim pays.
 */
#include "game/parole/parole_widget.h"

#include "core/ui/ui_animator.h"
#include "core/vornel.h"
#include "engine/base/saturate.h"
#include "engine/scene/describe.h"
#include "engine/ui/text.h"
#include "gameplay_kit/helpers/number_format.h"
#include "gameplay_kit/wallet/simple_bank.h"

using namespace engine;

namespace {

// The first word is the prisoner's conduct, the second the player's decision.
constexpr const char* ANIM_PAROLEWIDGET_BADBAD_INTRO = "ParoleWidget-BadBad-Intro";
// The second word is whether the decision was right, not whether he was released: keeping a bad
// prisoner plays BadGood, releasing him plays BadBad.
constexpr const char* ANIM_PAROLEWIDGET_BADGOOD_INTRO = "ParoleWidget-BadGood-Intro";
constexpr const char* ANIM_PAROLEWIDGET_GOODBAD_INTRO = "ParoleWidget-GoodBad-Intro";
constexpr const char* ANIM_PAROLEWIDGET_GOODGOOD_INTRO = "ParoleWidget-GoodGood-Intro";

}  // namespace

PARADE_COMPONENT(ParoleWidget);

void ParoleWidget::Describe(TypeBuilder<ParoleWidget>& type) {
    type.Base<Screen>()
        .Field("moneyEarned", &ParoleWidget::m_moneyEarned)
        .Field("mult", &ParoleWidget::m_mult)
        .Action("ClaimPressed", &ParoleWidget::ClaimPressed)
        .Action("ContinuePressed", &ParoleWidget::ContinuePressed)
        .Action("AnimEvent_TryShowMult", &ParoleWidget::AnimEvent_TryShowMult)
        .Action("AnimEvent_UpdateEarnings", &ParoleWidget::AnimEvent_UpdateEarnings);
}

void ParoleWidget::OnCreate() {
    m_animator = Object().GetComponent<VNCore::UI::UIAnimator>();
    // Set once at creation and otherwise left at 1, so that Earnings can multiply without a
    // special case.
    if (Vornel::GetSubscribed()) m_earningMult = VIP_MULT;
}

void ParoleWidget::PlayReleaseCorrect(std::int64_t money, Action callback) {
    Play(ANIM_PAROLEWIDGET_GOODGOOD_INTRO, std::move(callback));
    Offer(money, "release_correct");
}

void ParoleWidget::PlayKeepInJailCorrect(std::int64_t money, Action callback) {
    Play(ANIM_PAROLEWIDGET_BADGOOD_INTRO, std::move(callback));
    Offer(money, "in_jail_correct");
}

void ParoleWidget::PlayReleaseWrong(Action callback) {
    Play(ANIM_PAROLEWIDGET_BADBAD_INTRO, std::move(callback));
}

void ParoleWidget::PlayKeepInJailWrong(Action callback) {
    Play(ANIM_PAROLEWIDGET_GOODBAD_INTRO, std::move(callback));
}

// A callback still held from an earlier outcome is replaced without being run.
void ParoleWidget::Play(const char* outcome, Action callback) {
    m_animator->PlayAnimation(outcome);
    m_buttonCallback = std::move(callback);
}

void ParoleWidget::Offer(std::int64_t money, const char* context) {
    m_moneyToEarn = money;
    m_moneyAnalytics = context;
    // The text starts at the plain amount; AnimEvent_UpdateEarnings later swaps in the multiplied
    // one for a subscriber.
    ShowMoney(money);
}

void ParoleWidget::ShowMoney(std::int64_t money) const {
    m_moneyEarned->SetText("+" + VNGameplay::FormatMoney(money));
}

std::int64_t ParoleWidget::Earnings() const {
    // With VIP_MULT in force, an offer of 500 pays 500 * 2 = 1000.
    return SaturatingMultiply(m_moneyToEarn, m_earningMult);
}

void ParoleWidget::AnimEvent_TryShowMult() {
    if (Vornel::GetSubscribed()) m_mult->SetActive(true);
}

void ParoleWidget::AnimEvent_UpdateEarnings() {
    if (Vornel::GetSubscribed()) ShowMoney(Earnings());
}

void ParoleWidget::ClaimPressed() {
    // Emptying the member before the call means a second press finds no callback and returns, so
    // the reward cannot be paid twice.
    const Action callback = std::exchange(m_buttonCallback, nullptr);
    if (!callback) return;
    callback();
    VNGameplay::SimpleBank::Instance().AddMoney(Earnings(), m_moneyAnalytics);
    // The hearing is over, and its decision and reward are not left to the next pause.
    Vornel::Save();
}

void ParoleWidget::ContinuePressed() {
    // The same callback as Claim's, taken the same way, but with no money added.
    const Action callback = std::exchange(m_buttonCallback, nullptr);
    if (!callback) return;
    callback();
    Vornel::Save();
}
