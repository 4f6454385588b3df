/*
 * Samples the pointer's buttons once a frame and answers questions about them through one gate.
 * OnUpdate fills `m_fingers`, OnLateUpdate clears the presses and releases again, and the getters
 * read in between by way of AllowInput. Ad and pop-up events shut and open that gate. Until
 * Initialise has sized `m_fingers` and subscribed the handlers, every getter answers false.
 */
#include "core/input/input_controller.h"

#include <algorithm>

#include "ads/ad_events.h"
#include "core/events/core_events.h"
#include "engine/input/input.h"
#include "engine/scene/describe.h"

namespace VNCore::Interface {

PARADE_COMPONENT(CoreInputInterface);

void CoreInputInterface::Describe(engine::TypeBuilder<CoreInputInterface>& type) {
    type.Field("maxFingerCount", &CoreInputInterface::m_maxFingerCount)
        .Field("stopInputDuringAds", &CoreInputInterface::m_stopInputDuringAds)
        .Field("popUpsToStopInput", &CoreInputInterface::m_popUpsToStopInput);
}

}  // namespace VNCore::Interface

namespace VNCore::Input {

using Events::CoreEvents;
using VNAds::Ads::AdEvents;

void VNInputController::Initialise(const Interface::CoreInputInterface& inputInterface) {
    // A negative count from the scene becomes 0; cast directly to an unsigned size, it would ask
    // for a huge vector.
    m_fingers.resize(static_cast<std::size_t>(std::max(inputInterface.GetMaxFingerCount(), 0)));
    m_popUpsToStopInput = inputInterface.GetPopUpsToStopInput();
    m_stopInputDuringAds = inputInterface.GetStopInputDuringAds();

    AdEvents::AdStartedShow.Subscribe(this, &VNInputController::HandleAdStarted);
    AdEvents::AdShown.Subscribe(this, &VNInputController::HandleAdShown);
    AdEvents::AdFailedShow.Subscribe(this, &VNInputController::HandleAdEnded);
    CoreEvents::PopupShown.Subscribe(this, &VNInputController::HandlePopupShown);
    CoreEvents::PopupClosed.Subscribe(this, &VNInputController::HandlePopupClosed);
}

void VNInputController::OnUpdate() {
    int button = 0;
    for (Finger& finger : m_fingers) {
        // A finger's place in the vector is its button number, so finger 0 reads button 0.
        finger = {engine::Input::WentDown(button), engine::Input::IsHeld(button), engine::Input::WentUp(button)};
        ++button;
    }
}

void VNInputController::OnLateUpdate() {
    // The fields not named fall back to false, so a press or release lasts from one OnUpdate to
    // the same frame's OnLateUpdate, while the held state stays.
    for (Finger& finger : m_fingers) finger = {.isHeld = finger.isHeld};
}

bool VNInputController::AllowInput(bool Finger::* state, int fingerIndex) const {
    if (m_interstitialShowing || ShowingPopUp()) return false;
    // An index outside the vector reads as not pressed: with one finger, both -1 and 1 give false.
    return fingerIndex >= 0 && fingerIndex < std::ssize(m_fingers) &&
           m_fingers[static_cast<std::size_t>(fingerIndex)].*state;
}

void VNInputController::HandleAdStarted() {
    if (m_stopInputDuringAds) m_interstitialShowing = true;
}

void VNInputController::HandleAdShown(const std::string& /*location*/) {
    engine::Input::Reset();
    HandleAdEnded();
}

void VNInputController::HandlePopupShown(UI::PopUpBase* popUp) {
    // A pop-up blocks if its type is among the root types of a listed prefab. Empty slots in the
    // list are skipped.
    const bool blocks = std::ranges::any_of(m_popUpsToStopInput, [&](const auto& prefab) {
        return prefab && std::ranges::count(prefab->RootTypes(), popUp->Type()) > 0;
    });
    if (blocks) m_showingPopUps.emplace_back(popUp);
}

void VNInputController::HandlePopupClosed(UI::PopUpBase* popUp) {
    // Handles whose pop-up is already gone are removed along with the closed one, so they cannot
    // keep the gate shut after this.
    std::erase_if(m_showingPopUps, [&](const auto& showing) { return !showing || showing == popUp; });
    HandleAdEnded();
}

}  // namespace VNCore::Input
