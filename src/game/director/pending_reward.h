#pragma once

#include <cstdint>

/// The reward of a solved case while it waits between the verdict and its payment. It is saved, so that quitting in
/// between loses nothing.
class PendingReward {
public:
    static constexpr const char* RESOURCE_TEMP_MONEY = "tempMonay";
    static constexpr int VIP_SPECIAL_MULT = 5;

    /// What a special case multiplies its reward by, for this player.
    static int SpecialCaseMultiplier();

    static void Register();
    static std::int64_t Amount();
    static void Add(std::int64_t amount);
    static void Multiply(std::int64_t factor);
    /// Moves the reward, times `factor`, into the wallet, and returns that sum. A sum below 1 is not paid.
    static std::int64_t Pay(std::int64_t factor, const char* context);
};
