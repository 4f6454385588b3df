#pragma once

#include <deque>

#include "analytics/records/base_schema.h"
#include "engine/base/event.h"

namespace VNAnalytics::Analytics {

/// One receiver of records.
class BaseProvider : public engine::Tracked {
public:
    virtual void StartSession() {}
    virtual void FlushSession() {}
    /// True from the first moment of a pause or quit, before any other module hears of it.
    virtual void AppSuspendHasBegun(bool /*suspend*/) {}

    void LogEvent(const BaseSchema& baseSchema) { LogEventInternal(baseSchema); }

protected:
    virtual void LogEventInternal(const BaseSchema& baseSchema) = 0;
};

/// Keeps the values of the latest records and announces those of every one, for tools that show them.
class DebugProvider final : public BaseProvider {
public:
    /// A player may keep the game open for days, and nothing else ever lets go of a record here.
    static constexpr std::size_t MOST_RECORDS_KEPT = 1000;

    static inline engine::Event<const VNCore::Table&> DebugAnalyticSent;

    /// Oldest first.
    const std::deque<VNCore::Table>& EventList() const { return m_eventList; }

private:
    void LogEventInternal(const BaseSchema& baseSchema) override {
        const VNCore::Table values = baseSchema.GetDataHastable();
        if (m_eventList.size() == MOST_RECORDS_KEPT) m_eventList.pop_front();
        m_eventList.push_back(values);
        DebugAnalyticSent.Send(values);
    }

    std::deque<VNCore::Table> m_eventList;
};

}  // namespace VNAnalytics::Analytics
