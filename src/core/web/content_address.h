#pragma once

#include <string>
#include <string_view>

namespace VNCore::WebResources {

/// The URL of a file on the content server. Whatever the path holds, the host stays the configured one.
std::string ContentAddress(std::string_view path);

}  // namespace VNCore::WebResources
