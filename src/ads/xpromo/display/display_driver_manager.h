#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "ads/xpromo/display/state_machine_manager.h"

namespace VNXPromo::XPromoAds {
class XPromoAd;
}

namespace VNXPromo::UI {

/// Turns a cached ad's creative into stages, and shows them once.
class DisplayDriverManager {
public:
    using Ad = std::shared_ptr<XPromoAds::XPromoAd>;
    using State = XPromoStateMachineManager::State;

    /// Stops at the first stage that this build cannot show, and calls `xPromoFailed`.
    void InitializeCrossPromo(const Ad& ad, const std::function<void(const Ad&)>& xPromoFailed);
    void DisplayCrossPromo(const std::string& adUniqueId, DisplayCallbacks callbacks);

    /// Each gives null when the plug-in that it needs was not built.
    static State CreateHTML(const StageSetup& setup);
    static State CreateImage(const StageSetup& setup);
    static State CreateVideo(const StageSetup& setup);

private:
    std::unique_ptr<XPromoStateMachineManager> m_stateMachine;
    std::deque<State> m_stateList;
    Ad m_serverOvbject;
};

}  // namespace VNXPromo::UI
