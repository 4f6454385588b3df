#include "backend/cache/server_cache.h"

#include <algorithm>
#include <unordered_set>

#include "backend/cache/cache_files.h"
#include "backend/cache/response_object_handler.h"
#include "backend/client/server.h"
#include "core/utils/time_utils.h"
#include "engine/base/random.h"
#include "engine/base/saturate.h"

using namespace VNCore;
using Utils::TimeUtils;

namespace VNServer::Server {

using Requests::Document;

namespace {

bool Matches(Requests::ServerObjectDocument& record, const CacheSearchCriteria& criteria) {
    if (!criteria.type(record)) return false;
    if (criteria.fieldData.empty()) return true;
    const Table fields = record.GenerateHashTable(false);
    return std::ranges::all_of(criteria.fieldData,
                               [&](const auto& wanted) { return fields.Get(wanted.first) == Value(wanted.second); });
}

}  // namespace

ServerCache::ServerCache(Server& server) : m_server(server), m_files(std::make_shared<CacheFiles>()) {}

ServerCache::CacheItem ServerCache::SetObject(std::string_view id, Document record) {
    const CacheItem item{std::move(record), false, TimeUtils::GetEpochTimeMills()};
    SetCacheItem(id, item);
    return item;
}

void ServerCache::SetCacheItem(std::string_view id, CacheItem item) {
    ForgetImpossibleUpdate(*item.objectData);
    CacheItem* held = m_cachedObjects.Find(id);
    if (!held) return m_cachedObjects.Set(id, std::move(item));

    // Also for a copy that has come from the cache file, from before the backend's clock was known.
    ForgetImpossibleUpdate(*held->objectData);
    held->createdTime = item.createdTime;
    if (item.objectData->IsNewer(held->objectData.get())) held->objectData = std::move(item.objectData);
}

// A copy that claims to have changed after the backend's now would outrank every later one, for as long as it claims.
void ServerCache::ForgetImpossibleUpdate(Requests::ServerObjectDocument& record) const {
    record.Populate();
    if (record.updatedOn > m_server.LatestPlausibleUpdate()) record.updatedOn = 0;
}

const ServerCache::CacheItem* ServerCache::GetObjectWithinTimeout(std::string_view id, std::int64_t maxTimeout) const {
    const CacheItem* item = GetObject(id);
    if (!item) return nullptr;
    return engine::SaturatingSubtract(TimeUtils::GetEpochTimeMills(), item->createdTime) < maxTimeout ? item : nullptr;
}

Document ServerCache::GetRecord(std::string_view id) const {
    const CacheItem* item = GetObject(id);
    if (!item) return nullptr;
    item->objectData->Populate();
    return item->objectData;
}

void ServerCache::SetCacheItemImportant(std::string_view id, bool flag) {
    if (CacheItem* item = m_cachedObjects.Find(id)) item->isImportant = flag;
}

std::vector<std::string> ServerCache::SearchCache(const CacheSearchCriteria& criteria) const {
    std::vector<std::string> ids;
    for (const auto& [id, item] : m_cachedObjects) {
        if (Matches(*item.objectData, criteria)) ids.push_back(id);
    }
    return ids;
}

std::vector<std::string> ServerCache::SearchCache(const std::vector<CacheSearchCriteria>& searches) const {
    std::vector<std::string> ids;
    for (const CacheSearchCriteria& criteria : searches)
        std::ranges::move(SearchCache(criteria), std::back_inserter(ids));
    return ids;
}

void ServerCache::AddTemporary(const Document& record) {
    const auto tag = static_cast<std::uint32_t>(engine::Entropy::Bits());
    record->Initialise(std::to_string(tag) + std::to_string(TimeUtils::GetEpochTimeMills()));
    SetObject(record->objectID, record);
}

void ServerCache::Clear() {
    OrderedMap<CacheItem> records;
    std::unordered_set<std::string> awaitedKeys;
    for (const auto& [id, item] : m_cachedObjects) {
        const auto& queueItem = item.objectData->QueueItemDependancy();
        if (queueItem) awaitedKeys.insert(queueItem->cacheKey);
        if (queueItem || item.isImportant) records.Set(id, item);
    }

    OrderedMap<Response> results;
    for (const auto& [key, result] : m_requestCache) {
        if (result->IsImportant() || result->ShouldWriteToDisk() || awaitedKeys.contains(key)) results.Set(key, result);
    }
    m_cachedObjects = std::move(records);
    m_requestCache = std::move(results);
}

Response ServerCache::CreateObjectHandler(const Table& resources, const QueueItem& item) {
    const auto result = std::make_shared<ResponseObjectHandler>(resources, *this);
    if (item.request.cacheToDisk) result->SetWriteToDisk(true);
    if (item.dependantObject) result->SetDeletedDependantObjectID(item.dependantObject->GetObjectID());
    AddRequest(item.cacheKey, result);
    return result;
}

Response ServerCache::GetCachedObjectHandler(const QueueItem& item) {
    const Request& request = item.request;
    Response result = CheckForCachedObjects(item);
    if (!result) result = CheckForCachedRequest(item);
    if (result) {
        result->MergeSearchesOf(request);
        return result;
    }

    if (!request.hitCacheSearch) return nullptr;
    const std::vector<std::string> hitIDs = SearchCache(*request.hitCacheSearch);
    if (hitIDs.empty()) return nullptr;
    return GenerateHandlerWithCachedObjects(item, hitIDs, SearchCache(request.helperCacheSearch));
}

Response ServerCache::CheckForCachedObjects(const QueueItem& item) {
    const Request& request = item.request;
    std::vector<std::string> helperIDs;
    if (request.cacheObjectIDs.empty() || !HasAllCacheObjects(request, helperIDs)) return nullptr;
    return GenerateHandlerWithCachedObjects(item, request.cacheObjectIDs, helperIDs);
}

/// Also gathers the cached records that those depend on.
bool ServerCache::HasAllCacheObjects(const Request& request, std::vector<std::string>& helperIDs) const {
    for (const std::string& id : request.cacheObjectIDs) {
        const Document record = GetRecord(id);
        if (!record) return false;
        for (std::string& dependency : record->GetCacheDependecies()) {
            if (GetObject(dependency)) {
                helperIDs.push_back(std::move(dependency));
            } else if (request.requireCacheDependencies) {
                return false;
            }
        }
    }
    return true;
}

Response ServerCache::CheckForCachedRequest(const QueueItem& item) {
    const Response* stored = m_requestCache.Find(item.cacheKey);
    if (!stored) return nullptr;
    (*stored)->UpdateFromCacheFallback();
    return *stored;
}

/// Such a result is as old as the least recently changed of its records.
Response ServerCache::GenerateHandlerWithCachedObjects(const QueueItem& item, const std::vector<std::string>& hitIDs,
                                                       const std::vector<std::string>& helperIDs) {
    std::int64_t createdOn = m_server.GetServerAdjustedEpochTimeMills();
    for (const auto* ids : {&hitIDs, &helperIDs}) {
        for (const std::string& id : *ids) createdOn = std::min(createdOn, GetRecord(id)->updatedOn);
    }
    const auto result = std::make_shared<ResponseObjectHandler>(hitIDs, helperIDs, *this, createdOn);
    AddRequest(item.cacheKey, result);
    return result;
}

}  // namespace VNServer::Server
