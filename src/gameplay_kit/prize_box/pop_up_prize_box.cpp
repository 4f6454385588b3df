/*
 * Runs one visit to the prize box: it deals prizes in order of opening, spends keys, offers videos
 * for more, and pays out on closing. A chest calls GetNextUnlockValue, then adds its money or
 * cosmetic ID here, then calls OpenBox; when the last key goes, OpenBox starts either the offer or
 * the timed close. Both wait until m_cellsWaitingToOpenFinish says that the chests have finished
 * opening. Winnings are only gathered until OnClosePrizePopUpPressed hands them over.
 */
#include "gameplay_kit/prize_box/pop_up_prize_box.h"

#include "analytics/analytics_access.h"
#include "analytics/events/event_names.h"
#include "analytics/events/param_names.h"
#include "core/ui/ui_animator.h"
#include "core/utils/time_utils.h"
#include "core/vornel.h"
#include "engine/base/saturate.h"
#include "engine/render/texture.h"
#include "engine/scene/describe.h"
#include "engine/scene/prefab.h"
#include "engine/ui/image.h"
#include "gameplay_kit/cosmetics/cosmetic_manager.h"
#include "gameplay_kit/helpers/list_extensions.h"
#include "gameplay_kit/prize_box/prize_manager.h"
#include "gameplay_kit/wallet/simple_bank.h"
#include "settings/sections.h"

using namespace engine;
using namespace VNAnalytics::Analytics;
using namespace VNGameSettings;

