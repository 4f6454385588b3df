/*
 * Drives the button that shows the next skippable cosmetic and equips it on a press. The start and
 * each CosmeticEquipped event go through Refresh, which redraws icon, label and counter and then
 * decides whether the button is visible at all. The press handler does not redraw anything itself
 * but counts on that event.
 */
#include "game/cosmetics/cosmetic_button.h"

#include <fmt/format.h>

#include "core/vornel.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/hooks/project_analytics_handler.h"
#include "gameplay_kit/cosmetics/cosmetic_manager.h"

using namespace engine;
using namespace VNGameplay;

PARADE_COMPONENT(CosmeticButton);

void CosmeticButton::Describe(TypeBuilder<CosmeticButton>& type) {
    type.Field("cosmeticIcon", &CosmeticButton::m_cosmeticIcon)
        .Field("cosmeticLabel", &CosmeticButton::m_cosmeticLabel)
        .Field("unlockNumDisplay", &CosmeticButton::m_unlockNumDisplay)
        .Action("OnCosmticButtonPressed", &CosmeticButton::OnCosmticButtonPressed);
}

void CosmeticButton::OnStart() {
    UnlockManager::CosmeticEquipped.Subscribe(this, [this](const std::string& /*clientID*/) { Refresh(); });
    Refresh();
}

void CosmeticButton::OnCosmticButtonPressed() {
    CosmeticManager& cosmetics = CosmeticManager::Instance();
    cosmetics.EquipCosmetic(cosmetics.GetNextSkippableCosmetic()->clientID);
    Vornel::TriggerHaptics(Vornel::HapticType::LIGHT);
    ProjectAnalyticsHandler::SendCosmeticsPressedEvent();
}

void CosmeticButton::Refresh() {
    UpdateVisuals();
    CheckIsActive();
}

// The cosmetic is fetched once, so icon and label describe the same one. With NumberOfUnlocks at 2
// and NumberOfCosmetics at 5 the counter reads 2/6.
void CosmeticButton::UpdateVisuals() {
    const CosmeticManager& cosmetics = CosmeticManager::Instance();
    const CosmeticManager::Cosmetic next = cosmetics.GetNextSkippableCosmetic();
    m_cosmeticIcon->SetSprite(next->displayImage);
    if (m_cosmeticLabel) m_cosmeticLabel->SetKey(next->localKey);
    // The default outfit counts as unlocked, but not as one of those to be won.
    m_unlockNumDisplay->SetText(fmt::format("{}/{}", cosmetics.NumberOfUnlocks(), cosmetics.NumberOfCosmetics() + 1));
}

void CosmeticButton::CheckIsActive() {
    // One unlock hides the button, two show it.
    Object().SetActive(CosmeticManager::Instance().NumberOfUnlocks() > MIN_NUM_UNLOCKS);
}
