/*
 * Forwards named events and level progress to the analytics handler. The methods return nothing,
 * so a caller cannot tell whether an event was passed on, and they leave m_analyticsManager alone.
 */
#include "analytics/analytics_access.h"

namespace VNCore {

void Arbor::AnalyticsAccess::SendEvent(std::string_view eventName) {
    if (m_analyticsHandler) m_analyticsHandler->SendEvent(eventName);
}

void Arbor::AnalyticsAccess::SendEvent(std::string_view eventName, std::string_view paramName, const Value& paramVal) {
    if (m_analyticsHandler) m_analyticsHandler->SendEvent(eventName, paramName, paramVal);
}

void Arbor::AnalyticsAccess::SendEvent(std::string_view eventName,
                                       const std::vector<AnalyticsHandler::Param>& moreParams) {
    if (m_analyticsHandler) m_analyticsHandler->SendEvent(eventName, moreParams);
}

// The score is handed on as it is. A caller who leaves it out sends NO_SCORE, which the handler
// receives like any other value.
void Arbor::AnalyticsAccess::SendProgressionEvent(int levelNumber, int stageNumber,
                                                  AnalyticsHandler::ProgressPhase progressPhase,
                                                  AnalyticsHandler::ProgressState progressState, int score) {
    if (!m_analyticsHandler) return;
    if (m_analyticsHandler)
        m_analyticsHandler->SendProgressionEvent(levelNumber, stageNumber, progressPhase, progressState, score);
}

}  // namespace VNCore
