/*
 * Each frame advances the timers, which ask the delegate for another attempt, and the delegate's
 * reports come back through AttemptEnded. When the time is up, no more retries are queued and only
 * the overtime runs.
 */
#include "ads/ui/reward_ad_blocker.h"

#include <algorithm>

#include "core/utils/time_utils.h"
#include "engine/base/time.h"
#include "engine/scene/describe.h"
#include "settings/document/ad_sections.h"

namespace VNAds::UI {

using VNCore::Utils::TimeUtils;

namespace {

constexpr double SHORTEST_OVERTIME = 1;

}  // namespace

PARADE_COMPONENT(RewardAdBlocker);

void RewardAdBlocker::Describe(engine::TypeBuilder<RewardAdBlocker>& type) {
    type.Base<PopUpBase>();
}

void RewardAdBlocker::Init(IDelegate& del, const VNGameSettings::GameSettings::RewardAdBlockerSettings& settings) {
    m_delegate = &del;
    // The wait and the overtime after it keep the player no longer together than one wait may.
    const double longest = TimeUtils::MillisecondsToSeconds(
        static_cast<std::int64_t>(VNGameSettings::GameSettings::Within::PLAYER_WAIT.highest));
    m_duration = std::min(TimeUtils::MillisecondsToSeconds(settings.duration), longest - SHORTEST_OVERTIME);
    m_retryInterval = TimeUtils::MillisecondsToSeconds(settings.retryInterval);
    // The cap on m_duration keeps the upper bound at or above the lower one, as std::clamp
    // requires. If the longest wait were 30 seconds, a duration of 40 would become 29 and leave
    // exactly 1 for the overtime.
    m_overtimeToKill =
        std::clamp(TimeUtils::MillisecondsToSeconds(settings.overtimeToKill), SHORTEST_OVERTIME, longest - m_duration);
}

void RewardAdBlocker::OnUpdate() {
    if (!m_delegate || m_finished) return;
    const double frameTime = engine::Time::UnscaledDelta();

    if (m_pendingFinish) {
        m_overtimeTimer += frameTime;
        if (m_overtimeTimer >= m_overtimeToKill) m_delegate->KillRewardAdBlocker();
        return;
    }

    m_closeTimer += frameTime;
    m_pingTimer += frameTime;
    if (m_closeTimer >= m_duration) {
        m_pendingRetry = false;
        // An attempt still under way serves as the last one; otherwise one more is started.
        if (!m_waitingOnShowAttemptCallback) RetryShow();
        m_pendingFinish = true;
    } else if (m_pingTimer >= m_retryInterval) {
        // While an attempt is under way the retry is only noted, and AttemptEnded starts it as
        // soon as that attempt reports.
        m_pendingRetry = true;
        if (!m_waitingOnShowAttemptCallback) RetryShow();
    }
}

void RewardAdBlocker::RetryShow() {
    m_pingTimer = 0;
    m_pendingRetry = false;
    // The state is set before the delegate is called, because an attempt may report back within
    // that call, and its answer must not be overwritten.
    m_waitingOnShowAttemptCallback = true;
    if (m_delegate) m_delegate->RetryRewardVideo();
}

void RewardAdBlocker::AttemptEnded() {
    m_waitingOnShowAttemptCallback = false;
    if (m_pendingFinish) {
        m_finished = true;
    } else if (m_pendingRetry) {
        RetryShow();
    }
}

}  // namespace VNAds::UI
