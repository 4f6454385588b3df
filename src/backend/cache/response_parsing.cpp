#include <algorithm>
#include <array>

#include "backend/cache/response_object_handler.h"
#include "backend/client/server.h"
#include "backend/model/reading.h"
#include "backend/model/server_object_factory.h"
#include "backend/server_events.h"

using namespace VNCore;

// How the "resources" of an answer become a result.
namespace VNServer::Server {

namespace {

constexpr std::array<std::string_view, 5> STANDARD_KEYS{"hits", "order", "helper_objects", "creation_key",
                                                        "extra_data"};
constexpr std::size_t MOST_KEYS_OF_A_STANDARD_ANSWER = 3;

/// Such an answer may hold its objects beside the standard keys: one hit named by "object_id", and any helpers.
bool CheckForNonStandardObject(const Table& resources) {
    return resources.size() > MOST_KEYS_OF_A_STANDARD_ANSWER || !resources.Contains("hits") ||
           !resources.Contains("order");
}

}  // namespace

ResponseObjectHandler::ResponseObjectHandler(const Table& resources, ServerCache& cache)
    : m_cache(&cache), m_creationTime(cache.GetServer().GetServerAdjustedEpochTimeMills()) {
    ParseResponseData(resources);
}

void ResponseObjectHandler::ParseResponseData(const Table& resources) {
    const bool isNonStandard = CheckForNonStandardObject(resources);
    const std::string* singleHitID = isNonStandard ? resources.Get("object_id").As<std::string>() : nullptr;

    m_creationKey = EntryOf<std::string>(resources, "creation_key");
    ParseHits(resources, singleHitID);
    ParseHelperObjects(resources);
    if (isNonStandard) ParseLooseHelpers(resources, singleHitID);
    ParseExtraData(resources);
}

void ResponseObjectHandler::ParseHits(const Table& resources, const std::string* singleHitID) {
    const auto& hits = EntryOf<Table>(resources, "hits");
    if (const auto* order = resources.Get("order").As<List>()) {
        m_order = TextsOf(*order);
    } else {
        for (const auto& [id, object] : hits) m_order.push_back(id);
    }
    if (singleHitID) m_order.push_back(*singleHitID);

    for (const std::string& id : m_order) {
        const bool isSingleHit = singleHitID && id == *singleHitID;
        if (!m_hits.Find(id)) Store(m_hits, id, isSingleHit ? resources.Get(id) : hits.Get(id));
    }
}

void ResponseObjectHandler::ParseHelperObjects(const Table& resources) {
    for (const auto& [id, object] : EntryOf<Table>(resources, "helper_objects")) ParseHelper(id, object);
}

void ResponseObjectHandler::ParseLooseHelpers(const Table& resources, const std::string* singleHitID) {
    for (const auto& [key, object] : resources) {
        const bool isTaken = (singleHitID && key == *singleHitID) || std::ranges::count(STANDARD_KEYS, key) > 0;
        if (!isTaken) ParseHelper(key, object);
    }
}

void ResponseObjectHandler::ParseHelper(const std::string& id, const Value& object) {
    if (id != "settings" || !object.Is<Table>()) return Store(m_helpers, id, object);

    // The settings document may come along without saying what it is.
    Table settings = *object.As<Table>();
    settings.Set("object_type", "game");
    settings.Set("object_id", id);
    Store(m_helpers, id, std::move(settings));
}

void ResponseObjectHandler::ParseExtraData(const Table& resources) {
    const auto* extraData = resources.Get("extra_data").As<Table>();
    if (!extraData) return;
    if (const auto* key = extraData->Get("creation_key").As<std::string>()) m_creationKey = *key;
    Events::ServerEvents::SendExtraDataEvent(*extraData);
}

void ResponseObjectHandler::Store(Members& members, const std::string& id, const Value& object) {
    if (Document record = ServerObjectFactory::CreateFrom(object)) {
        members.Set(id, m_cache->SetObject(id, std::move(record)).objectData);
    }
}

}  // namespace VNServer::Server
