#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/cache/cache_search_criteria.h"
#include "core/utils/value.h"

namespace VNServer::Server {

class ResponseObjectHandler;

/// The result of a request, which a caller may keep. Null only for a request with an override URL.
using Response = std::shared_ptr<ResponseObjectHandler>;
/// Either callback may be empty.
using ResponseCallback = std::function<void(const Response&)>;
/// The table holds "code" (int32), and may hold "status" (text or null) and "resources".
using ErrorCallback = std::function<void(const VNCore::Table& error)>;

constexpr float NO_RESPONSE_TIMEOUT = -1;

/// The signed part of a request.
struct RequestData {
    /// Stamps the time.
    RequestData();

    VNCore::Table GenerateHashTable() const;
    std::string GetJson() const;
    void FromHashtable(const VNCore::Table& table);

    VNCore::Table args;
    /// Epoch milliseconds at which the request was made.
    std::int64_t time;
    /// The URL without its query, as last sent.
    std::string uri;
    /// The raw body of a request with an override URL.
    std::string argsString;
};

/// The members that every payload has. The client itself builds payloads as tables.
struct AuthPayload {
    std::string install_id;
    std::string game_id;
    std::string game_edition_id;
    std::string game_edition_version;
    std::string request_data;
};

/// One request to the backend, or with `urlOverride` to another host.
struct Request {
    std::string method = "GET";
    std::string endpoint;
    /// Further path segments, each left out when empty.
    std::string uriObject;
    std::string action;
    /// The signature of the first send, which every retry repeats.
    std::string requestHash;
    /// A whole https URL. Such a request is not signed, and only its HTTP status is read.
    std::string urlOverride;
    std::int64_t utcOffset = 0;
    RequestData requestData;
    bool saveRequestOnExit = false;
    /// May be queued before there is a player.
    bool forceDoRequest = false;
    /// Sent beside the signed part.
    VNCore::Table unAuthPayload;

    /// The cache answers the request when it holds all of these.
    std::vector<std::string> cacheObjectIDs;
    bool requireCacheDependencies = true;
    std::optional<CacheSearchCriteria> hitCacheSearch;
    std::vector<CacheSearchCriteria> helperCacheSearch;
    /// The answer and its records go into the cache file.
    bool cacheToDisk = false;
    bool doHeadRequest = false;
    /// The creation time of the cached answer last found for it.
    std::int64_t cachedTimestamp = 0;
    /// While it is in the queue it goes into the cache file, and is queued again at the next start.
    bool retryRequestFromDisk = false;
    bool ignoreFrozenRequestsFlag = false;
};

}  // namespace VNServer::Server
