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

bool IsStandardKey(std::string_view key) {
    return std::ranges::count(STANDARD_KEYS, key) > 0;
}

}  // namespace

ResponseObjectHandler::ResponseObjectHandler(const Table& resources, ServerCache& cache)
    : m_cache(&cache), m_creationTime(cache.GetServer().GetServerAdjustedEpochTimeMills()) {
    ParseResponseData(resources);
}

// A non-standard answer is read where its objects lie, not gathered into a fixed copy first: copying the hits of a
// large answer would cost as much as reading them.
void ResponseObjectHandler::ParseResponseData(const Table& resources) {
    const bool isStandard = !CheckForNonStandardObject(resources);
    const std::string* looseHitID = isStandard ? nullptr : resources.Get("object_id").As<std::string>();
    m_creationKey = EntryOf<std::string>(resources, "creation_key");
    ParseHits(resources, looseHitID);
    if (isStandard) {
        for (const auto& [id, object] : EntryOf<Table>(resources, "helper_objects")) ParseHelper(id, object);
    } else {
        ParseLooseHelpers(resources, looseHitID);
    }
    ParseExtraData(resources);
}

/// The loose hit goes last in the order, and wins over an entry of "hits" under its id.
void ResponseObjectHandler::ParseHits(const Table& resources, const std::string* looseHitID) {
    const auto& hits = EntryOf<Table>(resources, "hits");
    const auto objectOf = [&](const std::string& id, const Value& listed) -> const Value& {
        return looseHitID && id == *looseHitID ? resources.Get(id) : listed;
    };
    if (const auto* order = resources.Get("order").As<List>()) {
        m_order = TextsOf(*order);
        m_hits.Reserve(m_order.size());
        for (const std::string& id : m_order) {
            if (!m_hits.Find(id)) Store(m_hits, id, objectOf(id, hits.Get(id)));
        }
    } else {
        // Without an order of its own, an answer's hits count in the order of their table, which holds each id once.
        m_order.reserve(hits.size() + 1);
        m_hits.Reserve(hits.size() + 1);
        for (const auto& [id, object] : hits) {
            m_order.push_back(id);
            Store(m_hits, id, objectOf(id, object));
        }
    }
    if (!looseHitID) return;
    m_order.push_back(*looseHitID);
    if (!m_hits.Find(*looseHitID)) Store(m_hits, *looseHitID, resources.Get(*looseHitID));
}

/// Every other key beside the standard ones is a helper; one that "helper_objects" also holds wins there, in its place.
void ResponseObjectHandler::ParseLooseHelpers(const Table& resources, const std::string* looseHitID) {
    const auto isLoose = [&](const std::string& key) {
        return !IsStandardKey(key) && (!looseHitID || key != *looseHitID);
    };
    const auto& helpers = EntryOf<Table>(resources, "helper_objects");
    for (const auto& [id, object] : helpers) {
        const Value* loose = isLoose(id) ? resources.Find(id) : nullptr;
        ParseHelper(id, loose ? *loose : object);
    }
    for (const auto& [key, value] : resources) {
        if (isLoose(key) && !helpers.Contains(key)) ParseHelper(key, value);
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
