#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/client/request.h"
#include "backend/model/server_object.h"
#include "backend/ordered_map.h"
#include "engine/base/handle.h"

namespace VNServer::Server {

class ServerCache;

/// The result of one request: the ids of its hits (what was asked for) and of its helper objects (what came along).
/// Lookups go to the cache first, so a result that is kept sees newer copies of its records. Every lookup gives null
/// for a record that is absent or not a T.
class ResponseObjectHandler {
public:
    using Document = Requests::Document;
    using AnyRecord = Requests::ServerObjectDocument;

    explicit ResponseObjectHandler(ServerCache& cache);
    /// From an answer's "resources": stores every record in the cache and raises ServerEvents::ExtraData.
    ResponseObjectHandler(const VNCore::Table& resources, ServerCache& cache);
    /// From the ids of cached records; made now unless `createdOn` is given.
    ResponseObjectHandler(const std::vector<std::string>& hitIDs, const std::vector<std::string>& helperIDs,
                          ServerCache& cache, std::optional<std::int64_t> createdOn = std::nullopt);

    template <class T = AnyRecord>
    std::shared_ptr<T> GetHit(std::string_view id) const {
        return std::dynamic_pointer_cast<T>(Lookup(m_hits, id));
    }
    template <class T = AnyRecord>
    std::shared_ptr<T> GetHitFromIndex(int index) const {
        return index >= 0 && index < GetNumHits() ? GetHit<T>(m_order[index]) : nullptr;
    }
    /// One entry for each id of the order, null where there is no T.
    template <class T>
    std::vector<std::shared_ptr<T>> GetHits() const {
        std::vector<std::shared_ptr<T>> hits;
        hits.reserve(m_order.size());
        for (const std::string& id : m_order) hits.push_back(GetHit<T>(id));
        return hits;
    }

    template <class T = AnyRecord>
    std::shared_ptr<T> GetHelperObject(std::string_view id) const {
        return std::dynamic_pointer_cast<T>(Lookup(m_helpers, id));
    }
    /// The first helper that is a T.
    template <class T>
    std::shared_ptr<T> GetHelperObject() const {
        const auto helpers = GetHelperObjects<T>();
        return helpers.empty() ? nullptr : helpers.front();
    }
    template <class T>
    std::vector<std::shared_ptr<T>> GetHelperObjects() const {
        std::vector<std::shared_ptr<T>> helpers;
        for (const auto& [id, fallback] : m_helpers) {
            if (auto helper = std::dynamic_pointer_cast<T>(Cached(id))) helpers.push_back(std::move(helper));
        }
        return helpers;
    }
    /// The helpers that are exactly a T, by id.
    template <class T>
    std::map<std::string, std::shared_ptr<T>> GetHelperObjectsDictionary() const {
        std::map<std::string, std::shared_ptr<T>> helpers;
        for (const auto& [id, fallback] : m_helpers) {
            const Document helper = Cached(id);
            const AnyRecord* record = helper.get();
            if (record && typeid(*record) == typeid(T)) helpers[id] = std::static_pointer_cast<T>(helper);
        }
        return helpers;
    }
    /// The copy that this result last saw, whatever the cache holds now.
    Document GetCacheFallbackObject(std::string_view id) const;

    /// The length of the order, which includes ids without a record.
    int GetNumHits() const { return static_cast<int>(m_order.size()); }
    int GetNumHitIDs() const { return static_cast<int>(m_hits.size()); }
    const std::vector<std::string>& GetOrder() const { return m_order; }
    /// The first id of the order.
    std::optional<std::string> GetObjectId() const;
    /// A new player's signing key; "" in any other answer.
    const std::string& GetCreationKey() const { return m_creationKey; }
    /// Whether it holds both the id and the key of a new player.
    bool HasNewCredentials() const { return !m_creationKey.empty() && !GetObjectId().value_or("").empty(); }
    /// Epoch milliseconds on the server's clock.
    std::int64_t GetCreationTime() const { return m_creationTime; }

    const std::optional<std::string>& DeletedDependantObjectID() const { return m_deletedDependantObjectID; }
    void SetDeletedDependantObjectID(std::optional<std::string> id) { m_deletedDependantObjectID = std::move(id); }

    void SetWriteToDisk(bool flag);
    bool ShouldWriteToDisk() const { return m_writeToDisk; }
    void SetImportant(bool flag);
    bool IsImportant() const { return m_important; }
    void SetObjectsAsImportant(bool flag);
    std::string ToString() const;

    /// Takes the cache's current copies as the fallback.
    void UpdateFromCacheFallback();
    /// Merges the cache's matches in; new hits go in front.
    void SearchCache(const CacheSearchCriteria& hitSearch, const std::vector<CacheSearchCriteria>& helperSearches);
    /// SearchCache, if the request's hit search asks for it.
    void MergeSearchesOf(const Request& request);
    /// Drops temporary records that the cache no longer holds from the order.
    void CheckForRemovedObjects();
    void RemoveDeletedHits();

    /// Marks the records to be written to the cache file.
    void PrepareForSerialize();
    /// Offers the fallback records to the cache again, marked likewise.
    void StuffCache();
    /// The form kept in cache files. It never holds the creation key.
    VNCore::Table GenerateHashTable();
    void LoadFromHashtable(const VNCore::Table& table);
    /// Attaches a result that was read from a file to the records of `cache`.
    void HandlePostDeserialize(ServerCache& cache);

private:
    /// Each id with the record to fall back on when the cache no longer holds it.
    using Members = OrderedMap<Document>;

    void BuildFromCache(const std::vector<std::string>& hitIDs, const std::vector<std::string>& helperIDs);
    void ParseResponseData(const VNCore::Table& resources);
    void ParseHits(const VNCore::Table& resources, const std::string* looseHitID);
    void ParseLooseHelpers(const VNCore::Table& resources, const std::string* looseHitID);
    void ParseHelper(const std::string& id, const VNCore::Value& object);
    void ParseExtraData(const VNCore::Table& resources);
    void Store(Members& members, const std::string& id, const VNCore::Value& object);

    Document Cached(std::string_view id) const;
    Document Lookup(const Members& members, std::string_view id) const;
    void ForEachMember(const std::function<void(const std::string& id, Document& fallback)>& visit);

    engine::Handle<ServerCache> m_cache;
    std::int64_t m_creationTime = 0;
    std::string m_creationKey;
    std::vector<std::string> m_order;
    Members m_hits;
    Members m_helpers;
    std::optional<std::string> m_deletedDependantObjectID;
    bool m_writeToDisk = false;
    bool m_important = false;
};

}  // namespace VNServer::Server
