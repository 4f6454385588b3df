#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "core/utils/value.h"

namespace VNServer::Server {

/// A backend answer on its way from text to tables. Its body is JSON whose "response" is another JSON text, so it is
/// decoded in two steps. Both are safe on any thread, and give an empty table for whatever is no JSON object. Each lets
/// go of the text that it read, so that the worker frees it before the records are made on the main thread.
struct Answer {
    void DecodeBody();
    /// Whether the body holds a "response" for the second step.
    bool HasResponse() const;
    void DecodeResponse();

    int httpStatus = 0;
    /// The HTTP client's error text.
    std::optional<std::string> clientError;
    /// Its Date header, in epoch ms.
    std::optional<std::int64_t> date;
    std::size_t bodyBytes = 0;
    std::string bodyText;
    VNCore::Table body;
    VNCore::Table response;
};

}  // namespace VNServer::Server
