#pragma once

#include <vector>

#include "core/utils/value.h"

namespace VNAnalytics::Analytics {

/// Holds records in the save data, across runs, until the next upload takes them along.
class AnalyticProviderLocalStorage {
public:
    void Initialise();
    void SaveEvents(const std::vector<VNCore::Table>& events);
    /// Skips entries that are damaged or empty.
    std::vector<VNCore::Table> GetAllEventsFromStorage(bool clear);
    std::vector<VNCore::Table> GetAllEvents(bool clear) { return GetAllEventsFromStorage(clear); }

private:
    int m_numPages = 0;
};

}  // namespace VNAnalytics::Analytics
