#pragma once

#include "engine/scene/component.h"

namespace engine {
class Button;
}

namespace VNXPromo::UI {

/// Shows and hides the panel that leads to the privacy policy.
class InfoButtonController final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<InfoButtonController>& type);

    void OpenPolicy();
    engine::Button& GetPolicyClickButton() const;

private:
    engine::Handle<engine::SceneObject> m_policyObject;
    engine::Handle<engine::Button> m_policyClickButton;
    bool m_policyIsEnabled = false;
};

/// Switches an ad's sound off and on.
class AdAudioController final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<AdAudioController>& type);

    void ToggleAudio();

private:
    engine::Handle<engine::SceneObject> m_AudioOnGB;
    engine::Handle<engine::SceneObject> m_AudioOffGB;
    bool m_isAudioEnabled = true;
};

}  // namespace VNXPromo::UI
