#pragma once

#include <deque>
#include <memory>
#include <string>

#include "ads/xpromo/stages/xpromo_state.h"

namespace VNXPromo::UI {

/// Each may destroy the display that calls it.
struct DisplayCallbacks {
    engine::Action failed;
    /// Never called: skipping the last stage finishes the ad.
    engine::Action skipped;
    engine::Action finished;
    engine::Action clicked;
};

/// Runs an ad's stages in order, and reports the touches of each when it ends or is clicked.
class XPromoStateMachineManager final : public XPromoState::IDelegate {
public:
    using State = std::shared_ptr<XPromoState>;

    /// Starts the first stage; without one the ad fails.
    XPromoStateMachineManager(std::string appAdId, std::string adUniqueId, std::deque<State> stateList,
                              DisplayCallbacks callbacks);

    /// Takes the next stage off the list; null when none is left.
    State GetCurrentState();
    void ChangeState(const State& startingState);

    void OnStageSkipped(const std::string& appData) override;
    void OnStageExit(const std::string& appData) override;
    void OnUrlOpened(const std::string& appData) override;
    void OnStageFailed() override;

private:
    void SendTouches(const std::string& base64) const;

    /// Those that have not started.
    std::deque<State> m_stateList;
    State m_currentState;
    DisplayCallbacks m_callbacks;
    std::string m_appAdId;
    std::string m_adUniqueId;
    /// Of the running stage, from 1.
    int m_stateIndex = 0;
    /// Clicks in the running stage.
    int m_statePreliminaryIndex = 0;
};

}  // namespace VNXPromo::UI
