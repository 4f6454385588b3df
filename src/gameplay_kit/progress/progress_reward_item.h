#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace VNCore::UI {
class UIAnimator;
}

namespace VNGameplay {

class PopUpProgressReward;
struct CosmeticData;

/// The cosmetic inside the progress pop-up: fills it by one level's worth, saves that, and tells the pop-up.
class ProgressRewardItem : public engine::Component {
public:
    static constexpr const char* UNLOCKED_ANIM = "Unlocked";
    static constexpr const char* STILL_LOCKED_ANIM = "StillLocked";
    static constexpr float LERP_WAIT = 0.5f;
    static constexpr float HAPTICS_EVERY_X_SECONDS = 0.1f;

    static void Describe(engine::TypeBuilder<ProgressRewardItem>& type);

    /// Starts the fill and returns the cosmetic at stake. With none, it does nothing.
    engine::Asset<CosmeticData> Config(int levelForOverride, PopUpProgressReward& popUp);
    void UpdateDisplay(float percent);

private:
    engine::Routine Fill(int levelForOverride);
    void FinishFill();

    /// The shade over the picture, which shrinks as the bar grows.
    engine::Handle<engine::Image> m_fillImageDisplay;
    engine::Handle<engine::Text> m_progressDisplayText;
    std::string m_percentageFormat = "{0}%";
    // Each of these is optional.
    engine::Handle<engine::Image> m_displayImage;
    engine::Handle<engine::Image> m_fillImageBar;
    engine::Handle<VNCore::UI::UIAnimator> m_uiAnimator;

    engine::Handle<PopUpProgressReward> m_progressRewardPopup;
    engine::Asset<CosmeticData> m_cosmeticData;
    float m_currentProgress = 0;
};

/// Sets the progress pop-up's background going when the target is hit.
class ProgressRewardAnimController : public engine::Component {
public:
    static constexpr const char* ANIM_BGSTARLOOP = "BGStarLoop";
    static constexpr const char* ANIM_BG_IDLE = "BG-Idle";

    static void Describe(engine::TypeBuilder<ProgressRewardAnimController>& type);

private:
    void OnCreate() override;

    engine::Handle<VNCore::UI::UIAnimator> m_anim;
};

}  // namespace VNGameplay
