/*
 * Saves the response cache and the requests to be retried, and reads them back. Writing goes from
 * TakeSnapshot, which gathers the state into a CacheSerializer, to ProcessFileCacheWrite on the
 * calling thread or a worker. Loading tries the newest file, then the built-in snapshot, then the
 * JSON form, and each puts its records in before its requests and results. NukeLocalCache empties
 * the two maps and the files together.
 */
#include <algorithm>

#include "backend/cache/cache_files.h"
#include "backend/cache/cache_serializer.h"
#include "backend/cache/response_object_handler.h"
#include "backend/client/server.h"
#include "backend/json/json.h"
#include "backend/model/reading.h"
#include "backend/model/server_object_factory.h"
#include "core/utils/coroutine_helper.h"
#include "core/utils/time_utils.h"
#include "core/utils/vendor_id.h"
#include "core/utils/wait_for_threaded_task.h"
#include "engine/assets/resources.h"
#include "platform/log.h"
#include "platform/sdks/crash_reporter.h"
#include "platform/service.h"

using namespace VNCore;
using engine::Resources;

// How the cache survives a restart.
namespace VNServer::Server {

using Requests::Document;

namespace {

std::optional<std::string> ReadResource(const std::string& path) {
    auto file = Resources::ReadFile(path);
    return file ? std::optional(std::move(file->bytes)) : std::nullopt;
}

std::optional<CacheSerializer> Decoded(const std::optional<std::string>& content) {
    return content ? CacheSerializer::Decode(*content) : std::nullopt;
}

// Both parameters are taken by value, so they live in the coroutine's frame and the worker touches
// no member of ServerCache.
engine::Routine EnumProcesFileCacheWrite(std::shared_ptr<CacheFiles> files, CacheSerializer snapshot) {
    co_await Utils::WaitForThreadedTask([files, taken = std::move(snapshot)] { files->ProcessFileCacheWrite(taken); });
}

}  // namespace

CacheSerializer ServerCache::TakeSnapshot() {
    CacheSerializer snapshot;
    snapshot.localCache = WriteOutLocalCacheSerialized();
    // The results go before the records, because they mark those that they need.
    snapshot.cacheRequests = WriteOutCachedRequestsSerialized();
    snapshot.cacheObjects = WriteOutCachedObjectsSerialize();
    return snapshot;
}

Table ServerCache::WriteOutLocalCacheSerialized() const {
    Table saved;
    for (const auto& [key, item] : m_server.GetRequestQueue()) {
        if (!item->request.retryRequestFromDisk) continue;
        // The number is the count saved so far, so skipped items leave no gap: with the first of
        // three items skipped, the others become saved_request_0 and saved_request_1.
        saved.Set("saved_request_" + std::to_string(saved.size()), CacheSerializer::SaveRequest(item->request));
    }
    return saved;
}

Table ServerCache::WriteOutCachedRequestsSerialized() {
    Table saved;
    for (const auto& [key, result] : m_requestCache) {
        if (!result->ShouldWriteToDisk()) continue;
        result->StuffCache();
        saved.Set(key, result->GenerateHashTable());
    }
    return saved;
}

Table ServerCache::WriteOutCachedObjectsSerialize() const {
    Table saved;
    for (const auto& [id, item] : m_cachedObjects) {
        Requests::ServerObjectDocument& record = *item.objectData;
        const auto objectType = ServerObjectFactory::GetObjectType(typeid(record));
        if (!record.ShouldWriteToDisk() || !objectType) continue;
        record.Populate();
        Table fields = record.GenerateFields(Fields::Form::SNAPSHOT);
        saved.Set(id, CacheSerializer::SaveRecord(*objectType, std::move(fields), record.isTempObject));
    }
    return saved;
}

void ServerCache::WriteOutSerializeCache(bool threaded) {
    if (threaded) {
        // The snapshot is an argument, so it is complete on the calling thread before the worker
        // starts.
        Utils::CoroutineHelper::Run(EnumProcesFileCacheWrite(m_files, TakeSnapshot()));
    } else if (!m_files->ProcessFileCacheWrite(TakeSnapshot())) {
        auto& crashReporter = platform::Service<platform::CrashReporter>();
        crashReporter.Log("WriteOutSerializeCache failed, vendorID: " + Utils::VendorID::get() +
                          ", playerID: " + m_server.GetAuthPlayer().authPlayerId);
        crashReporter.LogException("WriteOutSerializeCache");
    }
}

void ServerCache::LoadCache() {
    const std::optional<std::string> content = m_files->ReadNewest();
    if (LoadCacheSerialized(content)) return;

    // A file whose frame is whole but whose snapshot is not was written by something else, and so were the others.
    if (content) {
        platform::Log::Warning("The response cache is damaged, and starts again from the built-in one");
        // SetAsideAll must come before NukeLocalCache, whose DeleteAll would otherwise take the
        // damaged files with it.
        m_files->SetAsideAll();
        NukeLocalCache();
    }
    LoadBuiltInCache();
}

// Missing content and content that does not decode both give false and change nothing; LoadCache
// tells them apart by `content`.
bool ServerCache::LoadCacheSerialized(const std::optional<std::string>& content) {
    const auto snapshot = Decoded(content);
    if (snapshot) ReadInSnapshot(*snapshot);
    return snapshot.has_value();
}

void ServerCache::LoadBuiltInCache() {
    if (const auto framed = ReadResource(CacheFiles::BUILT_IN_SNAPSHOT)) {
        LoadCacheSerialized(CacheFiles::Unframe(*framed));
    } else if (!m_files->HasSnapshot()) {
        LoadCacheJSON();
    }
}

void ServerCache::ReadInSnapshot(const CacheSerializer& snapshot) {
    ReadInCachedObjectsSerialized(snapshot.cacheObjects);
    ReadInLocalCache(snapshot.localCache);
    ReadInCachedRequests(snapshot.cacheRequests);
}

void ServerCache::LoadCacheJSON() {
    // Far more than that form ever held; a larger text would cost the memory of many times its size.
    constexpr std::size_t MAX_JSON_BYTES = std::size_t{1} << 20;
    std::optional<std::string> text = m_files->GetStreamForBinary(CacheFiles::JSON_NAME);
    // A text of exactly 1,048,576 bytes is still read; with one byte more, the built-in JSON is
    // used in its place.
    if (text && text->size() > MAX_JSON_BYTES) {
        platform::Log::Warning("{} is too large to be read, and is left as it is", CacheFiles::JSON_NAME);
        text.reset();
    }
    if (!text) text = ReadResource(CacheFiles::BUILT_IN_JSON);
    const Table cache = Json::TableOrEmpty(Json::DecodeAsset(text.value_or("")));

    ReadInCachedObjects(EntryOf<Table>(cache, "cached_objects"));
    ReadInLocalCache(EntryOf<Table>(cache, "cached_queue"));
    ReadInCachedRequests(EntryOf<Table>(cache, "cached_requests"));
}

// With requests frozen, the whole stored cache stays and the diffs are applied in the order given,
// so a later one works on what an earlier one left. Otherwise only records of the listed types are
// carried over, on top of the built-in cache.
void ServerCache::CleanAndLoadCache(const std::vector<std::string>& typesToKeep,
                                    const std::vector<std::string>& diffs) {
    if (m_server.GetRequestsFrozen()) {
        LoadCache();
        for (const std::string& version : diffs) LoadAndApplyDiff(version);
    } else {
        // The newer form is read last, so its copy wins.
        OrderedMap<Document> kept;
        for (const auto& content : {m_files->GetStreamForBZip(), m_files->GetStreamForGZip()}) {
            // A file that is missing or does not decode counts as an empty snapshot, so the other
            // one is still used.
            const CacheSerializer snapshot = Decoded(content).value_or(CacheSerializer());
            for (const auto& [id, saved] : snapshot.cacheObjects) {
                const Document record = CacheSerializer::LoadRecord(saved);
                if (record && std::ranges::count(typesToKeep, record->objectType) > 0) kept.Set(id, record);
            }
        }
        // The records in `kept` had to be collected before this, which deletes the files they came
        // from. They are restored after the built-in cache, so a kept record replaces a built-in
        // one of the same id.
        NukeLocalCache();
        LoadBuiltInCache();
        SaveObjectsKeptFromCache(kept);
    }
    WriteOutSerializeCache(false);
}

void ServerCache::LoadAndApplyDiff(const std::string& version) {
    const Table diff = Json::TableOrEmpty(Json::DecodeAsset(ReadResource("Configs/Diffs/" + version).value_or("")));
    for (const auto& [id, object] : EntryOf<Table>(diff, "cached_objects")) {
        if (id.empty() || !object.Is<Table>()) continue;
        if (const Document held = GetRecord(id)) {
            held->ParseResponse(*object.As<Table>());
        } else {
            RestoreRecord(id, ServerObjectFactory::CreateFrom(object));
        }
    }
}

// Requests waiting in the server's queue are not touched.
void ServerCache::NukeLocalCache() {
    m_cachedObjects.Clear();
    m_requestCache.Clear();
    m_files->DeleteAll();
}

// Puts a record under its id, replacing one already there; a null record is dropped. The entry is
// stamped with the time of loading, not that of the save, and the record is marked so that the
// next snapshot includes it.
void ServerCache::RestoreRecord(std::string_view id, Document record) {
    if (!record) return;
    record->SetWriteToDisk();
    m_cachedObjects.Set(id, {std::move(record), false, Utils::TimeUtils::GetEpochTimeMills()});
}

void ServerCache::SaveObjectsKeptFromCache(const OrderedMap<Document>& kept) {
    for (const auto& [id, record] : kept) RestoreRecord(id, record);
}

void ServerCache::ReadInCachedObjectsSerialized(const Table& savedRecords) {
    for (const auto& [id, saved] : savedRecords) RestoreRecord(id, CacheSerializer::LoadRecord(saved));
}

void ServerCache::ReadInCachedObjects(const Table& objects) {
    for (const auto& [id, object] : objects) {
        // Unlike ReadInCachedObjectsSerialized, this keeps a record that is already held under the
        // id.
        if (!GetObject(id)) RestoreRecord(id, ServerObjectFactory::CreateFrom(object));
    }
}

void ServerCache::ReadInLocalCache(const Table& savedRequests) {
    for (const auto& [name, saved] : savedRequests) {
        auto request = CacheSerializer::LoadRequest(saved);
        // Only the request itself was saved, not its callers' callbacks, so these two stand in for
        // them.
        if (request) m_server.QueueRequest(std::move(*request), "", CachedRequestFailed, CachedRequestSuccess);
    }
}

void ServerCache::ReadInCachedRequests(const Table& savedResults) {
    for (const auto& [key, saved] : savedResults) {
        if (!saved.Is<Table>()) continue;
        const auto result = std::make_shared<ResponseObjectHandler>(*this);
        result->LoadFromHashtable(*saved.As<Table>());
        // Marks the result for the next snapshot, since WriteOutCachedRequestsSerialized skips
        // those without it.
        result->SetWriteToDisk(true);
        AddRequest(key, result);
    }
}

}  // namespace VNServer::Server
