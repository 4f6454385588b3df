#pragma once

#include "core/utils/value.h"
#include "engine/base/handle.h"

namespace VNAnalytics::Analytics {

/// Keeps batches of events as numbered files until the settings arrive, which shows that the backend has a player.
class AnalyticLocalStorage final : public engine::Tracked {
public:
    static constexpr auto PREFS_KEY = "num_analytics_pages";
    static constexpr auto SAVE_FILE = "cached_analytics_";

    void Init();
    /// Writes one page. A batch that cannot be written is lost and not counted.
    void SaveEvents(VNCore::List eventQueue);

private:
    /// Hands each page to the request queue and deletes it.
    void GotUserID();
    void SetNumPages(int numPages);

    int m_numPages = 0;
};

}  // namespace VNAnalytics::Analytics
