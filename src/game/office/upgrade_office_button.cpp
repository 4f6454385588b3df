/*
 * Hides the upgrade button after an office upgrade, then brings it back and may offer a further
 * level for a video. The UpgradeUpgraded event starts two independent delays, one for the offer
 * and one for the button. Whether an offer is made depends on a permission kept in
 * OfficeUpgradeManager.
 */
#include "game/office/upgrade_office_button.h"

#include "engine/scene/describe.h"
#include "engine/ui/canvas_group.h"
#include "game/gameplay_events.h"
#include "game/hooks/project_upgrades.h"
#include "game/office/office_upgrade_manager.h"
#include "game/office/pop_up_upgrade_office.h"
#include "gameplay_kit/tweens/coroutine_utils.h"
#include "gameplay_kit/upgrades/upgrade_manager.h"

using namespace engine;
using namespace VNGameplay;

PARADE_COMPONENT(UpgradeOfficeButton);

void UpgradeOfficeButton::Describe(TypeBuilder<UpgradeOfficeButton>& type) {
    type.Field("visual", &UpgradeOfficeButton::m_visual);
}

void UpgradeOfficeButton::OnCreate() {
    UpgradeManager::UpgradeUpgraded.Subscribe(this, &UpgradeOfficeButton::UpgradeUpgraded);
}

void UpgradeOfficeButton::UpgradeUpgraded(const std::string& name) {
    if (name != ProjectUpgrades::OFFICE) return;
    EnableVisual(false);
    StartRoutine(CoroutineUtils::Delay(SHOW_POP_UP_DELAY, Bind(&UpgradeOfficeButton::ShowPopUp)));
    // Both delays count from the upgrade, so the button returns one second after the offer is due.
    StartRoutine(CoroutineUtils::Delay(SHOW_BUTTON_DELAY, Bind(&UpgradeOfficeButton::ShowButton)));
}

void UpgradeOfficeButton::EnableVisual(bool shown) {
    // Zero alpha merely makes the button invisible, so its input is switched off along with it.
    m_visual->SetInteractable(shown);
    m_visual->SetAlpha(shown ? 1 : 0);
}

void UpgradeOfficeButton::ShowPopUp() {
    if (UpgradeManager::Instance().IsAtLevelCap(ProjectUpgrades::OFFICE)) return;
    OfficeUpgradeManager& office = *OfficeUpgradeManager::Instance;
    const bool offer = office.AllowFreePopUp();
    // The permission flips each time: an upgrade that makes the offer clears it, and the upgrade
    // won by the video finds it cleared, makes no offer and sets it again.
    office.SetAllowFreePopUp(!offer);
    if (offer) {
        PopUpUpgradeOffice::ShowPopup<PopUpUpgradeOffice>(PopUpUpgradeOffice::PREFAB_NAME);
    } else {
        // The start screen hid itself for this upgrade, and there is no pop-up to bring it back.
        GameplayEvents::SendShowStartScreen(true);
    }
}
