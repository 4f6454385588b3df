/*
 * Downloads files into the persistent folder and keeps an index of them by url, with the time,
 * extension and size of each. CacheResource answers from the index when it can; otherwise
 * DownloadResource fetches the bytes and Store makes room, writes the file and only then indexes
 * it. The index lives in memory and is written out whole after a change, while LoadListFromDisk
 * brings it back at the start of a run. An entry is no proof of a file, so lookups also check the
 * disk and drop entries whose file has gone.
 */
#include "core/web/web_resources_manager.h"

#include "core/save_data/saved_collections.h"
#include "core/utils/digests.h"
#include "core/utils/json_serializer.h"
#include "core/utils/time_utils.h"
#include "core/web/content_address.h"
#include "engine/base/saturate.h"
#include "platform/download.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/service.h"
#include "platform/url.h"

namespace VNCore::WebResources {

using platform::Files;
using platform::Service;
using Utils::JsonSerializer;
using Utils::TimeUtils;

namespace {

std::string InDataFolder(const char* name) {
    return Service<Files>().PersistentFolder() + "/" + name;
}

}  // namespace

WebResourcesManager::WebResourcesManager() {
    DownloadBudget::Join(*this, DownloadBudget::Share::WEB_FILES);
}

std::vector<DownloadBudget::File> WebResourcesManager::KeptFiles() const {
    std::vector<DownloadBudget::File> files;
    for (const auto& [url, entry] : m_cachedResources) {
        files.push_back({url, entry.bytes.value_or(DownloadBudget::SharedBytes(*this)), entry.timeStamp});
    }
    return files;
}

void WebResourcesManager::LetGo(const std::string& url) {
    // The file goes before the entry, because its path is worked out from the extension that the
    // entry holds.
    if (const auto path = GetResourcePath(url)) Service<Files>().Delete(*path);
    RemoveUrlFromCachedList(url);
}

void WebResourcesManager::CacheResource(const std::string& url, const std::string& resourceId, IDelegate* del) {
    // A download may outlast the delegate, so the callback holds a handle, tests it when the
    // answer comes, and carries its own copy of the id.
    const auto finished = [delegate = engine::Handle(del), resourceId](bool succeeded) {
        if (delegate) delegate->GetWebResourceCacheFinished(resourceId, succeeded);
    };
    if (url.empty() || m_refused.contains(url)) {
        finished(false);
    } else if (IsResourceCached(url, true)) {
        // The check above renewed the time stamp, so asking again postpones expiry.
        // GetCachedResource passes false and leaves the stamp alone.
        finished(true);
    } else {
        DownloadResource(url, finished);
    }
}

std::optional<std::string> WebResourcesManager::GetCachedResource(const std::string& url) {
    return IsResourceCached(url, false) ? GetResourcePath(url) : std::nullopt;
}

// More than a query: it may drop the entry, and it writes the index to disk whenever it drops an
// entry or renews a stamp. Callers looping over m_cachedResources must not call it, since the
// erase could invalidate their iterator.
bool WebResourcesManager::IsResourceCached(const std::string& url, bool updateTimeStamp) {
    const auto path = GetResourcePath(url);
    if (!path) return false;
    // A player or page given a pipe or a device would wait for it for good.
    if (const Files::Kind kind = Service<Files>().KindOf(*path); kind != Files::Kind::FILE) {
        if (kind != Files::Kind::MISSING) {
            platform::Log::Error("{} is not a plain file, so it is not shown; it is left as it is", *path);
        }
        RemoveUrlFromCachedList(url);
        return false;
    }
    if (updateTimeStamp) {
        m_cachedResources.at(url).timeStamp = TimeUtils::GetEpochTimeSeconds();
        SaveListToDisk();
    }
    return true;
}

std::optional<std::string> WebResourcesManager::GetResourcePath(const std::string& url) const {
    const auto entry = m_cachedResources.find(url);
    if (entry == m_cachedResources.end()) return std::nullopt;
    return ComposeResourcePath(url, entry->second.format);
}

// The format may come from the index file, which is no more to be trusted than a URL.
std::string WebResourcesManager::ComposeResourcePath(const std::string& url, const std::string& format) {
    // The hash gives a name of fixed length without the url's slashes. The format is put behind
    // "file." so that it passes through the same extension check as a whole address: "mp4" is
    // checked as "file.mp4".
    return InDataFolder(CACHED_RESOURCES_PATH) + "/" + Utils::Encryption::CalculateMD5Hash(url) + "." +
           platform::SafeExtension(ContentAddress("file." + format));
}

void WebResourcesManager::RemoveUrlFromCachedList(const std::string& url) {
    m_cachedResources.erase(url);
    SaveListToDisk();
}

void WebResourcesManager::Refuse(const std::string& url, const std::string& why) {
    // A second refusal of the same url stops here, which keeps the log to one line. From now on
    // CacheResource fails for this url before it looks at the index.
    if (!m_refused.insert(url).second) return;
    platform::Log::Warning("the file {} is not shown, kept or fetched again in this run: {}", url, why);
    LetGo(url);
}

void WebResourcesManager::DeleteFromDisk(const std::string& url) {
    // The entry stays in the index for now; the next IsResourceCached finds the file missing and
    // removes it.
    if (const auto path = GetCachedResource(url)) Service<Files>().Delete(*path);
}

void WebResourcesManager::RemoveExpiredResources() {
    const std::int64_t now = TimeUtils::GetEpochTimeSeconds();
    const auto isExpired = [&](const Index::value_type& entry) {
        // One dated further ahead than a day was kept while the clock was wrong, and would otherwise stay as long.
        const std::int64_t age = engine::SaturatingSubtract(now, entry.second.timeStamp);
        // All in seconds. With the default limit of 259,200, an entry stamped 300,000 seconds ago
        // goes and one stamped 200,000 seconds ago stays.
        return age > m_expireTimeSeconds || age < -TimeUtils::MS_IN_DAYS / TimeUtils::SECOND;
    };
    if (std::erase_if(m_cachedResources, isExpired) > 0) SaveListToDisk();
}

void WebResourcesManager::LoadListFromDisk() {
    Files& files = Service<Files>();
    const std::string path = InDataFolder(CACHED_DATA_LIST_PATH);
    if (!files.Exists(path)) return;

    // Cleared before the read, so an unreadable or damaged index leaves an empty one in memory.
    // When no index file exists, the entries in memory are left untouched.
    m_cachedResources.clear();
    const auto text = files.Read(path);
    if (!text) {
        // Perhaps a folder, or a file of another user's: not ours to remove.
        platform::Log::Warning("{} cannot be read and is left as it is; the web resources go on without an index",
                               path);
        return;
    }
    if (auto index = ParseIndex(*text)) {
        m_cachedResources = std::move(*index);
        return;
    }
    // Its files stay, and are downloaded again when asked for, since nothing indexes them now.
    files.SetAside(path, "is damaged, so the web resources start a new index");
}

void WebResourcesManager::SaveListToDisk() const {
    Table index;
    for (const auto& [url, entry] : m_cachedResources) {
        Table fields{{"url", url}, {"timeStamp", entry.timeStamp}, {"format", entry.format}};
        // Left out when unknown, so that ParseIndex reads it back as unknown and not as a size of
        // zero.
        if (entry.bytes) fields.Set("bytes", *entry.bytes);
        index.Set(url, std::move(fields));
    }
    const auto text = JsonSerializer::JsonEncode(std::move(index));
    if (!text || !Service<Files>().Replace(InDataFolder(CACHED_DATA_LIST_PATH), *text)) {
        platform::Log::Warning("could not write {}", CACHED_DATA_LIST_PATH);
    }
}

std::optional<WebResourcesManager::Index> WebResourcesManager::ParseIndex(const std::string& text) {
    // Of a name that is there twice, the first stands, as in every stored file: the index never writes one twice.
    std::vector<std::string> repeated;
    const Value content = JsonSerializer::JsonDecode(text, repeated);
    if (!content.Is<Table>()) return std::nullopt;

    Index index;
    int damaged = 0;
    for (const auto& [url, value] : *content.As<Table>()) {
        // A damaged entry costs itself alone: its file is downloaded again when asked for.
        const Table* entry = value.As<Table>();
        std::int64_t timeStamp = 0;
        const auto* format = entry ? entry->Get("format").As<std::string>() : nullptr;
        // The entry is tested first, since the time stamp is read through it. Both the format and
        // the time stamp are required.
        if (!entry || !format || !SaveData::FromSaved(entry->Get("timeStamp"), timeStamp)) {
            ++damaged;
            continue;
        }
        std::int64_t bytes = 0;
        // A missing or unreadable size does not count as damage: the entry is kept with its size
        // unknown.
        const bool hasBytes = SaveData::FromSaved(entry->Get("bytes"), bytes);
        index[url] = {timeStamp, *format, hasBytes ? std::optional(bytes) : std::nullopt};
    }
    if (damaged > 0 || !repeated.empty()) {
        platform::Log::Warning("{}: {} damaged entries are dropped, and {} named twice keep their first",
                               CACHED_DATA_LIST_PATH, damaged, repeated.size());
    }
    return index;
}

void WebResourcesManager::DownloadResource(const std::string& url, std::function<void(bool succeeded)> finished) {
    // A url already on its way is answered with a failure at once; the request that started the
    // download still gets its own result.
    if (!m_downloadingResources.insert(url).second) {
        finished(false);
        return;
    }
    platform::Download(ContentAddress(url),
                       Guard([this, url, finished = std::move(finished)](const platform::HttpResponse& response) {
                           // Erased before the callback runs and after a failure too, so that the
                           // url can be asked for again, even from inside the callback.
                           m_downloadingResources.erase(url);
                           finished(!response.error && Store(url, response.body));
                       }));
}

bool WebResourcesManager::Store(const std::string& url, const std::string& bytes) {
    Files& files = Service<Files>();
    const std::string format = platform::SafeExtension(ContentAddress(url));
    const auto size = static_cast<std::int64_t>(bytes.size());
    if (!DownloadBudget::MakeRoom(*this, size, "the web file " + url)) return false;
    if (!files.CreateFolder(InDataFolder(CACHED_RESOURCES_PATH))) return false;
    if (!files.Replace(ComposeResourcePath(url, format), bytes)) return false;

    // Reached only after the file is written, so a failed download or write never adds an entry.
    m_cachedResources[url] = {TimeUtils::GetEpochTimeSeconds(), format, size};
    SaveListToDisk();
    return true;
}

}  // namespace VNCore::WebResources
