/*
 * Offers an office upgrade in return for a video and makes sure that the offer is answered once. A
 * finished video leads to OnSuccess, while the refusal button and the destruction of the pop-up
 * both lead to Decline. Whichever comes first sets m_answered, and the later ones do nothing.
 */
#include "game/office/pop_up_upgrade_office.h"

#include "core/utils/coroutine_helper.h"
#include "core/vornel.h"
#include "engine/scene/describe.h"
#include "engine/ui/text.h"
#include "game/gameplay_events.h"
#include "game/hooks/ad_locations.h"
#include "game/hooks/project_upgrades.h"
#include "game/office/office_upgrade_manager.h"
#include "gameplay_kit/tweens/coroutine_utils.h"
#include "gameplay_kit/upgrades/upgrade_manager.h"
#include "settings/sections.h"

using namespace engine;
using namespace VNGameplay;

PARADE_COMPONENT(PopUpUpgradeOffice);

namespace {

constexpr const char* BODY_KEY = "PopUpUpgradeOffice.Body";
constexpr const char* MONEY_FORMAT = "Generic.MoneyFormat";

}  // namespace

void PopUpUpgradeOffice::Describe(TypeBuilder<PopUpUpgradeOffice>& type) {
    type.Base<PopUpBase>()
        .Field("noThanks", &PopUpUpgradeOffice::m_noThanks)
        .Field("body", &PopUpUpgradeOffice::m_body)
        .Action("OnVideoPressed", &PopUpUpgradeOffice::OnVideoPressed)
        .Action("OnNoThanksPressed", &PopUpUpgradeOffice::OnNoThanksPressed);
}

void PopUpUpgradeOffice::OnCreate() {
    if (!m_body) return;
    const std::string price = UpgradeManager::Instance().GetCostFormatted(
        ProjectUpgrades::OFFICE, UpgradeManager::CURRENT_LEVEL, Vornel::GetLocalisedText(MONEY_FORMAT));
    m_body->SetText(Vornel::GetLocalisedText(BODY_KEY, {price}));
}

void PopUpUpgradeOffice::OnStart() {
    Vornel::IncreaseRewardAdOfferedCount();
    SetUpNoThanks();
}

void PopUpUpgradeOffice::SetUpNoThanks() {
    m_noThanks->SetActive(false);
    // The setting is in milliseconds: 2000 keeps the refusal button hidden for two seconds.
    const float seconds = VNGameSettings::Sections::Gameplay()->officeUpgradeNoThanksDelay / 1000;
    StartRoutine(CoroutineUtils::Delay(seconds, Bind(&PopUpUpgradeOffice::ShowNoThanks)));
}

void PopUpUpgradeOffice::ShowNoThanks() {
    m_noThanks->SetActive(true);
}

void PopUpUpgradeOffice::OnVideoPressed() {
    Vornel::ShowRewardAd(AdLocations::Reward::OFFICE_UPGRADE, Bind(&PopUpUpgradeOffice::OnSuccess));
}

void PopUpUpgradeOffice::OnSuccess() {
    // The flag is set before Close, so the Decline in HandleDestroyed finds the offer already
    // answered.
    if (std::exchange(m_answered, true)) return;
    // The routine runs on the helper because the pop-up closes at once, while the start screen is
    // due a second later. It is static and touches no member of the pop-up.
    VNCore::Utils::CoroutineHelper::Run(EnableStartScreen());
    UpgradeManager::Instance().Upgrade(ProjectUpgrades::OFFICE, true);
    Close();
}

Routine PopUpUpgradeOffice::EnableStartScreen() {
    co_await Seconds(START_SCREEN_ENABLE_DELAY);
    GameplayEvents::SendShowStartScreen(true);
}

void PopUpUpgradeOffice::OnNoThanksPressed() {
    Decline();
    Close();
}

void PopUpUpgradeOffice::HandleDestroyed() {
    PopUpBase::HandleDestroyed();
    Decline();
}

void PopUpUpgradeOffice::Decline() {
    if (std::exchange(m_answered, true)) return;
    // UpgradeOfficeButton cleared this permission when it showed the pop-up. A refusal restores it
    // for the next upgrade; an accepted video leaves it cleared, so the upgrade just won brings no
    // second offer.
    if (OfficeUpgradeManager::Instance) OfficeUpgradeManager::Instance->SetAllowFreePopUp(true);
    GameplayEvents::SendShowStartScreen(true);
}
