#pragma once

#include "core/ui/pop_up_base.h"

namespace VNGameSettings::GameSettings {
struct RewardAdBlockerSettings;
}

namespace VNAds::UI {

/// Covers the screen while a rewarded video is awaited. It retries at an interval, one attempt at a time, gives up when
/// its time is over, and ends the request if even the last attempt stays silent.
class RewardAdBlocker final : public VNCore::UI::PopUpBase {
public:
    struct IDelegate {
        virtual ~IDelegate() = default;
        virtual void RetryRewardVideo() = 0;
        virtual void KillRewardAdBlocker() = 0;
        virtual engine::Lifeline GetLifeline() const = 0;
    };

    static void Describe(engine::TypeBuilder<RewardAdBlocker>& type);

    void Init(IDelegate& del, const VNGameSettings::GameSettings::RewardAdBlockerSettings& settings);

    void RetryShow();
    void AdLoaded() { AttemptEnded(); }
    void AdShowFailed() { AttemptEnded(); }
    /// It has given up, and its last attempt has reported back.
    bool IsFinished() const { return m_finished; }

    /// Closing it would leave the request with nobody to end it.
    bool AllowHardBackButtonPress() const override { return false; }

private:
    void OnUpdate() override;
    void AttemptEnded();

    engine::Handle<IDelegate> m_delegate;

    // In seconds. The limits are copies, because new settings may lack the section.
    double m_duration = 0;
    double m_retryInterval = 0;
    double m_overtimeToKill = 0;
    double m_closeTimer = 0;
    double m_pingTimer = 0;
    double m_overtimeTimer = 0;

    bool m_finished = false;
    bool m_pendingRetry = false;
    bool m_pendingFinish = false;
    bool m_waitingOnShowAttemptCallback = true;
};

}  // namespace VNAds::UI
