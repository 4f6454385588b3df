/*
 * Splits a request into path, payload and signed arguments. The payload comes from the query or
 * the JSON body; its "request_data" is a text that holds JSON itself, so it is parsed a second
 * time to reach "args".
 */
#include "local_backend/message.h"

#include <charconv>

#include "engine/base/strings.h"

namespace local_backend {

namespace {

std::string Unescape(std::string_view text) {
    constexpr int HEXADECIMAL = 16;
    std::string plain;
    while (!text.empty()) {
        unsigned char byte = 0;
        // Both digits must be read: "a%20b+c" gives "a b c", but "%4g" stays as it is.
        const bool isEscape = text.size() >= 3 && text[0] == '%' &&
                              std::from_chars(&text[1], &text[1] + 2, byte, HEXADECIMAL).ptr == &text[1] + 2;
        plain += isEscape ? static_cast<char>(byte) : text[0] == '+' ? ' ' : text[0];
        text.remove_prefix(isEscape ? 3 : 1);
    }
    return plain;
}

/// What follows the first `separator`; "" without one.
std::string_view After(std::string_view text, std::string_view separator) {
    const std::size_t found = text.find(separator);
    return found == std::string_view::npos ? "" : text.substr(found + separator.size());
}

}  // namespace

Message::Message(const platform::HttpRequest& request) {
    const std::string_view target = After(After(request.url, "://"), "/");
    path = target.substr(0, target.find('?'));

    if (request.method == "GET" || request.method == "HEAD") {
        for (const std::string_view pair : engine::Split(After(target, "?"), '&')) {
            // Splitting comes before unescaping, so an escaped & or = stays inside its value. Of
            // repeated names the last wins.
            if (!pair.empty()) payload[Unescape(pair.substr(0, pair.find('=')))] = Unescape(After(pair, "="));
        }
    } else {
        payload = ParseObject(request.body);
    }

    requestData = ParseObject(TextOf(payload, "request_data"));
    if (const Json& sent = MemberOf(requestData, "args"); sent.is_object()) args = sent;
}

}  // namespace local_backend
