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

/// Without an order of its own, an answer's hits count in the order of their table.
List OrderOf(const Table& resources) {
    if (const auto* order = resources.Get("order").As<List>()) return *order;
    List ids;
    for (const auto& [id, object] : EntryOf<Table>(resources, "hits")) ids.emplace_back(id);
    return ids;
}

/// The same answer with its loose objects put under "hits" and "helper_objects".
Table FixNonStandardObject(const Table& resources) {
    Table hits = EntryOf<Table>(resources, "hits");
    List order = OrderOf(resources);
    Table helpers = EntryOf<Table>(resources, "helper_objects");

    const auto* hitID = resources.Get("object_id").As<std::string>();
    if (hitID) {
        hits.Set(*hitID, resources.Get(*hitID));
        order.emplace_back(*hitID);
    }

    Table fixed;
    for (const auto& [key, value] : resources) {
        if (std::ranges::count(STANDARD_KEYS, key) > 0) {
            fixed.Set(key, value);
        } else if (!hitID || key != *hitID) {
            helpers.Set(key, value);
        }
    }
    fixed.Set("hits", std::move(hits));
    fixed.Set("order", std::move(order));
    fixed.Set("helper_objects", std::move(helpers));
    return fixed;
}

}  // namespace

ResponseObjectHandler::ResponseObjectHandler(const Table& resources, ServerCache& cache)
    : m_cache(&cache), m_creationTime(cache.GetServer().GetServerAdjustedEpochTimeMills()) {
    if (CheckForNonStandardObject(resources)) {
        ParseResponseData(FixNonStandardObject(resources));
    } else {
        ParseResponseData(resources);
    }
}

void ResponseObjectHandler::ParseResponseData(const Table& resources) {
    m_creationKey = EntryOf<std::string>(resources, "creation_key");
    ParseHits(resources);
    ParseHelperObjects(resources);
    ParseExtraData(resources);
}

void ResponseObjectHandler::ParseHits(const Table& resources) {
    const auto& hits = EntryOf<Table>(resources, "hits");
    m_order = TextsOf(OrderOf(resources));
    for (const std::string& id : m_order) {
        if (!m_hits.Find(id)) Store(m_hits, id, hits.Get(id));
    }
}

void ResponseObjectHandler::ParseHelperObjects(const Table& resources) {
    for (const auto& [id, object] : EntryOf<Table>(resources, "helper_objects")) ParseHelper(id, object);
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
