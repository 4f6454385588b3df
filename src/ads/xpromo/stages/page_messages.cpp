/*
 * Translates both ways between the game and an HTML stage's page. Parse splits a message at its
 * question mark, looks the address up in a fixed table and reads numbers for a mouse press alone;
 * JavaScriptString turns text into a literal that can be put into a script.
 */
#include "ads/xpromo/stages/page_messages.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <utility>

#include "core/utils/encoding.h"
#include "engine/base/strings.h"

namespace VNXPromo::UI {
namespace {

using Kind = PageMessage::Kind;
using Address = std::pair<std::string_view, Kind>;

constexpr std::array ADDRESSES = {
    Address{"vornel://close_ad", Kind::CLOSE_AD},
    Address{"vornel://skip_ad", Kind::SKIP_AD},
    Address{"vornel://info_clicked", Kind::INFO_CLICKED},
    Address{"vornel://mouse_down", Kind::MOUSE_DOWN},
    Address{"vornel://cta_clicked", Kind::CTA_CLICKED},
    // The URL that the page names is never used.
    Address{"mraid://open", Kind::CTA_CLICKED},
};

// These are all ASCII, so a match narrows to char without loss; quotes, backslashes and line
// breaks are left out and so get escaped.
constexpr std::string_view PLAIN_CHARACTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 _-.:";

/// What is before and after the first separator.
std::pair<std::string_view, std::string_view> Cut(std::string_view text, char separator) {
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos) return {text, {}};
    return {text.substr(0, at), text.substr(at + 1)};
}

/// 0 when it is absent; nothing when it is no decimal integer.
std::optional<int> IntegerArgument(std::string_view query, std::string_view wanted) {
    // The first argument of the wanted name decides: "key=12&key=x" gives 12, whereas "key=x"
    // makes Parse refuse the message.
    for (const std::string_view argument : engine::Split(query, '&')) {
        const auto [name, value] = Cut(argument, '=');
        if (name != wanted) continue;
        const auto number = engine::ParseInteger(value);
        return number && std::in_range<int>(*number) ? std::optional(static_cast<int>(*number)) : std::nullopt;
    }
    return 0;
}

}  // namespace

std::optional<PageMessage> PageMessage::Parse(std::string_view text) {
    const auto [address, query] = Cut(text, '?');
    const auto known = std::ranges::find(ADDRESSES, address, &Address::first);
    if (known == ADDRESSES.end()) return std::nullopt;
    if (known->second != Kind::MOUSE_DOWN) return PageMessage{known->second};

    const auto across = IntegerArgument(query, "key");
    const auto down = IntegerArgument(query, "anotherKey");
    if (!across || !down) return std::nullopt;
    return PageMessage{Kind::MOUSE_DOWN, *across, *down};
}

std::string JavaScriptString(std::string_view text) {
    std::string literal = "'";
    for (const char16_t unit : VNCore::Utils::ToUtf16(text)) {
        if (std::ranges::count(PLAIN_CHARACTERS, unit) > 0) {
            literal += static_cast<char>(unit);
        } else {
            literal += fmt::format("\\u{:04x}", static_cast<unsigned>(unit));
        }
    }
    return literal + "'";
}

}  // namespace VNXPromo::UI
