/*
 * Describes the backend's case records by their keys and sends the request for them. LevelServer
 * supplies the options and callbacks, and LevelRequest queues the call with a search for Level
 * records as the hits and LevelOrder as a helper.
 */
#include "game/levels/level_requests.h"

#include "platform/log.h"

namespace GameRequests {

void Level::AddMappings() const {
    // The base class adds its own mappings first, and each override then adds those of its record.
    ServerObjectDocument::AddMappings();
    AddMapping("name", name);
    AddMapping("level_type", levelType);
    AddMapping("category_id", categoryID);
    AddMapping("client_id", clientID);
    AddMapping("difficulty_order", difficultyOrder);
}

void LevelOrder::AddMappings() const {
    ServerObjectDocument::AddMappings();
    AddMapping("ordered_level_ids", orderedLevelIDs);
}

void LevelRequest::GetLevels(const VNServer::Requests::BaseOptions& options, CacheSearchCriteria hits,
                             std::vector<CacheSearchCriteria> helpers, ErrorCallback error, ResponseCallback finished,
                             ResponseCallback cache) {
    // The callbacks and searches are taken by value and moved on, so the caller need not keep
    // them.
    options.Queue({.endpoint = "parade/levels",
                   .hitCacheSearch = std::move(hits),
                   .helperCacheSearch = std::move(helpers),
                   .cacheToDisk = true},
                  std::move(error), std::move(finished), std::move(cache));
}

void LevelServer::GetLevels() {
    constexpr int CACHE_TIMEOUT_MS = 5000;
    // The failure callback is static and is passed as it is, while the other two need this object
    // and go through Bind.
    LevelRequest::GetLevels(OptionsWith(CACHE_TIMEOUT_MS), CacheSearchCriteria::For<Level>(),
                            {CacheSearchCriteria::For<LevelOrder>()}, &GetLevelsFailedCallback,
                            Bind(&LevelServer::GetLevelsSuccessCallback), Bind(&LevelServer::CacheCallBack));
}

// The rest of the table may repeat what the backend was sent, so it stays out of the log.
void LevelServer::GetLevelsFailedCallback(const VNCore::Table& error) {
    const auto* status = error.Get("status").As<std::string>();
    // An error without an integer code is logged as -1, and one without a status as "none".
    platform::Log::Error("the case catalogue was not fetched: code {}, status {}",
                         error.Get("code").AsInteger().value_or(-1), status ? *status : "none");
}

}  // namespace GameRequests
