/*
 * Takes URLs apart by scanning text, without decoding percent escapes. LocationOf drops the query
 * and fragment and splits the rest into authority and path, from which HostOf and SafeExtension
 * work. SchemeOf reads the text before the first colon by itself, and IsWebUrl needs both a scheme
 * and a host.
 */
#include "platform/url.h"

#include <algorithm>

namespace platform {
namespace {

constexpr std::size_t MAX_EXTENSION_LENGTH = 5;
constexpr std::size_t NONE = std::string_view::npos;

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsLetterOrDigit(char c) {
    return IsLetter(c) || (c >= '0' && c <= '9');
}

bool IsControl(char c) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and UTF-8 text
    // would count as control characters.
    return static_cast<unsigned char>(c) < ' ' || c == '\x7F';
}

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lowered;
}

/// What follows the last `separator`; all of `text` when it has none.
std::string_view After(std::string_view text, char separator) {
    // With no separator rfind gives npos, and npos + 1 wraps round to 0, which keeps the whole
    // text.
    return text.substr(text.rfind(separator) + 1);
}

struct Location {
    std::string_view authority;
    std::string_view path;
};

Location LocationOf(std::string_view url) {
    url = url.substr(0, url.find_first_of("?#"));
    const std::size_t colon = url.find(':');
    if (colon == NONE || !url.substr(colon).starts_with("://")) return {"", url};
    url.remove_prefix(colon + 3);
    const std::size_t slash = std::min(url.find('/'), url.size());
    return {url.substr(0, slash), url.substr(slash)};
}

}  // namespace

std::string SchemeOf(std::string_view url) {
    const std::size_t colon = url.find(':');
    // A colon was found, so the text is not empty and front() has a character to read. A leading
    // colon fails the letter test.
    if (colon == NONE || !IsLetter(url.front()) || std::ranges::any_of(url, IsControl)) return "";
    const std::string_view scheme = url.substr(0, colon);
    const auto isAllowed = [](char c) { return IsLetterOrDigit(c) || c == '+' || c == '-' || c == '.'; };
    return std::ranges::all_of(scheme, isAllowed) ? Lowered(scheme) : "";
}

std::string HostOf(std::string_view url) {
    const std::string_view host = After(LocationOf(url).authority, '@');
    // For "[::1]:80" the closing bracket is at 4, so 3 characters are taken: "::1". Cutting at the
    // first colon would leave only the bracket.
    if (host.starts_with('[')) return Lowered(host.substr(1, host.find(']') - 1));
    return Lowered(host.substr(0, host.find(':')));
}

bool IsWebUrl(std::string_view url) {
    const std::string scheme = SchemeOf(url);
    return (scheme == "http" || scheme == "https") && !HostOf(url).empty();
}

bool IsLoopbackUrl(std::string_view url) {
    const std::string host = HostOf(url);
    // The digits-and-dots test keeps a name such as "127.example.com" from counting as loopback.
    return host == "localhost" || host == "::1" ||
           (host.starts_with("127.") && host.find_first_not_of("0123456789.") == NONE);
}

std::string SafeExtension(std::string_view url) {
    const std::string_view name = After(LocationOf(url).path, '/');
    // Without the check for a dot, After would return the whole name, and a file called "photo"
    // would get the extension "photo".
    const std::string_view extension = name.find('.') == NONE ? "" : After(name, '.');
    const bool isSafe = !extension.empty() && extension.size() <= MAX_EXTENSION_LENGTH &&
                        std::ranges::all_of(extension, IsLetterOrDigit);
    return std::string(isSafe ? extension : "bin");
}

}  // namespace platform
