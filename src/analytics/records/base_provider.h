#pragma once

#include <vector>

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

/// Keeps and announces the values of every record, for tools that show them.
class DebugProvider final : public BaseProvider {
public:
    static inline engine::Event<const VNCore::Table&> DebugAnalyticSent;

    const std::vector<VNCore::Table>& EventList() const { return m_eventList; }

private:
    void LogEventInternal(const BaseSchema& baseSchema) override {
        const VNCore::Table values = baseSchema.GetDataHastable();
        m_eventList.push_back(values);
        DebugAnalyticSent.Send(values);
    }

    std::vector<VNCore::Table> m_eventList;
};

}  // namespace VNAnalytics::Analytics
