#pragma once

#include <string>

#include "core/ui/pop_up_base.h"
#include "core/utils/mono_singleton.h"

/// The game's own placeholder for the moment before an interstitial starts.
class PopupClearInterstitial : public VNCore::UI::PopUpBase {
public:
    static constexpr const char* PREFAB_NAME = "Prefabs/PopUps/PopupClearInterstitial";

    static void Describe(engine::TypeBuilder<PopupClearInterstitial>& type);

    /// Closes the one that is open, if any.
    static void ClosePopUp();
    void OnClosePressed();

private:
    void OnCreate() override;

    static inline engine::Handle<PopupClearInterstitial> s_thisPopup;
};

/// Asks for interstitials on the game's behalf.
class InterstitialManager : public VNCore::Utils::MonoSingleton<InterstitialManager> {
public:
    static constexpr float AD_POP_UP_WAIT_TIME = 0.5f;

    /// `callBack` runs once: when the ad is over, or at once when none may show.
    void TryShowAd(const std::string& location, engine::Action callBack);
    /// Puts up the placeholder unless the ad ends first.
    void OnInterstitialShown();
    void ShowInterstitialAdFinished();

private:
    engine::Routine ShowPopUpAfterWait();

    engine::RoutineHandle m_adCoroutine;
    engine::Action m_closed;
    engine::Handle<PopupClearInterstitial> m_initPopup;
};
