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
