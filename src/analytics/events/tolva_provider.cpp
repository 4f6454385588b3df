/*
 * Collects events in memory and hands them on as batches, to the backend or to local storage. An
 * event that passed the sampling lists must also be mandatory when recording is off. A batch
 * leaves when the cache is full or when a session starts or is flushed, and the user id at that
 * moment decides where it goes.
 */
#include "analytics/events/tolva_provider.h"

#include "backend/requests/analytics_requests.h"
#include "core/core_access.h"

namespace VNAnalytics::Analytics {

using namespace VNCore;

TolvaProvider::TolvaProvider() : Provider(NAME) {
    m_localStorage.Init();
}

void TolvaProvider::LogEventInternal(std::string_view eventName, const EventParameters& parameters) {
    if (m_logEvents || IsEventOnTolvaMandatoryList(eventName)) CacheEvent(eventName, parameters);
}

void TolvaProvider::CacheEvent(std::string_view eventName, const EventParameters& parameters) {
    m_eventCache.emplace_back(CreateEvent(eventName, parameters));
    // The event is added before the check, so the 30th one leaves with its own batch.
    if (m_eventCache.size() >= MAX_CACHE_ENTRY_COUNT) FlushCache();
}

// The order number starts at 0 and carries on across batches, so events with the same device time
// can still be put in sequence. Without use statistics the session time is 0.
Table TolvaProvider::CreateEvent(std::string_view eventName, const EventParameters& parameters) {
    const auto* useStats = Arbor::Core() ? Arbor::Core()->GetUseStats() : nullptr;
    return {
        {"cumulative_session_time", useStats ? useStats->GetAccumulativeSessionTimeSeconds() : 0},
        {"event_type", eventName},
        {"parameters", parameters ? Value(*parameters) : Value()},
        {"device_time_ms", Utils::TimeUtils::GetEpochTimeMills()},
        {"order", m_order++},
    };
}

void TolvaProvider::FlushCache() {
    if (m_eventCache.empty()) return;
    // Taking the batch out first leaves the cache empty, so no event can go out twice.
    List batch = std::exchange(m_eventCache, {});
    // An empty id counts as no player, just like an absent one.
    if (m_userId && !m_userId->empty()) {
        VNServer::Requests::ServerAnalytics::Send({std::move(batch), false}, {}, {});
    } else {
        m_localStorage.SaveEvents(std::move(batch));
    }
}

}  // namespace VNAnalytics::Analytics
