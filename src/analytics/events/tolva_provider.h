#pragma once

#include "analytics/events/analytic_local_storage.h"
#include "analytics/events/provider.h"

namespace VNAnalytics::Analytics {

/// Posts events to our own backend in batches, or stores the batches while there is no player to post them as.
class TolvaProvider final : public Provider {
public:
    static constexpr auto NAME = "Tolva";
    static constexpr std::size_t MAX_CACHE_ENTRY_COUNT = 30;

    TolvaProvider();

    void StartSession() override { FlushCache(); }
    void FlushSession() override { FlushCache(); }

    /// While recording is off, only the mandatory events are kept.
    void SetRecordAnalytics(bool log) { m_logEvents = log; }
    void SetMandatoryList(Names mandatoryList) { m_tolvaList = std::move(mandatoryList); }
    bool IsEventOnTolvaMandatoryList(std::string_view eventName) const { return Lists(m_tolvaList, eventName); }

private:
    void LogEventInternal(std::string_view eventName, const EventParameters& parameters) override;
    void CacheEvent(std::string_view eventName, const EventParameters& parameters);
    VNCore::Table CreateEvent(std::string_view eventName, const EventParameters& parameters);
    void FlushCache();

    AnalyticLocalStorage m_localStorage;
    VNCore::List m_eventCache;
    Names m_tolvaList;
    int m_order = 0;
    bool m_logEvents = true;
};

}  // namespace VNAnalytics::Analytics
