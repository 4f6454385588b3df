#pragma once

#include <string>
#include <vector>

#include "core/utils/mono_singleton.h"
#include "gameplay_kit/cosmetics/cosmetic_data.h"
#include "gameplay_kit/cosmetics/unlock_manager.h"

namespace VNGameplay {

/// The catalogue of cosmetics, in the unlock order of the remote settings, and what the player has of it. The player's
/// lists are loaded at its first frame, so it must start before whatever asks about them.
class CosmeticManager : public VNCore::Utils::MonoSingleton<CosmeticManager> {
public:
    using ClientID = const std::string&;
    using Cosmetic = engine::Asset<CosmeticData>;
    using Cosmetics = std::vector<Cosmetic>;

    static void Describe(engine::TypeBuilder<CosmeticManager>& type);

    /// Rebuilds the catalogue. An entry that the unlock order does not name is left out, even the default one.
    void GameSettingsReceived();
    /// Grants or takes back the VIP cosmetics, as the player holds the subscription or not. Nothing is taken
    /// back while the inventory is unknown.
    void CheckSubscription();
    void HandleProductsFetched() { CheckSubscription(); }

    /// Both log an id that is not in the catalogue, and change nothing.
    void UnlockItemWithClientID(ClientID clientID, bool equip);
    void SkipItemWithClientID(ClientID clientID);
    void EquipCosmetic(ClientID clientID) { m_unlocks.Equip(clientID); }
    void RemoveUnlock(ClientID clientID) { m_unlocks.RemoveUnlock(clientID); }
    /// Once the player has seen the whole catalogue, the skipped cosmetics can be won again.
    void CheckSeenCosmetics();

    bool IsClientIDValid(ClientID clientID) const;
    bool HasUnlockedCosmetic(ClientID clientID) const { return m_unlocks.HasUnlockedItem(clientID); }
    bool HasSkippedCosmetic(ClientID clientID) const { return m_unlocks.HasSkippedItem(clientID); }
    int NumberOfUnlocks() const { return m_unlocks.NumberOfCosmeticsUnlocked(); }
    /// Those to be won: one less than the catalogue's size, but at least 1.
    int NumberOfCosmetics() const;

    /// The default cosmetic for an id that is not in the catalogue.
    Cosmetic GetCosmeticFromClientID(ClientID clientID) const;
    std::string GetClientIDOfCurrentCosmetic() const { return m_unlocks.GetCurrentCosmetic(); }
    Cosmetic GetEquippedCosmetic() const { return GetCosmeticFromClientID(GetClientIDOfCurrentCosmetic()); }
    engine::Asset<engine::Prefab> GetEquipped() const;

    const Cosmetics& GetAllCosmetics() const { return m_catalogue; }
    Cosmetics GetAllCosmeticsInGame(bool onlyIncludeUnlocked) const;
    /// The same, with skipped cosmetics counting as unlocked.
    Cosmetics GetAllSkippableCosmeticsInGame(bool onlyIncludeUnlocked) const;
    /// Places in those two lists. -1 is not listed, and an index outside the list gives the default cosmetic's id.
    int GetIndexBasedOnCurrentEquipped(bool onlyIncludeUnlocked) const;
    int GetIndexBasedOnSkippableEquipped(bool onlyIncludeUnlocked) const;
    std::string ClientIDFromUnlockedIndex(int index, bool onlyIncludeUnlocked) const;
    std::string ClientIDFromUnlockedSkipIndex(int index, bool onlyIncludeUnlocked) const;

    /// The equipped cosmetic's neighbours among the unlocked ones, wrapping round.
    std::string GetNextCosmeticID() const;
    std::string GetPreviousCosmeticID() const;
    Cosmetic GetNextCosmetic() const { return GetCosmeticFromClientID(GetNextCosmeticID()); }
    Cosmetic GetNextSkippableCosmetic() const { return GetNextCosmetic(); }
    /// Its next neighbour among the unlocked and the skipped ones.
    std::string GetNextSkippableCosmeticID() const;
    void CycleForwardsThroughCosmetics() { EquipCosmetic(GetNextCosmeticID()); }
    void CycleBackwardThroughCosmetics() { EquipCosmetic(GetPreviousCosmeticID()); }

    /// The first of the unlock order that is neither unlocked nor skipped; else the last, unless that is unlocked; else
    /// null. The flag keeps the prize box from giving away what the player is making progress toward.
    Cosmetic GetNextUnlock(bool ignoreAnyItemWithProgress) const;
    /// The same, but null for an id that this build lacks: that stands for the default cosmetic, which is no prize.
    Cosmetic GetNextUnlockToWin(bool ignoreAnyItemWithProgress) const;
    bool HasUnlockedAllItemsInCosmeticOrder() const;

private:
    void Init() override;
    void OnStart() override;
    std::string DefaultID() const;
    std::string IDAt(const Cosmetics& list, int index) const;
    int EquippedIndexIn(const Cosmetics& list) const;
    std::string IDAfterEquipped(const Cosmetics& list) const;

    std::string m_subKey;
    Cosmetics m_cosmetics;
    Cosmetic m_defaultCosmetic;
    Cosmetics m_VIPCosmetics;

    Cosmetics m_catalogue;
    UnlockManager m_unlocks;
    bool m_subscriptionCheckWaits = false;
};

}  // namespace VNGameplay
