/*
 * Keeps each record as a JSON text in the save data, under sub-keys numbered from 0, with the
 * number of pages saved beside them. Initialise must run before the other methods: until then the
 * page count is 0, so a save would write over old records and a read would find none.
 */
#include "analytics/records/analytic_provider_local_storage.h"

#include <algorithm>
#include <limits>

#include "core/core_access.h"
#include "core/save_data/buckets.h"
#include "core/utils/json_serializer.h"
#include "engine/base/strings.h"
#include "platform/log.h"

namespace VNAnalytics::Analytics {

using namespace VNCore;
using Bucket = SaveData::BucketAnalyticsProviderLocalStorage;
using Utils::JsonSerializer;

void AnalyticProviderLocalStorage::Initialise() {
    // Records are stored from 0 up; one that the store found damaged leaves a gap, and the count goes past the last
    // one there, so that none after it is skipped, or written over by a new one.
    const int saved = Arbor::Core()->GetInt(Bucket::ITEM_COUNT, 0);
    m_numPages = 0;
    for (const std::string& subKey : Arbor::Core()->SubKeysOf(Bucket::ITEM_JSON)) {
        const auto page = engine::ParseInteger(subKey);
        // Finds the highest number in whatever order the sub-keys come: 0, 1 and 4 give a count of
        // 5. Sub-keys that are not numbers or are negative are passed over, and the largest int is
        // refused because adding 1 would overflow.
        if (page && *page >= m_numPages && *page < std::numeric_limits<int>::max()) m_numPages = *page + 1;
    }
    if (saved != m_numPages) {
        platform::Log::Warning("The analytics records count {}, but reach {}; the count is now {}", saved, m_numPages,
                               m_numPages);
        Arbor::Core()->SetInt(Bucket::ITEM_COUNT, m_numPages);
    }
}

void AnalyticProviderLocalStorage::SaveEvents(const std::vector<Table>& events) {
    for (const Table& event : events) {
        Arbor::Core()->SetString(Bucket::ITEM_JSON, JsonSerializer::JsonEncode(event), std::to_string(m_numPages++));
    }
    // Written once, after all pages. Should the run end before this, Initialise works out the
    // count again from the pages that were saved.
    Arbor::Core()->SetInt(Bucket::ITEM_COUNT, m_numPages);
}

std::vector<Table> AnalyticProviderLocalStorage::GetAllEventsFromStorage(bool clear) {
    std::vector<Table> events;
    for (int page = 0; page < m_numPages; ++page) {
        const auto text = Arbor::Core()->GetString(Bucket::ITEM_JSON, "", std::to_string(page));
        // A missing page is read as empty text, so gaps in the numbering go through the same check
        // as damaged entries.
        Value decoded = JsonSerializer::JsonDecode(text.value_or(""));
        if (Table* event = decoded.As<Table>(); event && !event->empty()) events.push_back(std::move(*event));
    }
    if (clear) {
        // Deletes by number and not by what was decoded, so skipped pages go too. The count must
        // be reset only after this loop, which uses it as its bound.
        for (int page = 0; page < m_numPages; ++page) Arbor::Core()->DeleteKey(Bucket::ITEM_JSON, std::to_string(page));
        m_numPages = 0;
        Arbor::Core()->SetInt(Bucket::ITEM_COUNT, 0);
    }
    return events;
}

}  // namespace VNAnalytics::Analytics
