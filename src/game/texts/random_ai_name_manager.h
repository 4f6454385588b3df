#pragma once

#include <string_view>

/// First names for computer-controlled players, from two lists. Each is served in turn and then starts over.
class RandomAINameManager {
public:
    /// A positive seed first restarts the shared generator.
    static void ShuffleList(int newSeed);
    static std::string_view GetRandomName();
    static std::string_view GetRandomNameRestricted();
};
