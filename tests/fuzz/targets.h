#pragma once

#include <span>
#include <string_view>

namespace fuzz {

/// One way in which bytes from outside reach the game. Beside crashing, it fails by throwing.
struct Target {
    /// Also the name of its folder in corpus/.
    const char* name;
    void (*feed)(std::string_view bytes);
};

std::span<const Target> Targets();

}  // namespace fuzz
