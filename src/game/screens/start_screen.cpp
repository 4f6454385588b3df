#include "game/screens/start_screen.h"

#include "core/vornel.h"
#include "engine/scene/describe.h"
#include "engine/ui/canvas_group.h"
#include "game/gameplay_events.h"
#include "game/hooks/project_upgrades.h"
#include "gameplay_kit/upgrades/upgrade_manager.h"

using namespace engine;
using VNGameplay::UpgradeManager;

PARADE_COMPONENT(StartScreen);

void StartScreen::Describe(TypeBuilder<StartScreen>& type) {
    type.Base<Screen>()
        .Field("canvasGroup", &StartScreen::m_canvasGroup)
        .Field("pickCase", &StartScreen::m_pickCase)
        .Action("StartGame", &StartScreen::StartGame);
}

void StartScreen::OnCreate() {
    UpgradeManager::UpgradeUpgraded.Subscribe(this, &StartScreen::UpgradeUpgraded);
    GameplayEvents::ShowStartScreen.Subscribe(this, &StartScreen::GameplayEvents_HideStartScreen);
}

void StartScreen::OnStart() {
    Vornel::TryToShowSpecialOfferAtLocation(SPECIAL_OFFER_LOCATION);
    // Nobody is asked for a rating before they have played.
    if (std::exchange(s_initialised, true)) Vornel::ShowRateUs();
}

void StartScreen::StartGame() {
    if (Vornel::CheckCanPlay()) m_pickCase->SetActive(true);
}

void StartScreen::EnableVisual(bool visible) {
    m_canvasGroup->SetAlpha(visible ? 1 : 0);
}

void StartScreen::UpgradeUpgraded(const std::string& upgradeName) {
    if (upgradeName != ProjectUpgrades::OFFICE) return;
    // The new furniture gets the screen to itself, until the offer of the next level is over.
    if (!UpgradeManager::Instance().IsAtLevelCap(upgradeName)) EnableVisual(false);
    Vornel::TriggerHaptics(Vornel::HapticType::MEDIUM);
}
