#include "game/screens/start_screen.h"

#include <algorithm>

#include "ads/ads_access.h"
#include "analytics/rating_access.h"
#include "core/events/core_events.h"
#include "core/game_core/game_core_access.h"
#include "core/ui/pop_up_base.h"
#include "core/vornel.h"
#include "engine/base/time.h"
#include "engine/scene/describe.h"
#include "engine/ui/canvas_group.h"
#include "game/gameplay_events.h"
#include "game/hooks/project_upgrades.h"
#include "gameplay_kit/upgrades/upgrade_manager.h"

using namespace engine;
using VNCore::Arbor;
using VNCore::UI::PopUpBase;
using VNGameplay::UpgradeManager;

PARADE_COMPONENT(StartScreen);

namespace {

bool OfferSomething() {
    return Vornel::TryToShowSpecialOfferAtLocation(StartScreen::SPECIAL_OFFER_LOCATION, false);
}

bool AskForARating() {
    Vornel::ShowRateUs();
    return PopUpBase::IsTherePopupActive();
}

}  // namespace

void StartScreen::Describe(TypeBuilder<StartScreen>& type) {
    type.Base<Screen>()
        .Field("canvasGroup", &StartScreen::m_canvasGroup)
        .Field("pickCase", &StartScreen::m_pickCase)
        .Action("StartGame", &StartScreen::StartGame);
}

void StartScreen::OnCreate() {
    UpgradeManager::UpgradeUpgraded.Subscribe(this, &StartScreen::UpgradeUpgraded);
    GameplayEvents::ShowStartScreen.Subscribe(this, &StartScreen::GameplayEvents_HideStartScreen);
    // A player who has answered one pop-up here, the offer of the next office level say, would take a request for a
    // rating as part of that answer: it waits for another visit.
    VNCore::Events::UIEvents::PopUpShown.Subscribe(this, [this](int /*open*/) {
        m_popUpShown = true;
        std::erase(m_unaskedPrompts, &AskForARating);
    });
}

void StartScreen::OnStart() {
    m_unaskedPrompts.push_back(&OfferSomething);
    // Nobody is asked for a rating before they have played.
    if (std::exchange(s_initialised, true) && !m_popUpShown) m_unaskedPrompts.push_back(&AskForARating);
    TryNextUnaskedPrompt();
}

void StartScreen::OnUpdate() {
    if (!m_unaskedPrompts.empty()) TryNextUnaskedPrompt();
}

void StartScreen::TryNextUnaskedPrompt() {
    // The consent question comes when the loading screen goes, and is not to be covered or to cover.
    const bool loading = Arbor::GameCore() && Arbor::GameCore()->IsLoadScreenUp();
    const bool free = !loading && !PopUpBase::IsTherePopupActive() && !VNCore::Arbor::AdsAccess::IsAdShowing() &&
                      !m_pickCase->IsActiveSelf() && m_canvasGroup->Alpha() == 1;
    // A prompt that came the moment another pop-up closed would read as part of it. Only the time that the player saw
    // counts: a frame that took long showed nothing new for most of it.
    m_freeFor = free ? m_freeFor + std::min(Time::UnscaledDelta(), LONGEST_FRAME_SEEN) : 0;
    if (m_freeFor < FREE_SCREEN_PAUSE) return;
    const bool ratingWaits = Arbor::Rating() && Arbor::Rating()->IsWaitingForQuiet();
    while (!m_unaskedPrompts.empty()) {
        if (ratingWaits && m_unaskedPrompts.front() == &AskForARating) return;
        const UnaskedPrompt prompt = m_unaskedPrompts.front();
        m_unaskedPrompts.erase(m_unaskedPrompts.begin());
        if (prompt()) m_unaskedPrompts.clear();
    }
}

void StartScreen::StartGame() {
    // The player has somewhere to be.
    m_unaskedPrompts.clear();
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
