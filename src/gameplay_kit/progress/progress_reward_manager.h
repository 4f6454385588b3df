#pragma once

#include <functional>
#include <string>

#include "core/utils/mono_singleton.h"
#include "engine/base/event.h"

namespace VNGameplay {

struct CosmeticData;

/// The saved progress, in percent, toward each cosmetic, and the start of the flow that raises it after a level.
class ProgressRewardManager : public VNCore::Utils::MonoSingleton<ProgressRewardManager> {
public:
    enum class Result { AdRewardShown, RewardRejected, RewardInProgress, PopupNotShown };
    using ResultCallback = std::function<void(Result)>;
    using ClientID = const std::string&;

    static constexpr float TARGET_PERCENT = 100;

    using BaiscDelegate = engine::Event<>;
    using StringBoolDelegate = engine::Event<ClientID, bool>;
    using StringDelegate = engine::Event<ClientID>;

    static inline BaiscDelegate ItemFillStartedEvent;
    static constexpr engine::Sender SendItemFillStartedEvent{ItemFillStartedEvent};
    /// With whether the target was reached.
    static inline StringBoolDelegate ItemFillEndedEvent;
    static constexpr engine::Sender SendItemFillEndedEvent{ItemFillEndedEvent};
    static inline StringDelegate ItemAtTargetPercent;
    static constexpr engine::Sender SendItemAtTargetPercent{ItemAtTargetPercent};

    bool IsEnabled() const;
    int GetDefaultReward() const;
    int GetRewardIncreaseForLevel(int levelCompletionIndex) const;

    float GetRewardProgressFromClientID(ClientID clientID) const;
    void SetNewProgressForClientID(ClientID clientID, float progress);
    bool HasProgressedEnoughToUnlock(ClientID clientID) const;
    void UserSkippedReward(ClientID clientID) { SetNewProgressForClientID(clientID, 0); }

    /// The cosmetic that progress goes toward, or null. One whose offer was left unanswered is skipped first.
    engine::Asset<CosmeticData> TakeCosmeticAtStake();

    /// Opens the progress pop-up, which calls `callback` once when it closes; with nothing to show, it gets
    /// PopupNotShown at once. A call while the pop-up is open does nothing and never calls back.
    void TryDoUnlockFlow(int levelForOverride, ResultCallback callback);
};

}  // namespace VNGameplay
