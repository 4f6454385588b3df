#pragma once

#include <string>

#include "core/ui/pop_up_base.h"
#include "gameplay_kit/progress/progress_reward_manager.h"

namespace engine {
class Image;
}

namespace VNGameplay {

class ProgressRewardItem;

/// Shows the progress toward the next cosmetic rising. Short of the target it closes by itself; at the target it offers
/// the cosmetic for a video, or gives it, as the remote settings say.
class PopUpProgressReward : public VNCore::UI::PopUpBase {
public:
    using Result = ProgressRewardManager::Result;

    static constexpr const char* PREFAB_NAME = "Prefabs/Popups/PopUpProgressReward";
    static constexpr float CONTINUE_DELAY = 2;

    static void Describe(engine::TypeBuilder<PopUpProgressReward>& type);
    /// From Config until the pop-up is destroyed.
    static bool IsShowing() { return s_isShowing; }

    /// `callback` runs exactly once, however the pop-up ends.
    void Config(int levelForOverride, ProgressRewardManager::ResultCallback callback);
    void SetUnlockID(std::string clientID) { m_unlockClientID = std::move(clientID); }

    virtual void ProgressFlowComplete(bool hasUnlocked);
    virtual void OnRewardVideoClicked();
    virtual void OnNoThanksPressed();
    void OnRewardVideoComplete() { AwardCosmetic(true); }

protected:
    void HandleDestroyed() override;

private:
    engine::Routine UnlockedFlow();
    engine::Routine StillLockedFlow();
    void AwardCosmetic(bool rewardAd);
    void CloseAndTryCallback(Result result);
    void Report(Result result);

    static inline bool s_isShowing = false;

    engine::Handle<ProgressRewardItem> m_progressRewardItem;
    engine::Handle<engine::SceneObject> m_rewardedVideoButton;
    engine::Handle<engine::SceneObject> m_noThanksButton;
    /// Optional.
    engine::Handle<engine::Image> m_iconImage;

    std::string m_unlockClientID;
    ProgressRewardManager::ResultCallback m_levelCompleteCallback;
    /// What the callback hears if the pop-up ends without a decision, as by the back press.
    Result m_undecidedResult = Result::RewardInProgress;
};

}  // namespace VNGameplay
