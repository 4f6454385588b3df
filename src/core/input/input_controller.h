/*
 * Declares the scene's input settings and the controller that applies them. Initialise copies the
 * settings, so later changes to the component do not reach the controller. The three button
 * getters differ only in the Finger field they hand to AllowInput, which is where blocking and
 * index checks happen.
 */
#pragma once

#include <string>
#include <vector>

#include "core/ui/pop_up_base.h"

namespace VNCore::Interface {

/// The scene component that says what blocks the input gate.
class CoreInputInterface final : public engine::Component {
public:
    using PopUps = std::vector<engine::Asset<engine::Prefab>>;

    static void Describe(engine::TypeBuilder<CoreInputInterface>& type);

    int GetMaxFingerCount() const { return m_maxFingerCount; }
    bool GetStopInputDuringAds() const { return m_stopInputDuringAds; }
    const PopUps& GetPopUpsToStopInput() const { return m_popUpsToStopInput; }

private:
    // With the default of 1, only finger index 0 can ever read as pressed.
    int m_maxFingerCount = 1;
    bool m_stopInputDuringAds = true;
    PopUps m_popUpsToStopInput;
};

}  // namespace VNCore::Interface

namespace VNCore::Input {

/// The input gate: the pointer's buttons as this frame found them, but all up while an ad or a blocking pop-up shows.
class VNInputController final : public engine::Component {
public:
    void Initialise(const Interface::CoreInputInterface& inputInterface);

    bool GetMouseButtonDown(int fingerIndex) const { return AllowInput(&Finger::wentDown, fingerIndex); }
    bool GetMouseButton(int fingerIndex) const { return AllowInput(&Finger::isHeld, fingerIndex); }
    bool GetMouseButtonUp(int fingerIndex) const { return AllowInput(&Finger::wentUp, fingerIndex); }
    // Counts only pop-ups that matched the blocking list when they were shown; others leave input
    // open.
    bool ShowingPopUp() const { return !m_showingPopUps.empty(); }

private:
    // One button's state for the current frame. `wentDown` and `wentUp` are cleared in
    // OnLateUpdate, `isHeld` is not.
    struct Finger {
        bool wentDown = false;
        bool isHeld = false;
        bool wentUp = false;
    };

    void OnUpdate() override;
    void OnLateUpdate() override;

    // `state` picks the field to read, so a new kind of query passes through the same gate.
    bool AllowInput(bool Finger::* state, int fingerIndex) const;
    void HandleAdStarted();
    void HandleAdShown(const std::string& location);
    void HandleAdEnded() { m_interstitialShowing = false; }
    void HandlePopupShown(UI::PopUpBase* popUp);
    void HandlePopupClosed(UI::PopUpBase* popUp);

    std::vector<Finger> m_fingers;
    Interface::CoreInputInterface::PopUps m_popUpsToStopInput;
    // Blocking pop-ups on show. Several can overlap, and input stays shut until the list is empty.
    std::vector<engine::Handle<UI::PopUpBase>> m_showingPopUps;
    // Read when an ad starts; if false, the ad never shuts the gate.
    bool m_stopInputDuringAds = true;
    bool m_interstitialShowing = false;
};

}  // namespace VNCore::Input
