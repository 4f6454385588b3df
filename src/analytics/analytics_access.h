#pragma once

#include "analytics/events/analytics_handler.h"
#include "analytics/records/analytics_manager.h"
#include "core/arbor.h"

namespace VNCore {

/// Both analytics pipelines. Names are in analytics/events/{event,param}_names.h, records in analytics/records/.
///
///     Arbor::Analytics()->SendEvent(Events::PAROLE, {{Params::LEVEL, 3}, {Params::CHOICE, "release"}});
///     Arbor::Analytics()->AddEvent(GameItemSchema("hat", 1, "prize"));
///     Arbor::Analytics()->GetOrJoinEvent<GameOverStatsSchema>().SetGameStageScore(10);
class Arbor::AnalyticsAccess {
public:
    using AnalyticsHandler = VNAnalytics::Analytics::AnalyticsHandler;
    using AnalyticsManager = VNAnalytics::Analytics::AnalyticsManager;

    AnalyticsAccess(AnalyticsHandler* analyticsHandler, AnalyticsManager* analyticsManager)
        : m_analyticsHandler(analyticsHandler), m_analyticsManager(analyticsManager) {}

    void SendEvent(std::string_view eventName);
    void SendEvent(std::string_view eventName, std::string_view paramName, const Value& paramVal);
    void SendEvent(std::string_view eventName, const std::vector<AnalyticsHandler::Param>& moreParams);
    void SendProgressionEvent(int levelNumber, int stageNumber, AnalyticsHandler::ProgressPhase progressPhase,
                              AnalyticsHandler::ProgressState progressState, int score = AnalyticsHandler::NO_SCORE);
    void SetPlayerID(const std::optional<std::string>& playerID) { m_analyticsHandler->SetUserId(playerID); }

    /// Sends a finished record.
    void AddEvent(const VNAnalytics::Analytics::ClosedSchema& baseSchema) {
        m_analyticsManager->AddInstantEvent(baseSchema);
    }
    /// Keeps a record open under its type.
    template <VNAnalytics::Analytics::OpenRecord T>
    void AddEvent(T openSchema) {
        m_analyticsManager->AddOpenEvent(std::make_unique<T>(std::move(openSchema)));
    }
    /// Keeps a record open under a key of its own, which it returns; -1 when that key is taken.
    template <VNAnalytics::Analytics::OpenRecord T>
    int AddEventWithKey(T baseSchema) {
        return m_analyticsManager->AddOpenEventWithKey(std::make_unique<T>(std::move(baseSchema)));
    }

    /// The open record, made now if there is none. Do not keep the reference: a pause sends and drops the record.
    template <VNAnalytics::Analytics::OpenRecord T>
    T& GetOrJoinEvent() {
        return m_analyticsManager->GetOpenOrJoinEvent<T>();
    }
    /// The open record, or null when there is none.
    template <VNAnalytics::Analytics::OpenRecord T>
    T* GetOpenEvent() {
        return m_analyticsManager ? m_analyticsManager->GetOpenEvent<T>() : nullptr;
    }
    template <VNAnalytics::Analytics::OpenRecord T>
    T& GetOrJoinEventWithKey(int key) {
        return m_analyticsManager->GetOpenOrJoinEventWithKey<T>(key);
    }

    template <VNAnalytics::Analytics::OpenRecord T>
    void CloseEvent() {
        m_analyticsManager->CloseOpenEvent<T>();
    }
    template <VNAnalytics::Analytics::OpenRecord T>
    void CloseEventWithKey(int key) {
        m_analyticsManager->CloseOpenEventWithKey<T>(key);
    }

private:
    engine::Handle<AnalyticsHandler> m_analyticsHandler;
    engine::Handle<AnalyticsManager> m_analyticsManager;
};

}  // namespace VNCore
