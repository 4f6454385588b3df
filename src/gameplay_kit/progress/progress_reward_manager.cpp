/*
 * Stores how far each cosmetic has come and decides whether the progress pop-up opens.
 * TryDoUnlockFlow makes sure that a cosmetic is at stake, then leaves the rest to the pop-up,
 * whose item reads the increase and writes the new progress back through this class. Reaching the
 * target unlocks nothing by itself: the saved value stays at 100 until the offer is answered or
 * skipped.
 */
#include "gameplay_kit/progress/progress_reward_manager.h"

#include "core/vornel.h"
#include "engine/scene/describe.h"
#include "gameplay_kit/cosmetics/cosmetic_manager.h"
#include "gameplay_kit/progress/pop_up_progress_reward.h"
#include "settings/sections.h"

using namespace VNGameSettings;
using Sections::Document;

namespace VNGameplay {

PARADE_COMPONENT(ProgressRewardManager);

constexpr auto PROGRESS_KEY = "progress_reward_current_progress";

bool ProgressRewardManager::IsEnabled() const {
    const auto settings =
        Sections::Find(&Document::gameplaySettings, &Document::GameplaySettings::progressRewardSettings);
    return settings && settings->isEnabled;
}

int ProgressRewardManager::GetDefaultReward() const {
    return Sections::ProgressReward()->progressTowardsRewardDefault;
}

int ProgressRewardManager::GetRewardIncreaseForLevel(int levelCompletionIndex) const {
    const std::vector<int> overrides = Sections::ProgressReward()->progressTowardsRewardOverride;
    const auto index = static_cast<std::size_t>(levelCompletionIndex);
    // A negative index turns into a huge unsigned one and so gets the default. A negative override
    // also means the default, while 0 is a real value. With overrides 50, -1, 20 and a default of
    // 10, levels 0 to 3 give 50, 10, 20 and 10.
    return index < overrides.size() && overrides[index] >= 0 ? overrides[index] : GetDefaultReward();
}

float ProgressRewardManager::GetRewardProgressFromClientID(ClientID clientID) const {
    return Vornel::GetFloat(PROGRESS_KEY, 0, clientID);
}

void ProgressRewardManager::SetNewProgressForClientID(ClientID clientID, float progress) {
    Vornel::SetFloat(PROGRESS_KEY, progress, clientID);
}

bool ProgressRewardManager::HasProgressedEnoughToUnlock(ClientID clientID) const {
    return GetRewardProgressFromClientID(clientID) >= TARGET_PERCENT;
}

engine::Asset<CosmeticData> ProgressRewardManager::TakeCosmeticAtStake() {
    CosmeticManager& cosmetics = CosmeticManager::Instance();
    engine::Asset<CosmeticData> next = cosmetics.GetNextUnlockToWin(false);
    // A cosmetic still to be won but already at the target was offered before without an answer,
    // as after a back press. Its progress goes back to 0 and the next one takes its place.
    if (next && HasProgressedEnoughToUnlock(next->clientID)) {
        UserSkippedReward(next->clientID);
        cosmetics.SkipItemWithClientID(next->clientID);
        next = cosmetics.GetNextUnlockToWin(false);
    }
    return next;
}

void ProgressRewardManager::TryDoUnlockFlow(int levelForOverride, ResultCallback callback) {
    if (!CosmeticManager::Instance().HasUnlockedAllItemsInCosmeticOrder()) {
        if (PopUpProgressReward::IsShowing()) return;
        if (IsEnabled() && TakeCosmeticAtStake()) {
            if (auto* popUp = PopUpProgressReward::ShowPopup<PopUpProgressReward>(PopUpProgressReward::PREFAB_NAME)) {
                // The callback is moved only once there is a pop-up; on the other paths it is
                // still whole for the call below.
                popUp->Config(levelForOverride, std::move(callback));
                return;
            }
        }
    }
    if (callback) callback(Result::PopupNotShown);
}

}  // namespace VNGameplay
