#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/utils/value.h"

/// The JSON that the backend speaks. Safe on any thread.
namespace VNServer::Json {

constexpr int MAX_DEPTH = 64;
/// Far beyond any real answer (a thousand records of a few dozen values each), and a bound on the memory that a text
/// of a few megabytes can take once it is read: each value costs about a hundred bytes.
constexpr std::size_t MAX_VALUES = 250'000;

/// Tables keep their order. A number with a fraction or an exponent is a float; an integer is 32 bits wide when its
/// magnitude allows, else 64; a number too large for its kind is null. Empty for a text that is no JSON, nests
/// deeper than MAX_DEPTH or holds more than MAX_VALUES values.
std::optional<VNCore::Value> Decode(std::string_view text);

/// The same for a hand-written file, which may hold comments.
std::optional<VNCore::Value> DecodeAsset(std::string_view text);

/// The decoded object; an empty one for anything else.
VNCore::Table TableOrEmpty(std::optional<VNCore::Value> decoded);

/// Compact, in table order and pure ASCII. Equal values always give the same text, which signatures rely on.
std::string Encode(const VNCore::Value& value);

}  // namespace VNServer::Json
