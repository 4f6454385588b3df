#pragma once

#include <optional>
#include <string>
#include <string_view>

// The texts that pass between the game and the page of an HTML stage. docs/promotional-ads.md has the whole contract.
namespace VNXPromo::UI {

struct PageMessage {
    enum class Kind { CLOSE_AD, SKIP_AD, INFO_CLICKED, MOUSE_DOWN, CTA_CLICKED };

    /// Reads a message such as "vornel://mouse_down?key=12&anotherKey=300". Nothing for one that is unknown or
    /// malformed.
    static std::optional<PageMessage> Parse(std::string_view text);

    Kind kind = Kind::CLOSE_AD;
    /// Of MOUSE_DOWN: pixels from the top left.
    int x = 0;
    int y = 0;

    bool operator==(const PageMessage&) const = default;
};

/// A JavaScript string literal, in single quotes, that no content can break out of.
std::string JavaScriptString(std::string_view text);

}  // namespace VNXPromo::UI
