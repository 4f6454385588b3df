/*
 * Converts between the cache's three tables and one string of bytes, and between single records or
 * requests and the tables that hold them. Encode and Decode handle the whole snapshot, while the
 * Save and Load pairs handle its entries, so a bad entry can be dropped without losing the rest.
 * The keys that a Save function writes are the ones its Load partner reads, and have to change
 * together.
 */
#include "backend/cache/cache_serializer.h"

#include "backend/cache/value_codec.h"
#include "backend/model/reading.h"
#include "backend/model/server_object_factory.h"

using namespace VNCore;

namespace VNServer::Server {

namespace {

/// Ends in the version of the encoding.
constexpr std::string_view SIGNATURE = "TLVC1";

}  // namespace

std::optional<std::string> CacheSerializer::Encode() const {
    std::string bytes(SIGNATURE);
    // The tables follow each other without names, so this order is part of the format and must
    // match the one in Decode.
    for (const Table* table : {&cacheObjects, &cacheRequests, &localCache}) {
        // One table that cannot be encoded fails the whole snapshot, so no partial one reaches the
        // disk.
        if (!ValueCodec::Append(bytes, *table)) return std::nullopt;
    }
    return bytes;
}

std::optional<CacheSerializer> CacheSerializer::Decode(std::string_view bytes) {
    // Bytes with another signature, an empty string included, are refused before any table is
    // read. A change to the layout therefore needs a new signature, or old files would be misread.
    if (!bytes.starts_with(SIGNATURE)) return std::nullopt;
    bytes.remove_prefix(SIGNATURE.size());

    CacheSerializer snapshot;
    for (Table* table : {&snapshot.cacheObjects, &snapshot.cacheRequests, &snapshot.localCache}) {
        // Take advances `bytes` past the table it has read, which is how the next one finds its
        // start.
        if (!ValueCodec::Take(bytes, *table)) return std::nullopt;
    }
    return snapshot;
}

Table CacheSerializer::SaveRecord(std::string_view objectType, Table fields, bool isTempObject) {
    Table saved{{"type", objectType}, {"is_temp", isTempObject}};
    saved.Set("fields", std::move(fields));
    return saved;
}

Requests::Document CacheSerializer::LoadRecord(const Value& saved) {
    const auto* table = saved.As<Table>();
    if (!table) return nullptr;
    // The saved type picks the class to create. A type that the factory does not know gives null,
    // and the caller has to expect that.
    Requests::Document record = ServerObjectFactory::CreateInstance(EntryOf<std::string>(*table, "type"));
    if (!record) return nullptr;
    record->FillFields(EntryOf<Table>(*table, "fields"), Fields::FillMode::RESTORE);
    // The mark is kept beside the fields and not among them, so FillFields does not restore it.
    record->isTempObject = EntryOf<bool>(*table, "is_temp");
    return record;
}

Table CacheSerializer::SaveRequest(const Request& request) {
    // The request data is stored as a table, with its argsString under a key of its own;
    // LoadRequest puts the two together again.
    return {{"method", request.method},
            {"endpoint", request.endpoint},
            {"uri_object", request.uriObject},
            {"action", request.action},
            {"request_hash", request.requestHash},
            {"request_data", request.requestData.GenerateHashTable()},
            {"args_string", request.requestData.argsString},
            {"url_override", request.urlOverride},
            {"utc_offset", request.utcOffset},
            {"save_on_exit", request.saveRequestOnExit},
            {"force", request.forceDoRequest}};
}

std::optional<Request> CacheSerializer::LoadRequest(const Value& saved) {
    const auto* table = saved.As<Table>();
    if (!table) return std::nullopt;
    const auto text = [table](std::string_view key) { return EntryOf<std::string>(*table, key); };

    const std::string method = text("method");
    // Any other text rejects the whole entry, so a damaged one cannot turn into a request with an
    // unknown method.
    if (method != "GET" && method != "POST" && method != "PUT" && method != "HEAD") return std::nullopt;

    // An offset that is missing or no integer becomes 0. retryRequestFromDisk is not among the
    // saved keys: it is true for every request that is loaded here.
    Request request{.method = method,
                    .endpoint = text("endpoint"),
                    .uriObject = text("uri_object"),
                    .action = text("action"),
                    .requestHash = text("request_hash"),
                    .urlOverride = text("url_override"),
                    .utcOffset = table->Get("utc_offset").AsInteger().value_or(0),
                    .saveRequestOnExit = EntryOf<bool>(*table, "save_on_exit"),
                    .forceDoRequest = EntryOf<bool>(*table, "force"),
                    .retryRequestFromDisk = true};
    request.requestData.FromHashtable(EntryOf<Table>(*table, "request_data"));
    request.requestData.argsString = text("args_string");
    return request;
}

}  // namespace VNServer::Server
