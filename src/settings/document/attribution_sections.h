#pragma once

#include "settings/document/game_settings.h"

// The sections that steer install attribution.
namespace VNGameSettings::GameSettings {

struct GameSettings::TenjinAttributionSettings : Section {
    int attributionWindow = 0;
    std::string conversionMethod;
    std::vector<float> conversionTable;
    float averageRVAdRevenue = 0;
    float averageIntAdRevenue = 0;

    void AddMappings() const override;
};

struct GameSettings::AppsFlyerAttributionSettings : Section {
    int systemDisableAfterHours = 0;
    /// For how long after the install conversion values are evaluated.
    int attributionWindow = 0;
    /// "revenue", "impression", "session" or "session_time".
    std::string conversionMethod;
    /// The conversion value is the highest index whose threshold is strictly below the measure.
    std::vector<float> conversionTable;
    float averageRVAdRevenue = 0;
    float averageIntAdRevenue = 0;
    bool sendDataToAppsFlyer = false;

    void AddMappings() const override;
};

}  // namespace VNGameSettings::GameSettings
