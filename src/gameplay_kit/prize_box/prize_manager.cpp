/*
 * Counts the keys that levels earn and works out what the next prize box holds. All state is in
 * saved integers, so the methods are const and each call reads the current values. TryDoUnlockFlow
 * opens the pop-up with the coming amounts, and RecordVisit then moves the saved counters on.
 * Amounts and the cosmetic's place depend on those counters, so read them for a box before
 * recording its visit.
 */
#include "gameplay_kit/prize_box/prize_manager.h"

#include <cmath>

#include "core/vornel.h"
#include "engine/base/saturate.h"
#include "engine/scene/describe.h"
#include "gameplay_kit/prize_box/pop_up_prize_box.h"
#include "settings/sections.h"

using namespace engine;
using namespace VNGameSettings;
using Sections::Document;

namespace VNGameplay {

PARADE_COMPONENT(PrizeManager);

namespace {

constexpr auto KEYS_KEY = "prize_box_keys";
constexpr auto POSITION_KEY = "prize_box_current_index";
constexpr auto VISITS_KEY = "visits_to_prize_box_screen";
constexpr auto VISITS_WITHOUT_COSMETIC_KEY = "visits_to_prize_box_screen_no_cosmetic";

/// An index past the end steps back by `repeatLast` until it is inside the list.
std::optional<int> WrappedEntry(const std::vector<int>& order, std::int64_t index, int repeatLast) {
    if (order.empty()) return std::nullopt;
    const std::int64_t last = std::ssize(order) - 1;
    // With 5 entries and `repeatLast` 2, indexes 5, 6 and 7 become 3, 4 and 3. With 0 or less, the
    // clamp below holds the index at the last entry; it also catches a `repeatLast` longer than
    // the list, which would give a negative index.
    if (index > last && repeatLast > 0) index = last - repeatLast + 1 + (index - last - 1) % repeatLast;
    return order[static_cast<std::size_t>(std::clamp<std::int64_t>(index, 0, last))];
}

}  // namespace

bool PrizeManager::IsEnabled() const {
    const auto settings = Sections::Find(&Document::gameplaySettings, &Document::GameplaySettings::prizeBoxSettings);
    return settings && settings->enabled;
}

bool PrizeManager::WillLevelGiveKey(int level) const {
    const int levelsPerKey = Sections::PrizeBox()->giveKeyEveryX;
    // Level 0 is ruled out because 0 is a multiple of everything, and the check for a positive
    // interval keeps the remainder from dividing by zero. With an interval of 3, levels 3, 6 and 9
    // give a key.
    return IsEnabled() && level != 0 && levelsPerKey > 0 && level % levelsPerKey == 0;
}

bool PrizeManager::TryGiveKey(int level) const {
    if (!WillLevelGiveKey(level)) return false;
    Vornel::IncrementAndSetInt(KEYS_KEY);
    return true;
}

int PrizeManager::GetKeyCount() const {
    return Vornel::GetInt(KEYS_KEY, 0);
}

int PrizeManager::GetPrizeAmountScaled(int prizeAmount) const {
    // Counts the coming box too, so the first has a factor of 1 and not 0. With 2 visits saved and
    // a scalar of 1.5, a prize of 20 becomes 1.5 * 3 * 20 = 90.
    const auto visit = static_cast<float>(SaturatingAdd(Vornel::GetInt(VISITS_KEY, 0), 1));
    const float scaled = Sections::PrizeBox()->prizeOrderScalar * visit * static_cast<float>(prizeAmount);
    return SaturatingCast<int>(std::nearbyint(scaled));
}

int PrizeManager::GetWrappedPrize(int index) const {
    const auto settings = Sections::PrizeBox();
    return GetPrizeAmountScaled(WrappedEntry(settings->prizeOrder, index, settings->repeatLastXPrizeOrder).value_or(0));
}

std::vector<int> PrizeManager::GetNextUnlocks() const {
    const int position = Vornel::GetInt(POSITION_KEY, 0);
    std::vector<int> amounts;
    amounts.reserve(NUMBER_OF_PRIZES);
    for (int chest = 0; chest < NUMBER_OF_PRIZES; ++chest) {
        amounts.push_back(GetWrappedPrize(SaturatingAdd(position, chest)));
    }
    return amounts;
}

int PrizeManager::GetCosmeticUnlockIndex() const {
    const auto settings = Sections::PrizeBox();
    const int visits = Vornel::GetInt(VISITS_KEY, 0);
    return WrappedEntry(settings->cosmeticUnlockOrder, visits, settings->repeatLastCosmeticUnlockOrder)
        .value_or(NO_POSITION);
}

bool PrizeManager::IsCosmeticOverdue() const {
    // The count covers finished boxes only: with a limit of 4, the fifth box is overdue after four
    // without a cosmetic.
    return Vornel::GetInt(VISITS_WITHOUT_COSMETIC_KEY, 0) >= Sections::PrizeBox()->forceCosmeticAfterX;
}

bool PrizeManager::TryDoUnlockFlow(const Action& callback) const {
    if (PopUpPrizeBox::IsShowing()) return false;
    if (IsEnabled() && GetKeyCount() >= KEYS_NEEDED_FOR_UNLOCK) {
        // The keys stay until RecordVisit. If no pop-up comes back, control falls through to the
        // callback, so the caller's flow still goes on.
        if (auto* box = VNCore::UI::PopUpBase::ShowPopup<PopUpPrizeBox>(PopUpPrizeBox::PREFAB_NAME, callback)) {
            box->Config(GetNextUnlocks());
            return true;
        }
    }
    if (callback) callback();
    return false;
}

void PrizeManager::RecordVisit(int chestsOpened, bool wonCosmetic) const {
    Vornel::IncrementAndSetInt(POSITION_KEY, {}, chestsOpened);
    Vornel::IncrementAndSetInt(VISITS_KEY);
    // Drops surplus keys as well: 5 keys also become 0.
    Vornel::SetInt(KEYS_KEY, 0);
    if (wonCosmetic) {
        Vornel::SetInt(VISITS_WITHOUT_COSMETIC_KEY, 0);
    } else {
        Vornel::IncrementAndSetInt(VISITS_WITHOUT_COSMETIC_KEY);
    }
}

}  // namespace VNGameplay
