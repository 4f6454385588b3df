/*
 * Runs the stages of one ad in turn. The constructor takes the first off the list and starts it; a
 * skip moves on to the next, while an exit or a failure ends the ad whatever stages are left.
 * Skips, exits and clicks send their touch data before a callback runs, because the callback may
 * destroy this object.
 */
#include "ads/xpromo/display/state_machine_manager.h"

#include "analytics/analytics_access.h"
#include "analytics/records/ad_schemas.h"

namespace VNXPromo::UI {
namespace {

// On a copy, which outlasts the machine.
void Call(const engine::Action& callback) {
    if (const engine::Action copy = callback) copy();
}

}  // namespace

XPromoStateMachineManager::XPromoStateMachineManager(std::string appAdId, std::string adUniqueId,
                                                     std::deque<State> stateList, DisplayCallbacks callbacks)
    : m_stateList(std::move(stateList)),
      m_callbacks(std::move(callbacks)),
      m_appAdId(std::move(appAdId)),
      m_adUniqueId(std::move(adUniqueId)) {
    // With an empty list, or a first stage that fails inside OnStart, the failed callback runs
    // before this constructor returns.
    ChangeState(GetCurrentState());
}

XPromoStateMachineManager::State XPromoStateMachineManager::GetCurrentState() {
    ++m_stateIndex;
    m_currentState = nullptr;
    if (!m_stateList.empty()) {
        m_currentState = m_stateList.front();
        m_stateList.pop_front();
    }
    return m_currentState;
}

void XPromoStateMachineManager::ChangeState(const State& startingState) {
    m_statePreliminaryIndex = 0;
    if (!startingState) {
        Call(m_callbacks.failed);
        return;
    }
    m_currentState = startingState;
    // The delegate must be set first: a stage may end within OnStart, and without a delegate its
    // ending is dropped.
    startingState->SetDelegate(this);
    startingState->OnStart();
}

void XPromoStateMachineManager::OnStageSkipped(const std::string& appData) {
    SendTouches(appData);
    if (m_stateList.empty()) {
        Call(m_callbacks.finished);
    } else {
        ChangeState(GetCurrentState());
    }
}

void XPromoStateMachineManager::OnStageExit(const std::string& appData) {
    SendTouches(appData);
    Call(m_callbacks.finished);
}

void XPromoStateMachineManager::OnUrlOpened(const std::string& appData) {
    SendTouches(appData);
    // Counted after the report, so a stage's first click is sent with 0, and a skip after two
    // clicks with 2.
    ++m_statePreliminaryIndex;
    Call(m_callbacks.clicked);
}

void XPromoStateMachineManager::OnStageFailed() {
    Call(m_callbacks.failed);
}

void XPromoStateMachineManager::SendTouches(const std::string& base64) const {
    VNCore::Arbor::Analytics()->AddEvent(VNAnalytics::Analytics::AdTouchesSchema(
        m_appAdId, m_adUniqueId, base64, m_stateIndex, m_statePreliminaryIndex));
}

}  // namespace VNXPromo::UI
