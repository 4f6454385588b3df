#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "backend/client/request.h"
#include "core/utils/value.h"

namespace VNServer::Server {

/// A snapshot of the cache as plain values, so that any thread may write it. Its encoding keeps the order of tables and
/// the kind of every number, because a saved request must give the very text that was signed.
struct CacheSerializer {
    /// Empty when the snapshot nests too deeply.
    std::optional<std::string> Encode() const;
    /// Ignores whatever follows the snapshot. Empty for damaged bytes.
    static std::optional<CacheSerializer> Decode(std::string_view bytes);

    /// An entry of `cacheObjects`: the class's object type name and the fields in their snapshot form.
    static VNCore::Table SaveRecord(std::string_view objectType, VNCore::Table fields, bool isTempObject = false);
    /// Null for a type that is not registered.
    static Requests::Document LoadRecord(const VNCore::Value& saved);

    /// An entry of `localCache`. It is a superset of what the JSON form holds, so LoadRequest reads both.
    static VNCore::Table SaveRequest(const Request& request);
    /// Empty unless its method is GET, POST, PUT or HEAD.
    static std::optional<Request> LoadRequest(const VNCore::Value& saved);

    /// Records by object id.
    VNCore::Table cacheObjects;
    /// Results by queue key.
    VNCore::Table cacheRequests;
    /// The requests to queue again.
    VNCore::Table localCache;
};

}  // namespace VNServer::Server
