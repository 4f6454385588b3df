#include "analytics/records/analytic_provider_local_storage.h"

#include <algorithm>

#include "core/core_access.h"
#include "core/save_data/buckets.h"
#include "core/utils/json_serializer.h"

namespace VNAnalytics::Analytics {

using namespace VNCore;
using Bucket = SaveData::BucketAnalyticsProviderLocalStorage;
using Utils::JsonSerializer;

void AnalyticProviderLocalStorage::Initialise() {
    m_numPages = std::max(Arbor::Core()->GetInt(Bucket::ITEM_COUNT, 0), 0);
}

void AnalyticProviderLocalStorage::SaveEvents(const std::vector<Table>& events) {
    for (const Table& event : events) {
        Arbor::Core()->SetString(Bucket::ITEM_JSON, JsonSerializer::JsonEncode(event), std::to_string(m_numPages++));
    }
    Arbor::Core()->SetInt(Bucket::ITEM_COUNT, m_numPages);
}

std::vector<Table> AnalyticProviderLocalStorage::GetAllEventsFromStorage(bool clear) {
    std::vector<Table> events;
    for (int page = 0; page < m_numPages; ++page) {
        const auto text = Arbor::Core()->GetString(Bucket::ITEM_JSON, "", std::to_string(page));
        Value decoded = JsonSerializer::JsonDecode(text.value_or(""));
        if (Table* event = decoded.As<Table>(); event && !event->empty()) events.push_back(std::move(*event));
    }
    if (clear) {
        m_numPages = 0;
        Arbor::Core()->SetInt(Bucket::ITEM_COUNT, 0);
    }
    return events;
}

}  // namespace VNAnalytics::Analytics
