#include "game/office/project_upgrade_manager.h"

#include "engine/scene/describe.h"
#include "game/hooks/project_upgrades.h"
#include "gameplay_kit/upgrades/upgrade_manager.h"
#include "gameplay_kit/wallet/simple_bank.h"
#include "settings/game_settings_events.h"
#include "settings/sections.h"

using namespace VNGameplay;
namespace Sections = VNGameSettings::Sections;

PARADE_COMPONENT(ProjectUpgradeManager);

void ProjectUpgradeManager::OnCreate() {
    MonoSingleton::OnCreate();
    if (!IsAlive()) return;
    VNGameSettings::GameSettings::GameSettingsEvents::GameSettingsUpdated.Subscribe(
        this, &ProjectUpgradeManager::GameSettingsReceived);
}

void ProjectUpgradeManager::OnStart() {
    Config();
}

void ProjectUpgradeManager::Config() {
    auto settings = Sections::OfficeUpgrade();
    // The kit refuses a record without its curves, and the start screen cannot do without the office.
    if (!settings->cost || !settings->value) settings = Sections::Default()->upgrades->officeUpgradeSettings;
    UpgradeManager::Instance().Register(ProjectUpgrades::OFFICE, *settings, 0);
    UpgradeManager::Instance().Configure(true);
}

void ProjectUpgradeManager::GameSettingsReceived() {
    // Before the start there is nothing to update: Config will read the new document.
    if (!UpgradeManager::Instance().IsRegistered(ProjectUpgrades::OFFICE)) return;
    UpgradeManager::Instance().UpdateUpgrade(ProjectUpgrades::OFFICE, *Sections::OfficeUpgrade());
    // Whatever shows a price redraws when the balance is announced.
    SimpleBank::Instance().AddMoney(0);
}
