/*
 * Gives the player a way on after a wrong pick. OnCreate either offers a second pick, with the
 * refusal appearing after a delay, or, when the pickAgain setting is off, starts a timer that
 * resets the case by itself. The video leads to RetryParade, while the refusal and the timer lead
 * to SoftResetScene. The flag m_decided makes the first outcome final.
 */
#include "game/screens/pick_again_widget.h"

#include "core/vornel.h"
#include "engine/scene/describe.h"
#include "engine/ui/controls.h"
#include "game/director/game_manager.h"
#include "game/gameplay_events.h"
#include "game/hooks/ad_locations.h"
#include "game/hooks/interstitial_manager.h"
#include "game/hooks/project_analytics_handler.h"
#include "game/levels/level_data.h"
#include "game/levels/level_manager.h"
#include "gameplay_kit/tweens/coroutine_utils.h"
#include "settings/sections.h"

using namespace engine;
using VNGameplay::CoroutineUtils::Delay;

PARADE_COMPONENT(PickAgainWidget);

void PickAgainWidget::Describe(TypeBuilder<PickAgainWidget>& type) {
    type.Field("pickAgainButton", &PickAgainWidget::m_pickAgainButton)
        .Field("noThanksButton", &PickAgainWidget::m_noThanksButton)
        .Action("PressedPickAgainReward", &PickAgainWidget::PressedPickAgainReward)
        .Action("PressedNoThanks", &PickAgainWidget::PressedNoThanks);
}

void PickAgainWidget::OnCreate() {
    const auto settings = VNGameSettings::Sections::Gameplay();
    m_noThanksButton->Object().SetActive(false);
    m_pickAgainButton->SetActive(settings->pickAgain);
    if (settings->pickAgain) {
        const float delay = static_cast<float>(settings->timeBeforeNoThanksShown) / 1000;
        StartRoutine(Delay(delay, Bind(&PickAgainWidget::ShowNoThanksButton)));
        Vornel::IncreaseRewardAdOfferedCount();
    } else {
        // Neither button is active on this path, so the reset has to come without a press.
        StartRoutine(Delay(NO_RETRY_RESET_SCENE_DELAY, Bind(&PickAgainWidget::SoftResetScene)));
    }
    ProjectAnalyticsHandler::SendCalyxGameOver(ProjectAnalyticsHandler::Outcome::FAILED);
}

void PickAgainWidget::ShowNoThanksButton() {
    m_noThanksButton->Object().SetActive(true);
}

// Asking for the video decides nothing yet: m_decided is left alone, so that the player can still
// refuse while the video is awaited.
void PickAgainWidget::PressedPickAgainReward() {
    if (!m_decided) Vornel::ShowRewardAd(AdLocations::Reward::PICK_AGAIN, Bind(&PickAgainWidget::PostPickAgainAd));
}

void PickAgainWidget::PostPickAgainAd() {
    // If the refusal came first, a reset is already under way, and a late video must not restart
    // the parade on top of it.
    if (std::exchange(m_decided, true)) return;
    ProjectAnalyticsHandler::SendLevelStartedEvent(true);
    GameManager::Instance().RetryParade();
    GameplayEvents::SendRetryParade();
}

void PickAgainWidget::PressedNoThanks() {
    if (m_decided) return;
    LevelManager& levels = LevelManager::Instance();
    levels.SetCanSkipLevel(true);
    ProjectAnalyticsHandler::SendPoliceArtistGameOverEvent(ProjectAnalyticsHandler::LEVEL_FAILED,
                                                           levels.GetCurrentLevel()->name, 0, "game_over");
    m_noThanksButton->SetInteractable(false);
    SoftResetScene();
}

// The decision is marked before the ad is requested, so a video callback that arrives in the
// meantime is dropped. The reset itself is handed to TryShowAd as its callback.
void PickAgainWidget::SoftResetScene() {
    m_decided = true;
    InterstitialManager::Instance().TryShowAd(AdLocations::Interstitial::LEVEL_RESET,
                                              GameManager::Instance().Bind(&GameManager::SoftResetScene));
}
