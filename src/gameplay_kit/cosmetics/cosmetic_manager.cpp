/*
 * Keeps the list of cosmetics on offer and answers questions about it by combining that list with
 * the player's record in m_unlocks. Init takes the designer's list as it is and subscribes to
 * settings and market events; OnStart then rebuilds the list, loads the record and runs any
 * subscription check that came too early. Later events rebuild the list or repeat the check.
 * Queries work on filtered copies of the list, so an index is only meaningful for the same filter
 * and an unchanged state.
 */
#include "gameplay_kit/cosmetics/cosmetic_manager.h"

#include "core/vornel.h"
#include "economy/market_access.h"
#include "economy/market_events.h"
#include "engine/scene/describe.h"
#include "gameplay_kit/prize_box/prize_manager.h"
#include "gameplay_kit/progress/progress_reward_manager.h"
#include "platform/log.h"
#include "settings/game_settings_events.h"
#include "settings/sections.h"

using namespace engine;
using namespace VNGameSettings;
using VNMarket::Events::MarketEvents;

namespace VNGameplay {

PARADE_COMPONENT(CosmeticManager);

namespace {

using Cosmetic = CosmeticManager::Cosmetic;
using Cosmetics = CosmeticManager::Cosmetics;

constexpr auto UNLOCK_INDEX_KEY = "cosmetic_unlock_index";

// Empty both when the settings section is absent and when it names nothing; callers treat the two
// alike.
std::vector<std::string> UnlockOrder() {
    using Sections::Document;
    const auto settings = Sections::Find(&Document::gameplaySettings, &Document::GameplaySettings::cosmeticSettings);
    return settings ? settings->cosmeticUnlockOrder : std::vector<std::string>{};
}

int IndexOf(const Cosmetics& list, const std::string& clientID) {
    const auto found = std::ranges::find(list, clientID, &CosmeticData::clientID);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

// Compares ids and not assets, so two assets with the same id count as one cosmetic.
void AppendOnce(Cosmetics& list, const Cosmetics& additions) {
    for (const Cosmetic& cosmetic : additions) {
        if (IndexOf(list, cosmetic->clientID) < 0) list.push_back(cosmetic);
    }
}

}  // namespace

void CosmeticManager::Describe(TypeBuilder<CosmeticManager>& type) {
    type.Base<Component>()
        .Field("subKey", &CosmeticManager::m_subKey)
        .Field("cosmetics", &CosmeticManager::m_cosmetics)
        .Field("defaultCosmetic", &CosmeticManager::m_defaultCosmetic)
        .Field("VIPCosmetics", &CosmeticManager::m_VIPCosmetics);
}

void CosmeticManager::Init() {
    // Gives queries a usable catalogue before the first rebuild in OnStart.
    m_catalogue = m_cosmetics;
    GameSettings::GameSettingsEvents::GameSettingsUpdated.Subscribe(this, &CosmeticManager::GameSettingsReceived);
    MarketEvents::ProductsFetched.Subscribe(this, &CosmeticManager::HandleProductsFetched);
    MarketEvents::ProductPurchased.Subscribe(this, &CosmeticManager::CheckSubscription);
    // With nothing cached, these two answers may come after the products.
    MarketEvents::InventoryItemsFetched.Subscribe(this, &CosmeticManager::CheckSubscription);
    MarketEvents::InventoryFetched.Subscribe(this, &CosmeticManager::CheckSubscription);
}

void CosmeticManager::OnStart() {
    GameSettingsReceived();
    m_unlocks.ConfigureSystem(DefaultID(), m_subKey);
    if (m_subscriptionCheckWaits) CheckSubscription();
}

// The outer loop runs over the order, so the remote sequence wins over the designer's. With the
// order b, x, a and the cosmetics a, b, c, the catalogue becomes b, a: x is unknown here and c is
// not named. An empty order keeps the designer's list whole.
void CosmeticManager::GameSettingsReceived() {
    const std::vector<std::string> order = UnlockOrder();
    m_catalogue = order.empty() ? m_cosmetics : Cosmetics{};
    for (const std::string& clientID : order) {
        for (const Cosmetic& cosmetic : m_cosmetics) {
            if (cosmetic->clientID == clientID) m_catalogue.push_back(cosmetic);
        }
    }
    // The rebuild starts from m_cosmetics, so a subscriber's VIP entries have to be added again
    // each time.
    if (Vornel::GetSubscribed()) AppendOnce(m_catalogue, m_VIPCosmetics);
}

void CosmeticManager::CheckSubscription() {
    // Loading replaces the lists in m_unlocks, so a grant made before it would be lost. The flag
    // makes OnStart repeat the check once they are loaded.
    m_subscriptionCheckWaits = !m_unlocks.IsConfigured();
    if (m_subscriptionCheckWaits) return;

    const bool subscribed = Vornel::GetSubscribed();
    // Without this, a missing answer from the market would look like a lapsed subscription and
    // cost the player the VIP cosmetics.
    if (!subscribed && !VNCore::Arbor::Market()->IsOwnershipKnown()) return;

    if (subscribed) AppendOnce(m_catalogue, m_VIPCosmetics);
    for (const Cosmetic& cosmetic : m_VIPCosmetics) {
        if (subscribed) {
            // Goes straight to m_unlocks, which ignores an id that is already unlocked. Repeated
            // checks therefore do not equip a VIP cosmetic over the player's own choice.
            m_unlocks.UnlockItemWithClientID(cosmetic->clientID, true);
        } else if (HasUnlockedCosmetic(cosmetic->clientID)) {
            m_unlocks.RemoveUnlock(cosmetic->clientID);
            std::erase(m_catalogue, cosmetic);
            // RemoveUnlock leaves the equipped id alone, so the default is equipped here to keep a
            // withdrawn cosmetic from staying on.
            m_unlocks.Equip(DefaultID());
        }
    }
}

void CosmeticManager::UnlockItemWithClientID(ClientID clientID, bool equip) {
    if (!IsClientIDValid(clientID)) {
        platform::Log::Error("{}  is not a valid unlock id", clientID);
        return;
    }
    m_unlocks.UnlockItemWithClientID(clientID, equip);
    CheckSeenCosmetics();
}

void CosmeticManager::SkipItemWithClientID(ClientID clientID) {
    if (!IsClientIDValid(clientID)) {
        platform::Log::Error("{}  is not a valid client id to skip", clientID);
        return;
    }
    m_unlocks.SkipItemWithClientID(clientID);
    CheckSeenCosmetics();
}

// Resets the skips when the seen count equals the catalogue's size. With four entries, of which
// three are unlocked and one is skipped, the count of 4 matches; the skipped one leaves the seen
// list, which drops to 3, and can be offered again.
void CosmeticManager::CheckSeenCosmetics() {
    if (m_catalogue.empty() || m_unlocks.GetSeenCosmeticCount() != std::ssize(m_catalogue)) return;
    for (const Cosmetic& cosmetic : m_catalogue) {
        if (HasSkippedCosmetic(cosmetic->clientID)) m_unlocks.RemoveFromSeenCosmetics(cosmetic->clientID);
    }
    // Must come last: the loop above still needs the skipped list, and this call also saves the
    // removals from the seen list, which do not save themselves.
    m_unlocks.ClearSkippedItems();
}

bool CosmeticManager::IsClientIDValid(ClientID clientID) const {
    return !clientID.empty() && IndexOf(m_catalogue, clientID) >= 0;
}

int CosmeticManager::NumberOfCosmetics() const {
    // The cast comes before the subtraction, so an empty catalogue gives -1, raised to 1, and not
    // a huge unsigned number.
    return std::max(static_cast<int>(m_catalogue.size()) - 1, 1);
}

Cosmetic CosmeticManager::GetCosmeticFromClientID(ClientID clientID) const {
    const auto found = std::ranges::find(m_catalogue, clientID, &CosmeticData::clientID);
    return found == m_catalogue.end() ? m_defaultCosmetic : *found;
}

Asset<Prefab> CosmeticManager::GetEquipped() const {
    const Cosmetic equipped = GetEquippedCosmetic();
    return equipped ? equipped->gameObject : nullptr;
}

Cosmetics CosmeticManager::GetAllCosmeticsInGame(bool onlyIncludeUnlocked) const {
    Cosmetics list = m_catalogue;
    if (!onlyIncludeUnlocked) return list;
    std::erase_if(list, [this](const Cosmetic& cosmetic) { return !HasUnlockedCosmetic(cosmetic->clientID); });
    // Puts back VIP cosmetics that the filter has just dropped, so a subscriber sees them even
    // before they are recorded as unlocked.
    if (Vornel::GetSubscribed()) AppendOnce(list, m_VIPCosmetics);
    return list;
}

Cosmetics CosmeticManager::GetAllSkippableCosmeticsInGame(bool onlyIncludeUnlocked) const {
    Cosmetics list = m_catalogue;
    std::erase_if(list, [&](const Cosmetic& cosmetic) {
        return onlyIncludeUnlocked && !HasUnlockedCosmetic(cosmetic->clientID) &&
               !HasSkippedCosmetic(cosmetic->clientID);
    });
    return list;
}

int CosmeticManager::GetIndexBasedOnCurrentEquipped(bool onlyIncludeUnlocked) const {
    return EquippedIndexIn(GetAllCosmeticsInGame(onlyIncludeUnlocked));
}

int CosmeticManager::GetIndexBasedOnSkippableEquipped(bool onlyIncludeUnlocked) const {
    return EquippedIndexIn(GetAllSkippableCosmeticsInGame(onlyIncludeUnlocked));
}

std::string CosmeticManager::ClientIDFromUnlockedIndex(int index, bool onlyIncludeUnlocked) const {
    return IDAt(GetAllCosmeticsInGame(onlyIncludeUnlocked), index);
}

std::string CosmeticManager::ClientIDFromUnlockedSkipIndex(int index, bool onlyIncludeUnlocked) const {
    return IDAt(GetAllSkippableCosmeticsInGame(onlyIncludeUnlocked), index);
}

std::string CosmeticManager::GetNextCosmeticID() const {
    return IDAfterEquipped(GetAllCosmeticsInGame(true));
}

std::string CosmeticManager::GetNextSkippableCosmeticID() const {
    return IDAfterEquipped(GetAllSkippableCosmeticsInGame(true));
}

std::string CosmeticManager::GetPreviousCosmeticID() const {
    const Cosmetics unlocked = GetAllCosmeticsInGame(true);
    const int equipped = EquippedIndexIn(unlocked);
    // Both 0 and -1 wrap to the end. In a list of three, index 2 gives 1, while 0 or -1 gives 2.
    // An empty list gives -1, which IDAt turns into the default id.
    return IDAt(unlocked, (equipped > 0 ? equipped : static_cast<int>(unlocked.size())) - 1);
}

Cosmetic CosmeticManager::GetNextUnlock(bool ignoreAnyItemWithProgress) const {
    const ProgressRewardManager& rewards = ProgressRewardManager::Instance();
    // Progress only matters while the prize box and the progress rewards are both switched on.
    const bool progressCounts =
        ignoreAnyItemWithProgress && PrizeManager::Instance().IsEnabled() && rewards.IsEnabled();

    const std::vector<std::string> order = UnlockOrder();
    // The saved index lets the search start partway through the order; a negative one counts as 0,
    // and one past the end finds nothing.
    const auto first = static_cast<std::size_t>(std::max(Vornel::GetInt(UNLOCK_INDEX_KEY, 0), 0));
    for (std::size_t index = first; index < order.size(); ++index) {
        const std::string& clientID = order[index];
        if (HasUnlockedCosmetic(clientID)) continue;
        if (progressCounts && rewards.GetRewardProgressFromClientID(clientID) > 0) continue;
        // A skipped entry is passed over unless it is the last. With a unlocked and both b and c
        // skipped, c is returned; were c unlocked or held back for its progress, the result would
        // be null.
        if (!HasSkippedCosmetic(clientID) || index + 1 == order.size()) return GetCosmeticFromClientID(clientID);
    }
    return nullptr;
}

Cosmetic CosmeticManager::GetNextUnlockToWin(bool ignoreAnyItemWithProgress) const {
    Cosmetic next = GetNextUnlock(ignoreAnyItemWithProgress);
    return next && !HasUnlockedCosmetic(next->clientID) ? next : nullptr;
}

// True for an empty order, as there is nothing left to unlock.
bool CosmeticManager::HasUnlockedAllItemsInCosmeticOrder() const {
    return std::ranges::all_of(UnlockOrder(), [this](ClientID clientID) { return HasUnlockedCosmetic(clientID); });
}

std::string CosmeticManager::DefaultID() const {
    return m_defaultCosmetic ? m_defaultCosmetic->clientID : "";
}

std::string CosmeticManager::IDAt(const Cosmetics& list, int index) const {
    return index >= 0 && index < std::ssize(list) ? list[static_cast<std::size_t>(index)]->clientID : DefaultID();
}

// An equipped id outside the catalogue resolves to the default cosmetic first, so the index found
// is then the default's. -1 means that the list lacks it or that there is no default.
int CosmeticManager::EquippedIndexIn(const Cosmetics& list) const {
    const Cosmetic equipped = GetEquippedCosmetic();
    return equipped ? IndexOf(list, equipped->clientID) : -1;
}

// An unlisted cosmetic has index -1, so the next is the first entry. In a list of three, index 2
// leads to 3, which wraps to 0.
std::string CosmeticManager::IDAfterEquipped(const Cosmetics& list) const {
    const int next = EquippedIndexIn(list) + 1;
    return IDAt(list, next < std::ssize(list) ? next : 0);
}

}  // namespace VNGameplay
