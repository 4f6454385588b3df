#pragma once

#include <string>

#include "local_backend/json.h"
#include "platform/http.h"

namespace local_backend {

/// A request taken apart. Whatever is missing or malformed is empty.
struct Message {
    explicit Message(const platform::HttpRequest& request);

    /// Below the base URL, without the query and as it was sent.
    std::string path;
    /// From the query of a GET or HEAD, where every value is a text; else from the body.
    Json payload = Json::object();
    /// The signed part: "args", "time" and "uri".
    Json requestData;
    Json args = Json::object();
};

}  // namespace local_backend
