#pragma once

#include <string>
#include <string_view>

namespace platform {

/// In lower case, without the colon; "" when the text has none or holds a control character.
std::string SchemeOf(std::string_view url);
/// In lower case, without user, port or brackets.
std::string HostOf(std::string_view url);
/// Whether it is http or https and names a host.
bool IsWebUrl(std::string_view url);
bool IsLoopbackUrl(std::string_view url);

/// The extension of the last segment of the URL's path, without the dot, if it is one to five letters and digits; else
/// "bin". The result is safe to put in a file name.
std::string SafeExtension(std::string_view url);

}  // namespace platform
