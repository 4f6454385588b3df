#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace VNCore::UI {
class UIAnimator;
}

namespace VNGameplay {

/// Sells the next level of one upgrade from the wallet. By the upgrade's rules it turns into an offer of that level for
/// a rewarded video, and shows a hint while the player could buy and has not.
class UpgradeButton : public engine::Component {
public:
    enum class CostType { MONEY, VIDEO };

    static constexpr const char* ANIM_DEFAULT = "Default";
    static constexpr const char* ANIM_VIDEOREWARD = "VideoReward";
    static constexpr const char* ANIM_DISABLED = "Disabled";
    static constexpr const char* ANIM_MAX = "Max";
    static constexpr const char* ANIM_PRESS = "Press";
    static constexpr float VFX_PRESS_SPAWN_TIME = 1;

    static void Describe(engine::TypeBuilder<UpgradeButton>& type);

    CostType GetCostType() const { return m_costType; }

    void OnPressed();
    /// The offered video was watched to its reward.
    void OnVideoRewarded();
    /// Plays "Press", then the look that fits.
    void PlayPressAnimation();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void HandleUpgraded(const std::string& name);
    void HandleGameStarted();

    bool IsAffordable() const;
    bool IsAtCap() const;
    void Buy();
    void SetUpVideoOffer();
    void OfferVideo();

    void Redraw();
    void RedrawHint();
    void SetHint(bool shown);
    void ShowLook();
    void SpawnPressEffect() const;

    /// The upgrade's registered name.
    std::string m_type;
    engine::Handle<engine::Text> m_cost;
    engine::Handle<engine::Button> m_button;
    std::string m_costValueFormat;
    std::string m_levelString = "Level {0}";
    // Each of these is optional.
    engine::Handle<engine::Text> m_name;
    engine::Handle<engine::Text> m_level;
    engine::Handle<engine::Text> m_value;
    engine::Handle<engine::SceneObject> m_FTUEUpgradeArrow;
    engine::Handle<engine::SceneObject> m_uiBlocker;
    engine::Handle<VNCore::UI::UIAnimator> m_uiAnimator;
    engine::Asset<engine::Prefab> m_onPressVFX;

    CostType m_costType = CostType::MONEY;
    bool m_hasStarted = false;
};

}  // namespace VNGameplay
