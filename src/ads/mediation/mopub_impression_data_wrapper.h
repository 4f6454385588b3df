#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/sdks/ad_impression.h"

namespace VNAds::Ads {

/// The ad that one format last loaded: its impression data, an id of our own, and how long it took. The data and the id
/// stay until the next ad has loaded.
class MopubImpressionDataWrapper {
public:
    MopubImpressionDataWrapper() = default;
    explicit MopubImpressionDataWrapper(platform::ImpressionData impressionData)
        : m_impressionData(std::move(impressionData)) {}

    void StartLoad();
    void AdLoaded(const platform::ImpressionData& impressionData);
    void OnApplicationPause(bool isPaused);

    bool IsLoaded() const { return m_loaded; }
    /// In milliseconds, without the time spent paused.
    std::int64_t GetLoadDuration() const { return m_loadedTime - m_loadStartTime; }
    /// None before the first load.
    const std::optional<std::string>& GetAdUniqueID() const { return m_adUniqueId; }
    const platform::ImpressionData& GetMopubData() const { return m_impressionData; }
    std::string GetJsonRepresenation() const { return m_loaded ? m_impressionData.jsonRepresentation : "empty"; }

private:
    platform::ImpressionData m_impressionData;
    std::int64_t m_loadStartTime = 0;
    std::int64_t m_loadedTime = 0;
    /// Only while paused.
    std::optional<std::int64_t> m_lastPauseTime;
    bool m_loaded = false;
    std::optional<std::string> m_adUniqueId;
};

}  // namespace VNAds::Ads
