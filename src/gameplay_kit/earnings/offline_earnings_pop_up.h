#pragma once

#include <string>

#include "core/ui/pop_up_base.h"
#include "gameplay_kit/earnings/video_earnings_buttons.h"

namespace VNGameplay {

/// Pays what was earned while the player was away. The first press pays the amount and closes the pop-up; a video's
/// extra follows when that has been watched.
class OfflineEarningsPopUp : public VNCore::UI::PopUpBase {
public:
    using ButtonTypePressed = VideoEarningsButtons::ButtonTypePressed;

    static constexpr const char* PREFAB_NAME = "Prefabs/Popups/OfflineEarningsPopUp";

    static void Describe(engine::TypeBuilder<OfflineEarningsPopUp>& type);

    static bool IsShowing() { return s_isShowing; }

    /// Only whole minutes count. Without `buttonSettings` there is just the continue button.
    void Configure(int secondsAway, float earningsPerMinute, const VideoEarningsButtons::Settings* buttonSettings);

    void OnContinueButtonPressed();
    void OnButtonSelection(ButtonTypePressed type);
    /// Static, because the pop-up has closed by the end of a video.
    static void OnVideoSuccess(int amount, ButtonTypePressed type, int multiplier);

private:
    void OnCreate() override { s_isShowing = true; }
    void HandleDestroyed() override;
    bool PayAndClose();

    static inline bool s_isShowing = false;

    engine::Handle<engine::Text> m_amountUI;
    std::string m_earnedAmountFormat = "#,##0";
    std::string m_symbol = "$";
    /// Both optional. The continue button makes way for the row when that is in use.
    engine::Handle<VideoEarningsButtons> m_earningsButtons;
    engine::Handle<engine::SceneObject> m_continueButton;

    int m_amount = 0;
    bool m_paid = false;
};

}  // namespace VNGameplay
