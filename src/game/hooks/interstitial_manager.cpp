/*
 * Runs an interstitial request from the call to the caller's callback, with a placeholder pop-up
 * if the ad is slow to end. Both the ad and the pop-up report to ShowInterstitialAdFinished, which
 * stops the wait, closes the pop-up and then calls back.
 */
#include "game/hooks/interstitial_manager.h"

#include "core/vornel.h"
#include "engine/scene/describe.h"

using namespace engine;

PARADE_COMPONENT(PopupClearInterstitial);
PARADE_COMPONENT(InterstitialManager);

void PopupClearInterstitial::Describe(TypeBuilder<PopupClearInterstitial>& type) {
    type.Base<PopUpBase>().Action("OnClosePressed", &PopupClearInterstitial::OnClosePressed);
}

void PopupClearInterstitial::OnCreate() {
    s_thisPopup = this;
}

void PopupClearInterstitial::ClosePopUp() {
    if (s_thisPopup) s_thisPopup->OnClosePressed();
}

void PopupClearInterstitial::OnClosePressed() {
    // Cleared before closing, so a second ClosePopUp finds nothing to close.
    s_thisPopup = nullptr;
    Close();
}

void InterstitialManager::TryShowAd(const std::string& location, Action callBack) {
    m_closed = std::move(callBack);
    Vornel::ShowInterstitialAd(location, Bind(&InterstitialManager::ShowInterstitialAdFinished));
}

void InterstitialManager::OnInterstitialShown() {
    m_adCoroutine = StartRoutine(ShowPopUpAfterWait());
}

Routine InterstitialManager::ShowPopUpAfterWait() {
    co_await Seconds(AD_POP_UP_WAIT_TIME);
    m_initPopup = VNCore::UI::PopUpBase::ShowPopup<PopupClearInterstitial>(
        PopupClearInterstitial::PREFAB_NAME, Bind(&InterstitialManager::ShowInterstitialAdFinished));
}

void InterstitialManager::ShowInterstitialAdFinished() {
    // Stopped first, so that an ad ending within the half second never brings up the placeholder.
    m_adCoroutine.Stop();
    // Both members are emptied before they are used. A call that comes back in here while the
    // pop-up closes finds no pop-up, and the callback cannot run twice.
    if (std::exchange(m_initPopup, nullptr)) PopupClearInterstitial::ClosePopUp();
    if (const Action closed = std::exchange(m_closed, nullptr)) closed();
}
