/*
 * Runs the test ad's screen: it picks the notice to show, counts a video down frame by frame and
 * reports clicks, the reward and the close as events. An ad that never gets PlayVideo has no
 * seconds left, so its updates do nothing.
 */
#include "ads/stand_in/stand_in_ad.h"

#include <algorithm>
#include <cmath>

#include "core/vornel.h"
#include "engine/base/saturate.h"
#include "engine/base/time.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace VNAds::StandIn {

using namespace engine;

PARADE_COMPONENT(StandInAd);

void StandInAd::Describe(TypeBuilder<StandInAd>& type) {
    type.Field("notices", &StandInAd::m_notices)
        .Field("whileCounting", &StandInAd::m_whileCounting)
        .Field("onceRewarded", &StandInAd::m_onceRewarded)
        .Field("countdown", &StandInAd::m_countdown)
        .Field("progress", &StandInAd::m_progress)
        .Action("Click", &StandInAd::Click)
        .Action("Close", &StandInAd::Close);
}

void StandInAd::ShowNotice(std::size_t number) {
    for (std::size_t index = 0; index < m_notices.size(); ++index) {
        // With three notices, number 4 shows index 1. Without notices the loop doesn't run, so
        // there is no division by zero.
        m_notices[index]->SetActive(index == number % m_notices.size());
    }
}

void StandInAd::PlayVideo(float seconds) {
    // Even the shortest video has a frame in which it grants its reward.
    m_videoSeconds = std::max(seconds, Time::FIXED_DELTA);
    m_secondsLeft = m_videoSeconds;
    ShowCountdown();
}

void StandInAd::OnUpdate() {
    if (!IsCountingDown()) return;
    m_secondsLeft -= Time::UnscaledDelta();
    ShowCountdown();
    // The first check let only a running countdown through, so the reward is sent once, in the
    // frame that reaches zero.
    if (!IsCountingDown()) Rewarded.Send();
}

void StandInAd::ShowCountdown() {
    m_whileCounting->SetActive(IsCountingDown());
    m_onceRewarded->SetActive(!IsCountingDown());
    // With 4 of 10 seconds left the bar is 0.6 full.
    m_progress->SetFillAmount(1 - m_secondsLeft / m_videoSeconds);
    // Rounded up, so 0.3 seconds still reads 1.
    const int wholeSeconds = SaturatingCast<int>(std::ceil(m_secondsLeft));
    m_countdown->SetText(Vornel::GetLocalisedText("StandInAd.RewardIn", {std::to_string(wholeSeconds)}));
}

void StandInAd::Close() {
    Object().DestroyNow();
    Closed.Send();
}

}  // namespace VNAds::StandIn
