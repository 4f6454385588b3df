#pragma once

#include <vector>

#include "core/utils/mono_singleton.h"

namespace VNGameplay {

/// Keeps the keys that levels earn and the order of the prizes, and opens the prize box for three keys.
class PrizeManager : public VNCore::Utils::MonoSingleton<PrizeManager> {
public:
    static constexpr int NUMBER_OF_PRIZES = 9;
    static constexpr int KEYS_NEEDED_FOR_UNLOCK = 3;
    static constexpr int NO_POSITION = -1;

    /// By the remote settings; false without their section.
    bool IsEnabled() const;

    bool WillLevelGiveKey(int level) const;
    bool TryGiveKey(int level) const;
    int GetKeyCount() const;

    /// Prizes grow with every box that was closed.
    int GetPrizeAmountScaled(int prizeAmount) const;
    /// Past its end the prize order repeats its last amounts. An empty order gives 0.
    int GetWrappedPrize(int index) const;
    std::vector<int> GetNextUnlocks() const;

    /// How many chests of the next box are opened before the one with the cosmetic, or NO_POSITION.
    int GetCosmeticUnlockIndex() const;
    /// Whether so many boxes in a row had no cosmetic that the next gives it at once.
    bool IsCosmeticOverdue() const;

    /// Whether the box opened. `callback` runs when it has closed, or at once if the player has too few keys, but never
    /// while another box is showing.
    bool TryDoUnlockFlow(const engine::Action& callback) const;
    /// Spends the keys and moves on in both orders.
    void RecordVisit(int chestsOpened, bool wonCosmetic) const;
};

}  // namespace VNGameplay
