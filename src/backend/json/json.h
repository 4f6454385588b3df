#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/utils/value.h"

/// The JSON that the backend speaks. Safe on any thread.
namespace VNServer::Json {

constexpr int MAX_DEPTH = 64;

/// Tables keep their order. A number with a fraction or an exponent is a float; an integer is 32 bits wide when its
/// magnitude allows, else 64; a number too large for its kind is null. Empty for a text that is no JSON or nests
/// deeper than MAX_DEPTH.
std::optional<VNCore::Value> Decode(std::string_view text);

/// The same for a hand-written file, which may hold comments.
std::optional<VNCore::Value> DecodeAsset(std::string_view text);

/// The decoded object; an empty one for anything else.
VNCore::Table TableOrEmpty(std::optional<VNCore::Value> decoded);

/// Compact, in table order and pure ASCII. Equal values always give the same text, which signatures rely on.
std::string Encode(const VNCore::Value& value);

}  // namespace VNServer::Json
