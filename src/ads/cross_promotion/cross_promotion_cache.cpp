/*
 * Keeps cross-promotion videos as files and a JSON list that says which URL each belongs to, when
 * it was last wanted and how large it is. CacheVideo starts a routine that downloads, makes room,
 * writes the file and only then adds the entry. Lookups compare the list with the disk and drop
 * entries whose file is gone. Init has to load the list before videos of earlier runs can be
 * found, and changes to the list are written back at once.
 */
#include "ads/cross_promotion/cross_promotion_cache.h"

#include <algorithm>

#include "core/save_data/saved_collections.h"
#include "core/utils/coroutine_helper.h"
#include "core/utils/digests.h"
#include "core/utils/json_serializer.h"
#include "core/utils/time_utils.h"
#include "engine/base/saturate.h"
#include "platform/download.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/service.h"
#include "platform/url.h"
#include "settings/sections.h"

namespace VNCrossPromotion::CrossPromotion {

using namespace engine;
using namespace VNCore;
using namespace VNCore::Utils;
using platform::Files;
using platform::Service;
namespace Sections = VNGameSettings::Sections;

namespace {

constexpr int HTTP_OK = 200;

std::string InDataFolder(const char* name) {
    return Service<Files>().PersistentFolder() + name;
}

/// Other successes, such as "partial content" and "no content", do not carry the file.
bool IsWholeFile(const platform::HttpResponse& response) {
    return !response.error && response.status == HTTP_OK && !response.body.empty();
}

}  // namespace

using VNCore::WebResources::DownloadBudget;

CrossPromotionCache::CrossPromotionCache() {
    // Joining lets the budget count these files through KeptFiles and give them up through LetGo.
    DownloadBudget::Join(*this, DownloadBudget::Share::VIDEOS);
}

std::vector<DownloadBudget::File> CrossPromotionCache::KeptFiles() const {
    std::vector<DownloadBudget::File> files;
    for (const CPCacheData& entry : m_knowUrls) {
        // An entry without a stored size is counted at the figure the budget gives for this cache.
        files.push_back({entry.URL, entry.bytes.value_or(DownloadBudget::SharedBytes(*this)), entry.timeStamp});
    }
    return files;
}

void CrossPromotionCache::LetGo(const std::string& url) {
    // The path must be worked out before the entry goes, because the file's extension is kept in
    // the entry.
    if (const auto path = GetVideoPath(url)) Service<Files>().Delete(*path);
    RemoveUrlFromCachedList(url);
}

void CrossPromotionCache::LoadListFromDisk() {
    Files& files = Service<Files>();
    const std::string path = InDataFolder(LIST_PATH);
    if (!files.Exists(path)) return;

    // Cleared before the read, so a file that cannot be read or decoded leaves an empty list and
    // not the former one.
    m_knowUrls.clear();
    const auto text = files.Read(path);
    if (!text) {
        platform::Log::Warning("{} cannot be read and is left as it is; the cross-promotion videos start a new list",
                               path);
        return;
    }
    const Value content = JsonSerializer::JsonDecode(*text);
    if (!content.Is<List>()) {
        // Its videos are only downloaded again.
        files.SetAside(path, "is damaged");
        return;
    }
    // As in every stored index: a damaged entry costs itself alone, and of a video listed twice the first stands.
    int damaged = 0;
    int repeated = 0;
    for (const Value& item : *content.As<List>()) {
        const Table* entry = item.As<Table>();
        const auto* url = entry ? entry->Get("URL").As<std::string>() : nullptr;
        const auto* format = entry ? entry->Get("format").As<std::string>() : nullptr;
        std::int64_t timeStamp = 0;
        // An item that is not a table leaves both pointers null, so the test ends before it uses
        // the entry.
        if (!url || !format || !VNCore::SaveData::FromSaved(entry->Get("timeStamp"), timeStamp)) {
            ++damaged;
            continue;
        }
        if (std::ranges::any_of(m_knowUrls, [&](const CPCacheData& known) { return known.URL == *url; })) {
            ++repeated;
            continue;
        }
        std::int64_t bytes = 0;
        // A missing size is not damage: the entry is kept, and KeptFiles fills in a figure for it.
        const bool hasBytes = VNCore::SaveData::FromSaved(entry->Get("bytes"), bytes);
        m_knowUrls.push_back({*url, timeStamp, *format, hasBytes ? std::optional(bytes) : std::nullopt});
    }
    if (damaged > 0 || repeated > 0) {
        platform::Log::Warning("{}: {} damaged entries are dropped, and {} listed twice keep their first", path,
                               damaged, repeated);
    }
}

void CrossPromotionCache::SaveListToDisk() const {
    List list;
    for (const CPCacheData& entry : m_knowUrls) {
        Table fields{{"URL", entry.URL}, {"timeStamp", entry.timeStamp}, {"format", entry.format}};
        if (entry.bytes) fields.Set("bytes", *entry.bytes);
        list.emplace_back(std::move(fields));
    }
    const auto text = JsonSerializer::JsonEncode(std::move(list));
    if (!text || !Service<Files>().Replace(InDataFolder(LIST_PATH), *text)) {
        platform::Log::Warning("could not write the list of cross-promotion videos");
    }
}

void CrossPromotionCache::CacheVideo(const std::string& url) {
    // Asking for a video that is already here renews its time stamp, which puts off its expiry.
    if (url.empty() || IsVideoCached(url, true)) return;
    CoroutineHelper::Run(DownloadVideo(url, platform::SafeExtension(url)));
}

Routine CrossPromotionCache::DownloadVideo(std::string url, std::string format) {
    // The insert fails when the URL is already being downloaded, so a second request ends here.
    if (!m_downloadingVideos.insert(url).second) co_return;

    // Held by the routine itself, so it can still be read after the cache has been destroyed.
    const Lifeline cacheIsAlive = GetLifeline();
    const auto transfer = platform::Download(url);
    while (!transfer->IsDone()) co_await NextFrame();
    // The cache may have gone during the wait, and from here on its members are used.
    if (!*cacheIsAlive) co_return;

    // Removed before the result is judged, so that a failed download can be tried again.
    m_downloadingVideos.erase(url);
    const platform::HttpResponse& response = transfer->Response();
    const auto size = static_cast<std::int64_t>(response.body.size());
    // The order matters: room is made only for a complete file, and the file is written only once
    // there is room. The text for the budget leaves out the URL's query; without a question mark,
    // find gives npos and substr keeps the whole URL.
    if (!IsWholeFile(response) ||
        !DownloadBudget::MakeRoom(*this, size, "the cross-promotion video " + url.substr(0, url.find('?'))) ||
        !Service<Files>().Replace(ComposeVideoPath(url, format), response.body)) {
        co_return;
    }
    // Listed only after the write has succeeded, so a failed one leaves no entry behind.
    m_knowUrls.push_back({url, TimeUtils::GetEpochTimeSeconds(), format, size});
    SaveListToDisk();
}

bool CrossPromotionCache::IsVideoCached(const std::string& url, bool updateTimeStamp) {
    const auto entry = std::ranges::find(m_knowUrls, url, &CPCacheData::URL);
    if (entry == m_knowUrls.end()) return false;
    // The player would wait for a pipe or a device for good.
    const std::string path = ComposeVideoPath(url, entry->format);
    if (const Files::Kind kind = Service<Files>().KindOf(path); kind != Files::Kind::FILE) {
        if (kind != Files::Kind::MISSING) {
            platform::Log::Error("{} is not a plain file, so it is not played; it is left as it is", path);
        }
        // The entry goes for a missing file and for one of the wrong kind alike, so CacheVideo can
        // download the video again. The iterator is not valid after this.
        RemoveUrlFromCachedList(url);
        return false;
    }
    if (updateTimeStamp) {
        entry->timeStamp = TimeUtils::GetEpochTimeSeconds();
        SaveListToDisk();
    }
    return true;
}

std::optional<std::string> CrossPromotionCache::GetCachedVideo(const std::string& url) {
    // Fetching the path does not renew the time stamp; only CacheVideo does that here.
    return IsVideoCached(url, false) ? GetVideoPath(url) : std::nullopt;
}

std::optional<std::string> CrossPromotionCache::GetVideoPath(const std::string& url) const {
    const auto entry = std::ranges::find(m_knowUrls, url, &CPCacheData::URL);
    if (entry == m_knowUrls.end()) return std::nullopt;
    return ComposeVideoPath(url, entry->format);
}

// The format may come from the list file, which is no more to be trusted than a URL.
std::string CrossPromotionCache::ComposeVideoPath(const std::string& url, const std::string& format) {
    // VIDEO_PATH is the start of a file name and not a folder, so the hash follows it directly.
    // Hashing gives any URL a name of fixed length without separators. The format is put behind
    // "video." because SafeExtension takes a name or URL: "mp4" is passed as "video.mp4".
    return InDataFolder(VIDEO_PATH) + Encryption::CalculateMD5Hash(url) + "." +
           platform::SafeExtension("video." + format);
}

void CrossPromotionCache::RemoveUrlFromCachedList(const std::string& url) {
    std::erase_if(m_knowUrls, [&url](const CPCacheData& entry) { return entry.URL == url; });
    SaveListToDisk();
}

void CrossPromotionCache::DeleteFromDisk(const std::string& url) {
    // Going through GetCachedVideo means that only a plain file is deleted. The entry of a deleted
    // file stays, so the caller removes it.
    if (const auto path = GetCachedVideo(url)) Service<Files>().Delete(*path);
}

void CrossPromotionCache::CalculateExpireDate() {
    const auto settings = Sections::Find(&Sections::Document::crossPromotionSettings);
    const std::int64_t wanted = settings ? settings->videoCacheExpireTime / TimeUtils::SECOND : 0;
    // The setting is in milliseconds and can only lengthen the minimum. One day, 86,400,000,
    // becomes 86,400 seconds and is raised to 259,200, which is three days; four days give 345,600
    // and stand. Missing settings count as 0 and give the minimum.
    m_expireTimeSeconds = std::max(MIN_EXPIRE_TIME_SECONDS, wanted);
}

void CrossPromotionCache::CleanOutDates() {
    CalculateExpireDate();
    const std::int64_t now = TimeUtils::GetEpochTimeSeconds();
    // Walks a copy, because both calls in the loop can erase from the list.
    for (const CPCacheData& entry : std::vector(m_knowUrls)) {
        // One dated further ahead than a day was kept while the clock was wrong, and would otherwise stay as long.
        const std::int64_t age = SaturatingSubtract(now, entry.timeStamp);
        // At the minimum expiry, ages from -86,400 to 259,200 seconds are kept, both ends
        // included; 259,201 is too old.
        if (age <= m_expireTimeSeconds && age >= -TimeUtils::MS_IN_DAYS / TimeUtils::SECOND) continue;
        // The file goes first, since its path is found through the entry.
        DeleteFromDisk(entry.URL);
        RemoveUrlFromCachedList(entry.URL);
    }
}

}  // namespace VNCrossPromotion::CrossPromotion
