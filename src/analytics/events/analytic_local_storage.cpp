#include "analytics/events/analytic_local_storage.h"

#include <algorithm>

#include "backend/requests/analytics_requests.h"
#include "core/utils/json_serializer.h"
#include "engine/base/strings.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/service.h"
#include "settings/game_settings_events.h"

namespace VNAnalytics::Analytics {

using platform::Files;
using platform::Preferences;
using platform::Service;
using VNCore::List;
using VNCore::Value;
using VNCore::Utils::JsonSerializer;

namespace {

// Far more than a player ever leaves behind; it keeps a damaged count from stalling the game.
constexpr int MAX_PLAUSIBLE_PAGES = 100'000;

std::string PagePath(int page) {
    return Service<Files>().PersistentFolder() + "/" + AnalyticLocalStorage::SAVE_FILE + std::to_string(page);
}

/// False when the page is damaged.
bool SendPage(const std::string& text) {
    bool decoded = false;
    Value page = JsonSerializer::JsonDecode(text, decoded);
    List* events = page.As<List>();
    if (!decoded || !events) return false;
    VNServer::Requests::ServerAnalytics::Send({std::move(*events), false}, {}, {});
    return true;
}

/// The page numbers of the files in the folder, in order: what is there, whatever a stored count says.
std::vector<int> StoredPages() {
    Files& files = Service<Files>();
    std::vector<int> pages;
    for (const std::string& name : files.List(files.PersistentFolder())) {
        if (!name.starts_with(AnalyticLocalStorage::SAVE_FILE)) continue;
        const auto page = engine::ParseInteger(
            std::string_view(name).substr(std::string_view(AnalyticLocalStorage::SAVE_FILE).size()));
        if (page && *page >= 0 && *page < MAX_PLAUSIBLE_PAGES) pages.push_back(static_cast<int>(*page));
    }
    std::ranges::sort(pages);
    return pages;
}

}  // namespace

void AnalyticLocalStorage::Init() {
    // The next page goes past every one there, so that none is skipped or written over, however far behind a
    // damaged or stale count is.
    const int stored = Service<Preferences>().GetInt(PREFS_KEY);
    const std::vector<int> pages = StoredPages();
    m_numPages = pages.empty() ? 0 : pages.back() + 1;
    if (stored != m_numPages && Service<Preferences>().HasKey(PREFS_KEY)) {
        platform::Log::Warning("The analytics pages count {}, but reach {}; the count is now {}", stored, m_numPages,
                               m_numPages);
        SetNumPages(m_numPages);
    }
    VNGameSettings::GameSettings::GameSettingsEvents::GameSettingsUpdated.Subscribe(this,
                                                                                    &AnalyticLocalStorage::GotUserID);
}

void AnalyticLocalStorage::SaveEvents(List eventQueue) {
    // One number that JSON cannot hold must not cost the whole page.
    std::erase_if(eventQueue, [](const Value& event) { return !JsonSerializer::JsonEncode(event); });

    const auto text = JsonSerializer::JsonEncode(std::move(eventQueue));
    if (text && Service<Files>().Replace(PagePath(m_numPages), *text)) {
        SetNumPages(m_numPages + 1);
    } else {
        platform::Log::Warning("could not store a page of analytics events in {}: {}", PagePath(m_numPages),
                               text ? Files::LastWriteFailureText() : "it holds what JSON cannot");
    }
}

void AnalyticLocalStorage::GotUserID() {
    Files& files = Service<Files>();
    const std::vector<int> pages = StoredPages();
    for (const int page : pages) {
        const std::string path = PagePath(page);
        const auto text = files.Read(path);
        if (!text) {
            platform::Log::Warning("{} cannot be read, and is left as it is", path);
        } else if (SendPage(*text)) {
            files.Delete(path);
        } else {
            files.SetAside(path, "is damaged");
        }
    }
    SetNumPages(0);
}

void AnalyticLocalStorage::SetNumPages(int numPages) {
    m_numPages = numPages;
    Service<Preferences>().SetInt(PREFS_KEY, numPages);
}

}  // namespace VNAnalytics::Analytics
