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

}  // namespace

void AnalyticLocalStorage::Init() {
    m_numPages = std::clamp(Service<Preferences>().GetInt(PREFS_KEY), 0, MAX_PLAUSIBLE_PAGES);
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
    // Only the pages that are there, however many a damaged count says.
    std::vector<int> pages;
    for (const std::string& name : files.List(files.PersistentFolder())) {
        if (!name.starts_with(SAVE_FILE)) continue;
        const auto page = engine::ParseInteger(std::string_view(name).substr(std::string_view(SAVE_FILE).size()));
        if (page && *page >= 0 && *page < m_numPages) pages.push_back(static_cast<int>(*page));
    }
    std::ranges::sort(pages);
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
