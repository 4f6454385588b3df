#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "core/web/download_budget.h"
#include "engine/base/handle.h"

namespace VNCore::WebResources {

/// Hears, exactly once, how a request to cache a file ended; unless it is destroyed first.
class CacheDelegate : public engine::Tracked {
public:
    virtual void GetWebResourceCacheFinished(const std::string& resourceId, bool succeeded) = 0;
};

/// Keeps files from the content server on the device, so that promotional ads play from local files. Every url here is
/// a path on that server. The files share the disk budget of downloads. Main thread only.
class WebResourcesManager final : public DownloadBudget::Cache {
public:
    using IDelegate = CacheDelegate;

    static constexpr auto CACHED_DATA_LIST_PATH = "WebResourcesCachedList";
    static constexpr auto CACHED_RESOURCES_PATH = "WebResourcesCachedData";
    static constexpr std::int64_t MIN_EXPIRE_TIME_SECONDS = 259'200;

    WebResourcesManager();

    void Initialise() { LoadListFromDisk(); }

    /// Answers inside the call when the url is cached, empty, already being downloaded or refused in this run; all but
    /// the first are failures. A file is kept as it came: what it is for decides how it is checked, where it is used.
    void CacheResource(const std::string& url, const std::string& resourceId, IDelegate* del);
    /// The path of the local file.
    std::optional<std::string> GetCachedResource(const std::string& url);
    /// Forgets a url whose file has gone.
    bool IsResourceCached(const std::string& url, bool updateTimeStamp);

    /// Where the index says that the file is, whether or not it is there.
    std::optional<std::string> GetResourcePath(const std::string& url) const;
    static std::string ComposeResourcePath(const std::string& url, const std::string& format);

    void RemoveUrlFromCachedList(const std::string& url);
    /// For a file that its user found it cannot show: it is deleted, and not fetched again in this run. One line is
    /// logged.
    void Refuse(const std::string& url, const std::string& why);
    void DeleteFromDisk(const std::string& url);
    void SetExpireDate(std::int64_t timeInSeconds) { m_expireTimeSeconds = timeInSeconds; }
    /// Drops old entries from the index; their files stay.
    void RemoveExpiredResources();

    /// A damaged index is deleted.
    void LoadListFromDisk();
    /// A failure is logged; the index in memory still serves this run.
    void SaveListToDisk() const;

    std::vector<DownloadBudget::File> KeptFiles() const override;
    void LetGo(const std::string& url) override;

private:
    struct CacheData {
        /// Epoch seconds at which it was last asked for.
        std::int64_t timeStamp = 0;
        /// The file's extension.
        std::string format;
        /// None in an index written before sizes were kept.
        std::optional<std::int64_t> bytes;
    };
    using Index = std::map<std::string, CacheData>;

    static std::optional<Index> ParseIndex(const std::string& text);
    void DownloadResource(const std::string& url, std::function<void(bool succeeded)> finished);
    bool Store(const std::string& url, const std::string& bytes);

    Index m_cachedResources;
    std::set<std::string> m_downloadingResources;
    std::set<std::string> m_refused;
    std::int64_t m_expireTimeSeconds = MIN_EXPIRE_TIME_SECONDS;
};

}  // namespace VNCore::WebResources
