#pragma once

#include "analytics/events/analytics_handler.h"
#include "analytics/records/analytics_manager.h"
#include "core/arbor.h"

namespace VNCore {

/// Both analytics pipelines. Names are in analytics/events/{event,param}_names.h, records in analytics/records/.
/// Without a pipeline, what would go to it is dropped.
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
    void SetPlayerID(const std::optional<std::string>& playerID) {
        if (m_analyticsHandler) m_analyticsHandler->SetUserId(playerID);
    }

    /// Sends a finished record.
    void AddEvent(const VNAnalytics::Analytics::ClosedSchema& baseSchema) {
        if (m_analyticsManager) m_analyticsManager->AddInstantEvent(baseSchema);
    }
    /// Keeps a record open under its type.
    template <VNAnalytics::Analytics::OpenRecord T>
    void AddEvent(T openSchema) {
        if (m_analyticsManager) m_analyticsManager->AddOpenEvent(std::make_unique<T>(std::move(openSchema)));
    }
    /// Keeps a record open under a key of its own, which it returns; -1 when that key is taken.
    template <VNAnalytics::Analytics::OpenRecord T>
    int AddEventWithKey(T baseSchema) {
        return m_analyticsManager ? m_analyticsManager->AddOpenEventWithKey(std::make_unique<T>(std::move(baseSchema)))
                                  : -1;
    }

    /// The open record, made now if there is none. Do not keep the reference: a pause sends and drops the record.
    template <VNAnalytics::Analytics::OpenRecord T>
    T& GetOrJoinEvent() {
        return m_analyticsManager ? m_analyticsManager->GetOpenOrJoinEvent<T>() : Unsent<T>();
    }
    /// The open record, or null when there is none.
    template <VNAnalytics::Analytics::OpenRecord T>
    T* GetOpenEvent() {
        return m_analyticsManager ? m_analyticsManager->GetOpenEvent<T>() : nullptr;
    }
    template <VNAnalytics::Analytics::OpenRecord T>
    T& GetOrJoinEventWithKey(int key) {
        return m_analyticsManager ? m_analyticsManager->GetOpenOrJoinEventWithKey<T>(key) : Unsent<T>();
    }

    template <VNAnalytics::Analytics::OpenRecord T>
    void CloseEvent() {
        if (m_analyticsManager) m_analyticsManager->CloseOpenEvent<T>();
    }
    template <VNAnalytics::Analytics::OpenRecord T>
    void CloseEventWithKey(int key) {
        if (m_analyticsManager) m_analyticsManager->CloseOpenEventWithKey<T>(key);
    }

private:
    /// Without the manager, a record that nobody sends: a fresh one each time it is asked for.
    template <class T>
    static T& Unsent() {
        static T record;
        record = T();
        return record;
    }

    engine::Handle<AnalyticsHandler> m_analyticsHandler;
    engine::Handle<AnalyticsManager> m_analyticsManager;
};

}  // namespace VNCore
