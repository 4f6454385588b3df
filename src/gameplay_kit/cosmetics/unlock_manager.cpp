/*
 * Holds the player's cosmetic lists in memory and mirrors them to storage under a sub-key, which
 * keeps several sets apart. ConfigureSystem must run first, because it replaces the lists and Save
 * does nothing until then. Changes that matter to others are announced through static events,
 * shared by all instances.
 */
#include "gameplay_kit/cosmetics/unlock_manager.h"

#include <algorithm>

#include "core/vornel.h"
#include "gameplay_kit/helpers/list_extensions.h"

namespace VNGameplay {

namespace {

constexpr auto UNLOCKED_KEY = "unlocked_items";
constexpr auto SKIPPED_KEY = "skipped_items";
constexpr auto SEEN_KEY = "seen_cosmetics";
constexpr auto EQUIPPED_KEY = "current_cosmetic";

bool RemoveFirst(std::vector<std::string>& list, const std::string& clientID) {
    const auto found = std::ranges::find(list, clientID);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

}  // namespace

void UnlockManager::ConfigureSystem(std::string defaultCosmetic, std::string subKey) {
    m_defaultCosmetic = std::move(defaultCosmetic);
    m_subKey = std::move(subKey);
    m_seenCosmetics = Vornel::GetList<std::string>(SEEN_KEY, m_subKey);
    m_unlockedItems = Vornel::GetList<std::string>(UNLOCKED_KEY, m_subKey);
    // Set before the first-start branch, whose Save would otherwise return without writing.
    m_configured = true;

    if (m_unlockedItems.empty()) {
        m_unlockedItems = {m_defaultCosmetic};
        m_currentCosmeticItem = m_defaultCosmetic;
        m_seenCosmetics.push_back(m_defaultCosmetic);
        Save();
    }
    m_currentCosmeticItem = GetCurrentCosmetic();
    m_skippedItems = Vornel::GetList<std::string>(SKIPPED_KEY, m_subKey);
}

void UnlockManager::Save() const {
    if (!m_configured) return;
    Vornel::SetList(UNLOCKED_KEY, m_unlockedItems, m_subKey);
    Vornel::SetString(EQUIPPED_KEY, m_currentCosmeticItem, m_subKey);
    Vornel::SetList(SKIPPED_KEY, m_skippedItems, m_subKey);
    Vornel::SetList(SEEN_KEY, m_seenCosmetics, m_subKey);
    Vornel::Save();
}

void UnlockManager::UnlockItemWithClientID(ClientID clientID, bool equip) {
    if (clientID.empty() || HasUnlockedItem(clientID)) return;
    m_unlockedItems.push_back(clientID);
    // Equip refuses an id that is not unlocked, so the id has to be in the list by now. Listeners
    // hear of the equipping before the unlocking.
    if (equip) Equip(clientID);
    m_seenCosmetics.push_back(clientID);
    SendCosmeticUnlockedEvent(clientID);
    // Needed even after Equip has saved, because the seen list has grown since.
    Save();
}

void UnlockManager::Equip(ClientID clientID) {
    if (!HasUnlockedItem(clientID)) return;
    m_currentCosmeticItem = clientID;
    // Saved before the event goes out: GetCurrentCosmetic reads storage, so a listener that asks
    // gets the new id.
    Save();
    SendCosmeticEquippedEvent(clientID);
}

void UnlockManager::RemoveUnlock(ClientID clientID) {
    // The id stays in the seen list, so the seen count does not fall.
    if (RemoveFirst(m_unlockedItems, clientID)) Save();
}

void UnlockManager::SkipItemWithClientID(ClientID clientID) {
    // An unlocked cosmetic cannot be skipped, so neither list changes and no event is sent for it.
    if (!clientID.empty() && !HasUnlockedItem(clientID)) {
        m_skippedItems.push_back(clientID);
        m_seenCosmetics.push_back(clientID);
        SendCosmeticSkippedEvent(clientID);
    }
    Save();
}

void UnlockManager::ClearSkippedItems() {
    m_skippedItems.clear();
    Save();
}

void UnlockManager::RemoveFromSeenCosmetics(ClientID clientID) {
    RemoveFirst(m_seenCosmetics, clientID);
}

bool UnlockManager::HasUnlockedItem(ClientID clientID) const {
    return !clientID.empty() && ListExtensions::Contains(m_unlockedItems, clientID);
}

bool UnlockManager::HasSkippedItem(ClientID clientID) const {
    return !clientID.empty() && ListExtensions::Contains(m_skippedItems, clientID);
}

// Reads storage and not m_currentCosmeticItem, falling back to the default when nothing is stored.
std::string UnlockManager::GetCurrentCosmetic() const {
    return Vornel::GetText(EQUIPPED_KEY, m_defaultCosmetic, m_subKey);
}

}  // namespace VNGameplay