namespace VNGameplay {

PARADE_COMPONENT(PopUpPrizeBox);

void PopUpPrizeBox::Describe(TypeBuilder<PopUpPrizeBox>& type) {
    type.Base<PopUpBase>()
        .Field("cell", &PopUpPrizeBox::m_cell)
        .Field("key", &PopUpPrizeBox::m_key)
        .Field("cellGrid", &PopUpPrizeBox::m_cellGrid)
        .Field("keyGrid", &PopUpPrizeBox::m_keyGrid)
        .Field("moreKeys", &PopUpPrizeBox::m_moreKeys)
        .Field("moreKeysAnim", &PopUpPrizeBox::m_moreKeysAnim)
        .Field("closeButton", &PopUpPrizeBox::m_closeButton)
        .Field("bestUnlock", &PopUpPrizeBox::m_bestUnlock)
        .Field("bestFallback", &PopUpPrizeBox::m_bestFallback)
        .Action("OnMoreKeysPressed", &PopUpPrizeBox::OnMoreKeysPressed)
        .Action("OnClosePrizePopUpPressed", &PopUpPrizeBox::OnClosePrizePopUpPressed);
}

void PopUpPrizeBox::Config(std::vector<int> unlocks) {
    m_moreKeys->SetActive(false);
    m_closeButton->SetActive(false);
    m_unlocks = std::move(unlocks);
    // Leaves exactly one value per possible opening: five amounts are followed by four zeros, and
    // surplus ones are dropped, so GetNextUnlockValue stays in range.
    m_unlocks.resize(MAX_CELLS_CAN_UNLOCK);
    m_cosmeticOnOffer = CosmeticManager::Instance().GetNextUnlockToWin(true);
    m_bestUnlock->SetSprite(m_cosmeticOnOffer ? m_cosmeticOnOffer->displayImage : m_bestFallback);

    while (m_cells.size() < NUMBER_OF_CELLS) {
        m_cells.emplace_back(m_cell->Instantiate<PrizeBoxCell>(m_cellGrid.Get()))->Config(*this);
    }
    while (m_keys.size() < NUMBER_OF_KEYS) m_keys.emplace_back(m_key->Instantiate<PrizeBoxKeyCell>(m_keyGrid.Get()));

    s_isShowing = true;
    StartRoutine(WiggleChests());
}

bool PopUpPrizeBox::CanOpenMore() const {
    return !m_paid && m_keyIndex >= 0 && m_unlockIndex < MAX_CELLS_CAN_UNLOCK;
}

int PopUpPrizeBox::GetCosmeticUnlockIndex() const {
    return PrizeManager::Instance().GetCosmeticUnlockIndex();
}

bool PopUpPrizeBox::NextChestHoldsCosmetic() const {
    if (m_cosmeticGiven || !m_cosmeticOnOffer) return false;
    if (CosmeticManager::Instance().HasUnlockedAllItemsInCosmeticOrder()) return false;
    return m_unlockIndex == GetCosmeticUnlockIndex() || PrizeManager::Instance().IsCosmeticOverdue();
}

int PopUpPrizeBox::GetNextUnlockValue() {
    // A negative amount in the settings must not pass for the cosmetic.
    int value = std::max(m_unlocks.at(static_cast<std::size_t>(m_unlockIndex)), 0);
    if (NextChestHoldsCosmetic()) {
        // The cosmetic replaces this chest's amount, which is skipped and not moved to the next
        // chest. The flag limits it to one per visit.
        m_cosmeticGiven = true;
        value = COSMETIC;
    }
    ++m_unlockIndex;
    return value;
}

void PopUpPrizeBox::AddToPrizeMoney(int amount) {
    m_prizeMoney = SaturatingAdd(m_prizeMoney, amount);
}

void PopUpPrizeBox::OpenBox() {
    m_keys.at(static_cast<std::size_t>(m_keyIndex))->UseKey();
    // A chest whose opening animation cannot play reports its finish before this line, so the
    // count then goes from 0 to -1 and back to 0 here.
    ++m_cellsWaitingToOpenFinish;
    if (--m_keyIndex >= 0) return;

    m_closeButton->SetActive(false);
    // CanWatchVideo needs the key index already at -1, so it is asked after the decrement. Three
    // keys and two videos of three more open nine chests; after those the box closes by itself.
    m_closeDelay = StartRoutine(CanWatchVideo() ? OfferMoreKeys() : CloseAfterLastChest());
}

bool PopUpPrizeBox::CanWatchVideo() const {
    return !m_paid && m_keyIndex < 0 && m_numberOfRewardVideosWatched < MAX_REWARD_VIDEOS;
}

void PopUpPrizeBox::OnMoreKeysPressed() {
    if (!CanWatchVideo()) return;
    // Whatever becomes of the video, the player has a way out.
    m_closeButton->SetActive(true);
    Vornel::ShowRewardAd(Sections::PrizeBox()->adLocation, Bind(&PopUpPrizeBox::HandleVideoWatched));
}

void PopUpPrizeBox::HandleVideoWatched() {
    // Asked again because the box may have been closed and paid while the video ran, or the keys
    // already handed out.
    if (!CanWatchVideo()) return;
    ++m_numberOfRewardVideosWatched;
    // Otherwise the waiting offer could still bring up the close button while the player has keys.
    m_closeDelay.Stop();
    m_moreKeys->SetActive(false);
    m_closeButton->SetActive(false);
    m_keyIndex = NUMBER_OF_KEYS - 1;
    for (const auto& key : m_keys) key->ShowKey();
}

void PopUpPrizeBox::OnClosePrizePopUpPressed() {
    // The button and the timed close both lead here, and only the first call pays. The flag also
    // stops further openings and videos.
    if (std::exchange(m_paid, true)) return;

    // The keys are spent first: unlocking a cosmetic saves, and that save must not hold both them and their prizes.
    const bool wonCosmetic = !m_clientIDOfUnlock.empty();
    PrizeManager::Instance().RecordVisit(m_unlockIndex, wonCosmetic);
    SimpleBank::Instance().AddMoney(m_prizeMoney, "prize_box");
    if (wonCosmetic) CosmeticManager::Instance().UnlockItemWithClientID(m_clientIDOfUnlock, true);

    // The first set of keys counts as an attempt, so two videos give 3.
    VNCore::Arbor::Analytics()->SendEvent(Events::PRIZE_SCREEN, {{Params::ATTEMPTS, m_numberOfRewardVideosWatched + 1},
                                                                 {Params::CURRENCY_EARNED, m_prizeMoney},
                                                                 {Params::COSMETIC_ID, m_clientIDOfUnlock}});
    Close();
}

Routine PopUpPrizeBox::OfferMoreKeys() {
    while (!IsScreenResolved()) co_await NextFrame();
    m_moreKeys->SetActive(true);
    Vornel::IncreaseRewardAdOfferedCount();
    m_moreKeysAnim->PlayAnimation(ANIM_DOUBLEBUTTON_INTRO);

    const auto wholeSeconds = Sections::PrizeBox()->timeBeforeNoThanksAppears / VNCore::Utils::TimeUtils::SECOND;
    co_await Seconds(static_cast<float>(wholeSeconds));
    m_closeButton->SetActive(true);
}

Routine PopUpPrizeBox::CloseAfterLastChest() {
    while (!IsScreenResolved()) co_await NextFrame();
    co_await Seconds(CLOSE_DELAY);
    OnClosePrizePopUpPressed();
}

Routine PopUpPrizeBox::WiggleChests() {
    while (true) {
        co_await Seconds(TIME_BETWEEN_WIGGLES);
        // The pick is among all cells; an opened one ignores the call, so some rounds show no
        // wiggle.
        ListExtensions::GetRandom(m_cells).value()->Wiggle();
    }
}

void PopUpPrizeBox::HandleDestroyed() {
    // The event is sent before the flag falls, so a listener called from Send still sees
    // IsShowing() as true.
    PopUpClosed.Send(!m_clientIDOfUnlock.empty(), m_prizeMoney);
    s_isShowing = false;
    PopUpBase::HandleDestroyed();
}

}  // namespace VNGameplay
