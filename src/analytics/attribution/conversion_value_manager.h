#pragma once

#include <span>
#include <string>

#include "engine/base/handle.h"

namespace platform {
struct ImpressionData;
}
namespace VNAds::Ads {
class MopubImpressionDataWrapper;
}

namespace VNAttribution::Attribution {

/// Grades a new player's engagement as a conversion value, which only rises, and reports each rise to the attribution
/// SDK. The settings choose what is measured.
class AppsFlyerConversionValueManager final : public engine::Tracked {
public:
    enum class ConversionMethod { REVENUE, IMPRESSION, SESSION, SESSION_TIME };

    /// The raw event that reports a rise by each method, and its one parameter.
    static constexpr auto APPSFLYER_REVENUE_EVENT = "af_skad_revenue";
    static constexpr auto APPSFLYER_REVENUE_PARAM = "af_revenue";
    static constexpr auto APPSFLYER_IMPRESSIONS_EVENT = "ad_impressions";
    static constexpr auto APPSFLYER_IMPRESSIONS_PARAM = "impressions_count";
    static constexpr auto APPSFLYER_SESSIONS_EVENT = "game_sessions";
    static constexpr auto APPSFLYER_SESSIONS_PARAM = "sessions_count";
    static constexpr auto APPSFLYER_SESSIONS_TIME_EVENT = "accumulative_session_time";
    static constexpr auto APPSFLYER_SESSIONS_TIME_PARAM = "session_time";

    AppsFlyerConversionValueManager();

    void DoOnApplicationPause(bool paused);

    /// The highest index whose threshold is strictly below the measure, or else 0.
    static int CalculateConversionValue(std::span<const float> conversionTable, float measure);

private:
    void SetSettings();
    void HandleEarlyImpression(const VNAds::Ads::MopubImpressionDataWrapper& pending);
    void HandleImpressionTracked(const std::string& adUnitId, const platform::ImpressionData& impression);
    void AddRevenue(const platform::ImpressionData& impression);
    void AddImpression();

    float Measure() const;
    void SendConversionValue() const;
    void SendRawValueSinceLastCVUpdate() const;

    ConversionMethod m_conversionMethod = ConversionMethod::IMPRESSION;
    bool m_appsFlyerSettingsReceived = false;
};

}  // namespace VNAttribution::Attribution
