/*
 * Builds a cache snapshot in memory from two bundled assets, frames it like a cache file and adds
 * it to the resources. The records go through CacheSerializer::SaveRecord, so they load back just
 * like those that were saved from a backend.
 */
#include "backend/cache/built_in_cache.h"

#include "backend/cache/cache_files.h"
#include "backend/cache/cache_serializer.h"
#include "backend/json/json.h"
#include "backend/model/reading.h"
#include "engine/assets/resources.h"

using namespace VNCore;
using engine::Resources;

namespace VNServer::Server {

namespace {

// A missing asset gives an empty table, and the callers then add no record for it.
Table ReadSource(std::string_view path) {
    const auto file = Resources::ReadFile(path);
    return file ? Json::TableOrEmpty(Json::DecodeAsset(file->bytes)) : Table();
}

// The id is both the key in the snapshot and a field of the record, so the two agree.
void AddRecord(CacheSerializer& snapshot, std::string_view objectType, const std::string& id, Table fields) {
    fields.Set("object_id", id);
    fields.Set("object_type", objectType);
    snapshot.cacheObjects.Set(id, CacheSerializer::SaveRecord(objectType, std::move(fields)));
}

void AddSettings(CacheSerializer& snapshot) {
    Table settings = ReadSource("Configs/DefaultGameSettings");
    if (!settings.empty()) AddRecord(snapshot, "game", "settings", std::move(settings));
}

/// Under the ids that docs/backend-protocol.md gives them, so that a backend's copies replace these.
void AddLevels(CacheSerializer& snapshot) {
    const Table catalogue = ReadSource("Configs/LevelCatalogue");
    List order;
    for (const Value& entry : EntryOf<List>(catalogue, "levels")) {
        const auto* level = entry.As<Table>();
        if (!level) continue;
        // A "client_id" of "7" becomes "level_7", in the record and in the order alike.
        const std::string id = "level_" + EntryOf<std::string>(*level, "client_id");
        AddRecord(snapshot, "parade_level", id, *level);
        order.emplace_back(id);
    }
    // The catalogue's own sequence is the order of play that is stored; without a single level
    // there is no order record.
    if (!order.empty()) AddRecord(snapshot, "level_order", "levels_in_order", {{"ordered_level_ids", order}});
}

}  // namespace

void InstallBuiltInCache() {
    if (Resources::Exists(CacheFiles::BUILT_IN_SNAPSHOT)) return;
    CacheSerializer snapshot;
    AddSettings(snapshot);
    AddLevels(snapshot);
    // value() throws if the snapshot cannot be encoded, so a broken one is never installed.
    Resources::Add(std::string(CacheFiles::BUILT_IN_SNAPSHOT) + ".bytes", CacheFiles::Frame(snapshot.Encode().value()));
}

}  // namespace VNServer::Server
