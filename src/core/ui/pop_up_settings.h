#pragma once

#include <string>
#include <string_view>

#include "core/ui/pop_up_base.h"
#include "engine/ui/image.h"

namespace VNUserInterface {

/// Where the player switches sound and vibration, writes to us, and reads the privacy policy.
class PopUpSettings final : public VNCore::UI::PopUpBase {
public:
    static constexpr const char* PREFAB_NAME = "Prefabs/Popups/PopUpSettings";
    static constexpr const char* ANIM_SLIDEON = "SlideOn";
    static constexpr const char* ANIM_SLIDEOFF = "SlideOff";
    static constexpr const char* ANIM_ON = "On";
    static constexpr const char* ANIM_OFF = "Off";

    static void Describe(engine::TypeBuilder<PopUpSettings>& type);
    static std::string MyEscapeURL(std::string_view text);

    void OnSoundTogglePressed();
    void OnHapticTogglePressed();
    void OnEmailPressed();
    void OnPrivacyPolicyPressed();
    void OnClosePressed();

private:
    void OnStart() override;
    /// The speaker shows whether there is sound, as the switch beside it does.
    void ShowSoundIcon(bool on) const;

    engine::Handle<VNCore::UI::UIAnimator> m_soundToggle;
    engine::Handle<engine::Image> m_soundIcon;
    engine::Asset<engine::Texture> m_soundOnSprite;
    engine::Asset<engine::Texture> m_soundOffSprite;
    engine::Handle<engine::SceneObject> m_hapticToggleGroup;
    engine::Handle<VNCore::UI::UIAnimator> m_hapticToggle;
};

/// Opens the settings pop-up.
class SettingsButton final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SettingsButton>& type);

    void OnPress();
};

}  // namespace VNUserInterface
