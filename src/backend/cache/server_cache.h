#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/client/queue_item.h"
#include "backend/ordered_map.h"
#include "engine/base/handle.h"

namespace VNServer::Server {

class CacheFiles;
class Server;
struct CacheSerializer;

/// Every record that the backend has sent, one copy per object id with the newer one winning, and the result of every
/// request by its queue key. Nothing is evicted. What is marked write-to-disk survives a restart. Main thread only.
class ServerCache final : public engine::Tracked {
public:
    struct CacheItem {
        Requests::Document objectData;
        /// Kept by Clear.
        bool isImportant = false;
        /// When it was stored or last offered, on the device's clock.
        std::int64_t createdTime = 0;
    };

    /// The two forms that the cache has been stored in. No file holds these numbers.
    static constexpr int CACHE_VERSION_JSON = 0;
    static constexpr int CACHE_VERSION_SERIALIZED = 1;

    explicit ServerCache(Server& server);

    Server& GetServer() const { return m_server; }

    /// Gives an item that holds `record`, also when the cache kept its own copy.
    CacheItem SetObject(std::string_view id, Requests::Document record);
    /// The newer copy wins. An "updated_on" beyond Server::LatestPlausibleUpdate counts as none, and is set to 0.
    void SetCacheItem(std::string_view id, CacheItem item);
    /// All three give null for an id that is not held.
    const CacheItem* GetObject(std::string_view id) const { return m_cachedObjects.Find(id); }
    const CacheItem* GetObjectWithinTimeout(std::string_view id, std::int64_t maxTimeout) const;
    Requests::Document GetRecord(std::string_view id) const;
    void RemoveObject(std::string_view id) { m_cachedObjects.Remove(id); }
    void SetCacheItemImportant(std::string_view id, bool flag);
    /// The ids that the matches are cached under, oldest entry first; for several searches, one after the other.
    std::vector<std::string> SearchCache(const CacheSearchCriteria& criteria) const;
    std::vector<std::string> SearchCache(const std::vector<CacheSearchCriteria>& searches) const;
    /// A temporary record under a generated id.
    template <class T>
    std::shared_ptr<T> CreateServerObject() {
        auto record = std::make_shared<T>();
        AddTemporary(record);
        return record;
    }
    /// Keeps only what is important, written to disk or waited for by a queue item.
    void Clear();
    void PrintImportantItems() const {}

    void AddRequest(std::string_view key, Response result) { m_requestCache.Set(key, std::move(result)); }
    /// Builds and stores the result of an answer.
    Response CreateObjectHandler(const VNCore::Table& resources, const QueueItem& item);
    /// From the request's object ids, else the last result under its key, else its searches; null when none serves.
    Response GetCachedObjectHandler(const QueueItem& item);

    /// A failure is logged and, unless `threaded`, reported to the crash reporter.
    void WriteOutSerializeCache(bool threaded);
    /// From the newest readable file, else from the built-in cache.
    void LoadCache();
    /// For a new application version: starts again from the built-in cache and the old records of `typesToKeep`. While
    /// requests are frozen nothing could be fetched again, so the old cache stays and `diffs` are applied to it.
    void CleanAndLoadCache(const std::vector<std::string>& typesToKeep, const std::vector<std::string>& diffs);
    void LoadAndApplyDiff(const std::string& version);
    /// Empties the cache and deletes its files.
    void NukeLocalCache();

    CacheSerializer TakeSnapshot();
    /// Takes a snapshot's records, queues its saved requests again and takes its results.
    void ReadInSnapshot(const CacheSerializer& snapshot);

private:
    void AddTemporary(const Requests::Document& record);
    Response CheckForCachedObjects(const QueueItem& item);
    bool HasAllCacheObjects(const Request& request, std::vector<std::string>& helperIDs) const;
    Response CheckForCachedRequest(const QueueItem& item);
    Response GenerateHandlerWithCachedObjects(const QueueItem& item, const std::vector<std::string>& hitIDs,
                                              const std::vector<std::string>& helperIDs);

    VNCore::Table WriteOutLocalCacheSerialized() const;
    VNCore::Table WriteOutCachedRequestsSerialized();
    VNCore::Table WriteOutCachedObjectsSerialize() const;

    bool LoadCacheSerialized(const std::optional<std::string>& content);
    void LoadBuiltInCache();
    void LoadCacheJSON();
    void RestoreRecord(std::string_view id, Requests::Document record);
    void SaveObjectsKeptFromCache(const OrderedMap<Requests::Document>& kept);
    void ReadInCachedObjectsSerialized(const VNCore::Table& savedRecords);
    void ReadInCachedObjects(const VNCore::Table& objects);
    /// These two read both the snapshot's entries and those of the JSON form.
    void ReadInLocalCache(const VNCore::Table& savedRequests);
    void ReadInCachedRequests(const VNCore::Table& savedResults);

    /// Nobody waits for a request of an earlier run.
    static void CachedRequestSuccess(const Response& /*response*/) {}
    static void CachedRequestFailed(const VNCore::Table& /*error*/) {}

    void ForgetImpossibleUpdate(Requests::ServerObjectDocument& record) const;

    Server& m_server;
    OrderedMap<CacheItem> m_cachedObjects;
    OrderedMap<Response> m_requestCache;
    /// Shared with the worker of a threaded write.
    std::shared_ptr<CacheFiles> m_files;
};

}  // namespace VNServer::Server
