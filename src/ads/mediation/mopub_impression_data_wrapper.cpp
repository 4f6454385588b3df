/*
 * Holds the impression data of one ad slot and times its loading in epoch milliseconds, from
 * StartLoad through AdLoaded, with pauses taken out.
 */
#include "ads/mediation/mopub_impression_data_wrapper.h"

#include <utility>

#include "core/utils/time_utils.h"
#include "engine/base/random.h"

namespace VNAds::Ads {

using VNCore::Utils::TimeUtils;

// The previous data and id stay in place until AdLoaded replaces them.
void MopubImpressionDataWrapper::StartLoad() {
    m_loadStartTime = TimeUtils::GetEpochTimeMills();
    m_loaded = false;
}

void MopubImpressionDataWrapper::AdLoaded(const platform::ImpressionData& impressionData) {
    m_impressionData = impressionData;
    m_loaded = true;
    m_loadedTime = TimeUtils::GetEpochTimeMills();
    m_adUniqueId = engine::Entropy::Uuid();
    // Replaces an empty text with a fixed marker, so the stored representation is never blank
    // after a load.
    if (m_impressionData.jsonRepresentation.empty()) m_impressionData.jsonRepresentation = "emptyJsonRepresentation";
}

void MopubImpressionDataWrapper::OnApplicationPause(bool isPaused) {
    const std::int64_t now = TimeUtils::GetEpochTimeMills();
    if (isPaused) {
        m_lastPauseTime = now;
        return;
    }
    const auto pauseTime = std::exchange(m_lastPauseTime, std::nullopt);
    // Moves the start forward by the length of the pause. A load begun at 1000, paused at 4000 and
    // resumed at 9000 now starts at 6000, so finishing at 10000 gives 4000 ms instead of 9000. A
    // resume without a recorded pause changes nothing.
    if (pauseTime && !m_loaded) m_loadStartTime += now - *pauseTime;
}

}  // namespace VNAds::Ads
