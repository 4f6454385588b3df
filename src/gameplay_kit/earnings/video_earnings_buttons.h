#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "settings/document/game_settings.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace VNCore::UI {
class UIAnimator;
}

namespace VNGameplay {

/// A row of reward buttons: collect, and double or triple for a video. The triple is offered in place of the double to
/// a player who has passed that over often enough. Each Config leads to one reward at most.
class VideoEarningsButtons : public engine::Component {
public:
    using Settings = VNGameSettings::GameSettings::GameSettings::VideoRewardButtonSettings;

    /// The value is also the reward's multiplier.
    enum class ButtonTypePressed { COLLECT = 1, DOUBLE, TRIPLE };
    using ButtonClicked = std::function<void(ButtonTypePressed)>;
    using VideoSuccess = std::function<void(ButtonTypePressed, int multiplier)>;

    /// The parts of one button; each is optional.
    class ButtonConfig {
    public:
        static void Describe(engine::TypeBuilder<ButtonConfig>& type);

        void SetActive(bool active) const;
        void SetButtonText(std::string text) const;
        void SetButtonInteractable(bool interactable) const;
        void PlayAnimation(std::string_view stateName) const;

    private:
        engine::Handle<VNCore::UI::UIAnimator> m_anim;
        engine::Handle<engine::Text> m_text;
        engine::Handle<engine::Button> m_button;
        engine::Handle<engine::SceneObject> m_visual;
    };

    static void Describe(engine::TypeBuilder<VideoEarningsButtons>& type);

    /// `onVideoSuccess` also runs for collect, and even when this component has gone by the end of the video. A delay
    /// above 0 replaces the settings' delay of the collect button.
    void Config(std::int64_t amount, const Settings& settings, ButtonClicked onButtonClicked,
                VideoSuccess onVideoSuccess, bool forceTriple = false, engine::Action onAdFailed = {},
                float claimDelayOverrideSeconds = -1);
    void UpdateAmount(std::int64_t amount) { m_amount = amount; }
    /// Ignores presses until the next Config. A video that was asked for still counts.
    void Lock() { m_locked = true; }

    void OnCollectPressed() { Press(ButtonTypePressed::COLLECT); }
    void OnDoublePressed() { Press(ButtonTypePressed::DOUBLE); }
    void OnTriplePressed() { Press(ButtonTypePressed::TRIPLE); }

    static bool HasInternetConnection();

private:
    struct Offer;

    engine::Routine ShowVideoButton(float delay, bool forceTriple);
    engine::Routine ShowCollectButton(float delay);
    void Show(const ButtonConfig& button, std::string_view textKey) const;
    void Press(ButtonTypePressed type);

    ButtonConfig m_collectButton;
    ButtonConfig m_doubleButton;
    ButtonConfig m_tripleButton;

    std::int64_t m_amount = 0;
    std::shared_ptr<Offer> m_offer;
    ButtonClicked m_onButtonClicked;
    engine::Action m_onAdFailed;
    bool m_locked = true;
};

}  // namespace VNGameplay
