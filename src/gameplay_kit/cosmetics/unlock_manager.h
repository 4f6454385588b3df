#pragma once

#include <string>
#include <vector>

#include "engine/base/event.h"

namespace VNGameplay {

/// The saved record of which cosmetics the player has unlocked, skipped and seen, and which one is equipped. Every
/// change goes to disk at once.
class UnlockManager {
public:
    using ClientID = const std::string&;

    using StringDelegate = engine::Event<ClientID>;

    static inline StringDelegate CosmeticEquipped;
    static constexpr engine::Sender SendCosmeticEquippedEvent{CosmeticEquipped};
    static inline StringDelegate CosmeticUnlocked;
    static constexpr engine::Sender SendCosmeticUnlockedEvent{CosmeticUnlocked};
    static inline StringDelegate CosmeticSkipped;
    static constexpr engine::Sender SendCosmeticSkippedEvent{CosmeticSkipped};

    /// Loads the lists. On the first start the default cosmetic is unlocked and equipped.
    void ConfigureSystem(std::string defaultCosmetic, std::string subKey);
    bool IsConfigured() const { return m_configured; }
    /// Does nothing before the lists are loaded, so that empty ones never replace the player's.
    void Save() const;

    void UnlockItemWithClientID(ClientID clientID, bool equip);
    /// Only an unlocked cosmetic can be equipped.
    void Equip(ClientID clientID);
    /// The equipped id stays as it is.
    void RemoveUnlock(ClientID clientID);
    void SkipItemWithClientID(ClientID clientID);
    void ClearSkippedItems();
    /// Takes out the first occurrence, without saving.
    void RemoveFromSeenCosmetics(ClientID clientID);

    bool HasUnlockedItem(ClientID clientID) const;
    bool HasSkippedItem(ClientID clientID) const;
    std::string GetCurrentCosmetic() const;
    const std::vector<std::string>& GetUnlockedItems() const { return m_unlockedItems; }
    int NumberOfCosmeticsUnlocked() const { return static_cast<int>(m_unlockedItems.size()); }
    int NumberOfCosmeticsSkipped() const { return static_cast<int>(m_skippedItems.size()); }
    int GetSeenCosmeticCount() const { return static_cast<int>(m_seenCosmetics.size()); }

private:
    std::string m_defaultCosmetic;
    std::string m_subKey;
    std::vector<std::string> m_unlockedItems;
    std::vector<std::string> m_skippedItems;
    std::vector<std::string> m_seenCosmetics;
    std::string m_currentCosmeticItem;
    bool m_configured = false;
};

}  // namespace VNGameplay
