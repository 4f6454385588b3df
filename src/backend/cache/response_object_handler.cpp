#include "backend/cache/response_object_handler.h"

#include <fmt/core.h>

#include "backend/client/server.h"
#include "backend/model/reading.h"

using namespace VNCore;

namespace VNServer::Server {

using Requests::Document;

namespace {

List IDsOf(const OrderedMap<Document>& members) {
    List ids;
    for (const auto& [id, fallback] : members) ids.emplace_back(id);
    return ids;
}

Document Populated(const Document* record) {
    if (!record || !*record) return nullptr;
    (*record)->Populate();
    return *record;
}

}  // namespace

ResponseObjectHandler::ResponseObjectHandler(ServerCache& cache) : m_cache(&cache) {}

ResponseObjectHandler::ResponseObjectHandler(const std::vector<std::string>& hitIDs,
                                             const std::vector<std::string>& helperIDs, ServerCache& cache,
                                             std::optional<std::int64_t> createdOn)
    : m_cache(&cache), m_creationTime(createdOn.value_or(cache.GetServer().GetServerAdjustedEpochTimeMills())) {
    BuildFromCache(hitIDs, helperIDs);
}

void ResponseObjectHandler::BuildFromCache(const std::vector<std::string>& hitIDs,
                                           const std::vector<std::string>& helperIDs) {
    m_order = hitIDs;
    for (const std::string& id : hitIDs) m_hits.Set(id, Cached(id));
    for (const std::string& id : helperIDs) m_helpers.Set(id, Cached(id));
}

Document ResponseObjectHandler::GetCacheFallbackObject(std::string_view id) const {
    const Document* helper = m_helpers.Find(id);
    return Populated(helper ? helper : m_hits.Find(id));
}

std::optional<std::string> ResponseObjectHandler::GetObjectId() const {
    if (m_order.empty()) return std::nullopt;
    return m_order.front();
}

void ResponseObjectHandler::SetWriteToDisk(bool flag) {
    m_writeToDisk = flag;
    SetObjectsAsImportant(flag);
}

void ResponseObjectHandler::SetImportant(bool flag) {
    m_important = flag;
    SetObjectsAsImportant(flag);
}

void ResponseObjectHandler::SetObjectsAsImportant(bool flag) {
    ForEachMember([&](const std::string& id, Document&) { m_cache->SetCacheItemImportant(id, flag); });
}

std::string ResponseObjectHandler::ToString() const {
    return fmt::format("Creation time: {}\nCreation key: {}\nHits: {}\nHelper objects: {}", m_creationTime,
                       m_creationKey.empty() ? "none" : "hidden", m_hits.size(), m_helpers.size());
}

void ResponseObjectHandler::UpdateFromCacheFallback() {
    ForEachMember([&](const std::string& id, Document& fallback) {
        if (Document current = Cached(id)) fallback = std::move(current);
    });
}

void ResponseObjectHandler::SearchCache(const CacheSearchCriteria& hitSearch,
                                        const std::vector<CacheSearchCriteria>& helperSearches) {
    std::vector<std::string> newHits;
    for (const std::string& id : m_cache->SearchCache(hitSearch)) {
        if (m_hits.Find(id)) continue;
        m_hits.Set(id, Cached(id));
        newHits.push_back(id);
    }
    m_order.insert(m_order.begin(), newHits.rbegin(), newHits.rend());

    for (const std::string& id : m_cache->SearchCache(helperSearches)) m_helpers.Set(id, Cached(id));
    CheckForRemovedObjects();
}

void ResponseObjectHandler::MergeSearchesOf(const Request& request) {
    const auto& search = request.hitCacheSearch;
    if (search && search->includeInServerResponse) SearchCache(*search, request.helperCacheSearch);
}

void ResponseObjectHandler::CheckForRemovedObjects() {
    std::erase_if(m_order, [&](const std::string& id) {
        const Document fallback = GetCacheFallbackObject(id);
        return fallback && fallback->isTempObject && !Cached(id);
    });
}

void ResponseObjectHandler::RemoveDeletedHits() {
    std::vector<std::string> deleted;
    std::erase_if(m_order, [&](const std::string& id) {
        const Document record = GetHit(id);
        const bool isDeleted = record && record->deletedOn != 0;
        if (isDeleted) deleted.push_back(id);
        return isDeleted;
    });
    for (const std::string& id : deleted) m_hits.Remove(id);
}

void ResponseObjectHandler::PrepareForSerialize() {
    ForEachMember([&](const std::string& id, Document&) {
        if (const Document record = Cached(id)) record->SetWriteToDisk();
    });
}

void ResponseObjectHandler::StuffCache() {
    ForEachMember([&](const std::string& id, Document& fallback) {
        if (!fallback) return;
        fallback->SetWriteToDisk();
        m_cache->SetObject(id, fallback);
    });
}

Table ResponseObjectHandler::GenerateHashTable() {
    PrepareForSerialize();
    return {{"creation_time", m_creationTime},
            {"order", List(m_order.begin(), m_order.end())},
            {"hit_ids", IDsOf(m_hits)},
            {"helper_object_ids", IDsOf(m_helpers)}};
}

void ResponseObjectHandler::LoadFromHashtable(const Table& table) {
    m_creationTime = table.Get("creation_time").AsInteger().value_or(0);
    m_creationKey = EntryOf<std::string>(table, "creation_key");
    m_order = TextsOf(EntryOf<List>(table, "order"));
    for (const std::string& id : TextsOf(EntryOf<List>(table, "hit_ids"))) m_hits.Set(id, nullptr);
    for (const std::string& id : TextsOf(EntryOf<List>(table, "helper_object_ids"))) m_helpers.Set(id, nullptr);
    HandlePostDeserialize(*m_cache);
}

void ResponseObjectHandler::HandlePostDeserialize(ServerCache& cache) {
    m_cache = &cache;
    ForEachMember([&](const std::string& id, Document& fallback) { fallback = Cached(id); });
}

Document ResponseObjectHandler::Cached(std::string_view id) const {
    return m_cache ? m_cache->GetRecord(id) : nullptr;
}

Document ResponseObjectHandler::Lookup(const Members& members, std::string_view id) const {
    const Document* fallback = members.Find(id);
    if (!fallback) return nullptr;
    const Document current = Cached(id);
    return current ? current : Populated(fallback);
}

void ResponseObjectHandler::ForEachMember(const std::function<void(const std::string&, Document&)>& visit) {
    for (auto& [id, fallback] : m_hits) visit(id, fallback);
    for (auto& [id, fallback] : m_helpers) visit(id, fallback);
}

}  // namespace VNServer::Server
