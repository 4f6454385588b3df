/*
 * Shows the pieces of office furniture that suit the current upgrade level. The manager gathers
 * its items once, at creation, then passes the level to each of them whenever the upgrades are
 * configured or the office is upgraded. Both paths meet in ConfigWithVFX, and only Unlock hands it
 * an effect.
 */
#include "game/office/office_upgrade_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/describe.h"
#include "game/hooks/project_upgrades.h"
#include "gameplay_kit/upgrades/upgrade_manager.h"

using namespace engine;
using VNGameplay::UpgradeManager;

PARADE_COMPONENT(UpgradeItem);
PARADE_COMPONENT(OfficeUpgradeManager);

void UpgradeItem::Describe(TypeBuilder<UpgradeItem>& type) {
    type.Field("unlockLevel", &UpgradeItem::m_unlockLevel).Field("hideAtLevel", &UpgradeItem::m_hideAtLevel);
}

void UpgradeItem::Configure(int level, const Prefab* effect) {
    // The upper bound is exclusive: with an unlock level of 2 and a hide level of 5, the item
    // shows at levels 2, 3 and 4.
    const bool shown = level >= m_unlockLevel && (m_hideAtLevel < 1 || level < m_hideAtLevel);
    Object().SetActive(shown);
    if (shown && effect && level == m_unlockLevel) {
        effect->Instantiate(&GetTransform()).GetTransform().SetLocalPosition(Vec3(0));
    }
}

void OfficeUpgradeManager::Describe(TypeBuilder<OfficeUpgradeManager>& type) {
    type.Field("unlockVFX", &OfficeUpgradeManager::m_unlockVFX)
        .Field("unlockSound", &OfficeUpgradeManager::m_unlockSound)
        .Action("Unlock", &OfficeUpgradeManager::Unlock);
}

void OfficeUpgradeManager::OnCreate() {
    Instance = this;
    // Configure switches items off, so inactive ones must be gathered too; an item that starts
    // hidden would otherwise stay hidden at its unlock level.
    const std::vector<UpgradeItem*> items = Object().GetComponentsInChildren<UpgradeItem>(Inactive::INCLUDE);
    m_officeObjects.assign(items.begin(), items.end());
    UpgradeManager::UpgradeUpgraded.Subscribe(this, &OfficeUpgradeManager::UpgradeUpgraded);
    UpgradeManager::Configured.Subscribe(this, &OfficeUpgradeManager::Config);
}

void OfficeUpgradeManager::UpgradeUpgraded(const std::string& name) {
    if (name == ProjectUpgrades::OFFICE) Unlock();
}

void OfficeUpgradeManager::Unlock() {
    ConfigWithVFX(m_unlockVFX.get());
    if (m_unlockSound) m_unlockSound->Play();
}

void OfficeUpgradeManager::ConfigWithVFX(const Prefab* effect) {
    const int level = UpgradeManager::Instance().GetLevel(ProjectUpgrades::OFFICE);
    for (const Handle<UpgradeItem>& item : m_officeObjects) item->Configure(level, effect);
}
