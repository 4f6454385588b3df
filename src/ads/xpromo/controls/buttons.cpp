/*
 * Two controls each flip a flag when their scene action runs and switch objects on or off to
 * match. The audio control also announces its new state through an event.
 */
#include "ads/xpromo/controls/buttons.h"

#include "ads/xpromo/xpromo_events.h"
#include "engine/scene/describe.h"
#include "engine/ui/controls.h"

namespace VNXPromo::UI {

using namespace engine;

PARADE_COMPONENT(InfoButtonController);
PARADE_COMPONENT(AdAudioController);

void InfoButtonController::Describe(TypeBuilder<InfoButtonController>& type) {
    type.Field("policyObject", &InfoButtonController::m_policyObject)
        .Field("policyClickButton", &InfoButtonController::m_policyClickButton)
        .Action("OpenPolicy", &InfoButtonController::OpenPolicy);
}

void InfoButtonController::OpenPolicy() {
    // The flag starts as false and is not read from the object, so the panel has to start hidden
    // for the first press to show it.
    m_policyIsEnabled = !m_policyIsEnabled;
    m_policyObject->SetActive(m_policyIsEnabled);
}

Button& InfoButtonController::GetPolicyClickButton() const {
    return *m_policyClickButton;
}

void AdAudioController::Describe(TypeBuilder<AdAudioController>& type) {
    type.Field("AudioOnGB", &AdAudioController::m_AudioOnGB)
        .Field("AudioOffGB", &AdAudioController::m_AudioOffGB)
        .Action("ToggleAudio", &AdAudioController::ToggleAudio);
}

void AdAudioController::ToggleAudio() {
    m_isAudioEnabled = !m_isAudioEnabled;
    m_AudioOnGB->SetActive(m_isAudioEnabled);
    m_AudioOffGB->SetActive(!m_isAudioEnabled);
    // Sent after the flip, so listeners get the new state. Nothing here changes the sound itself.
    Events::XPromoDisplayDriverEvents::SendOnAudioButtonClickedEvent(m_isAudioEnabled);
}

}  // namespace VNXPromo::UI
