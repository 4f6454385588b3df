#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ui/pop_up_base.h"
#include "engine/base/event.h"
#include "gameplay_kit/cosmetics/cosmetic_data.h"
#include "gameplay_kit/prize_box/prize_box_cells.h"

namespace VNGameplay {

/// Nine chests, of which each key opens one, and videos for more keys. The prizes follow the order of opening,
/// whichever chest is tapped, and are paid when the box closes.
class PopUpPrizeBox : public VNCore::UI::PopUpBase {
public:
    static constexpr const char* PREFAB_NAME = "Prefabs/Popups/PopUpPrizeBox";
    static constexpr const char* ANIM_DOUBLEBUTTON_INTRO = "DoubleButton-Intro";
    static constexpr const char* ANIM_DOUBLEBUTTON_PULSE = "DoubleButton-Pulse";
    static constexpr int MAX_REWARD_VIDEOS = 2;
    static constexpr int NUMBER_OF_CELLS = 9;
    static constexpr int NUMBER_OF_KEYS = 3;
    static constexpr int MAX_CELLS_CAN_UNLOCK = 9;
    static constexpr float TIME_BETWEEN_WIGGLES = 2.5f;
    static constexpr float CLOSE_DELAY = 2;
    /// As a chest's value: it holds the cosmetic.
    static constexpr int COSMETIC = -1;

    using ClosedDelegate = engine::Event<bool, std::int64_t>;

    /// Raised when the pop-up is destroyed, with whether a cosmetic was won, and the money.
    static inline ClosedDelegate PopUpClosed;

    static void Describe(engine::TypeBuilder<PopUpPrizeBox>& type);

    static bool IsShowing() { return s_isShowing; }

    void Config(std::vector<int> unlocks);

    bool CanOpenMore() const;
    int GetCosmeticUnlockIndex() const;
    /// Takes the next prize: an amount, or COSMETIC.
    int GetNextUnlockValue();
    /// Null when there is nothing left to win.
    const engine::Asset<CosmeticData>& CosmeticOnOffer() const { return m_cosmeticOnOffer; }
    void SetUnlockID(std::string clientID) { m_clientIDOfUnlock = std::move(clientID); }
    void AddToPrizeMoney(int amount);

    /// A chest has begun to open, which uses a key, and has finished.
    void OpenBox();
    void OpenAnimFinished() { --m_cellsWaitingToOpenFinish; }
    bool IsScreenResolved() const { return m_cellsWaitingToOpenFinish <= 0; }

    void OnMoreKeysPressed();
    void OnClosePrizePopUpPressed();
    bool AllowHardBackButtonPress() const override { return false; }

private:
    void HandleDestroyed() override;
    bool NextChestHoldsCosmetic() const;
    bool CanWatchVideo() const;
    void HandleVideoWatched();
    engine::Routine OfferMoreKeys();
    engine::Routine CloseAfterLastChest();
    engine::Routine WiggleChests();

    static inline bool s_isShowing = false;

    engine::Asset<engine::Prefab> m_cell;
    engine::Asset<engine::Prefab> m_key;
    engine::Handle<engine::Transform> m_cellGrid;
    engine::Handle<engine::Transform> m_keyGrid;
    engine::Handle<engine::SceneObject> m_moreKeys;
    engine::Handle<VNCore::UI::UIAnimator> m_moreKeysAnim;
    engine::Handle<engine::SceneObject> m_closeButton;
    engine::Handle<engine::Image> m_bestUnlock;
    engine::Asset<engine::Texture> m_bestFallback;

    std::vector<int> m_unlocks;
    engine::Asset<CosmeticData> m_cosmeticOnOffer;
    std::vector<engine::Handle<PrizeBoxCell>> m_cells;
    std::vector<engine::Handle<PrizeBoxKeyCell>> m_keys;
    int m_unlockIndex = 0;
    /// Of the key to use next; -1 when none is left.
    int m_keyIndex = NUMBER_OF_KEYS - 1;
    int m_numberOfRewardVideosWatched = 0;
    std::string m_clientIDOfUnlock;
    int m_prizeMoney = 0;
    int m_cellsWaitingToOpenFinish = 0;
    engine::RoutineHandle m_closeDelay;
    bool m_cosmeticGiven = false;
    bool m_paid = false;
};

}  // namespace VNGameplay
