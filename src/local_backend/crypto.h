#pragma once

#include <string>
#include <string_view>

namespace local_backend {

/// Twice `byteCount` lower-case hexadecimal digits that nobody can guess.
std::string RandomHex(int byteCount);
/// HMAC-SHA256 in Base64.
std::string Sign(std::string_view key, std::string_view message);
/// Takes the same time wherever the two differ.
bool SameSecret(std::string_view a, std::string_view b);

}  // namespace local_backend
