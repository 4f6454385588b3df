#pragma once

#include <map>
#include <string>

#include "backend/model/server_object.h"

namespace VNServer::Server {

/// A search of the cached records, by which the cache can answer a request that names no object ids.
struct CacheSearchCriteria {
    /// Records of class T or of one derived from it.
    template <class T>
    static CacheSearchCriteria For() {
        return {
            [](const Requests::ServerObjectDocument& record) { return dynamic_cast<const T*>(&record) != nullptr; }};
    }

    bool (*type)(const Requests::ServerObjectDocument& record);
    /// Server keys with the text that each must hold.
    std::map<std::string, std::string> fieldData;
    /// Also merges the matches into a fresh answer.
    bool includeInServerResponse = false;
};

}  // namespace VNServer::Server
