#include "settings/document/attribution_sections.h"

namespace VNGameSettings::GameSettings {

void GameSettings::TenjinAttributionSettings::AddMappings() const {
    AddMapping("attributionWindow", attributionWindow);
    AddMapping("conversionMethod", conversionMethod);
    AddMapping("conversionTable", conversionTable);
    AddMapping("averageRVAdRevenue", averageRVAdRevenue);
    AddMapping("averageIntAdRevenue", averageIntAdRevenue);
}

void GameSettings::AppsFlyerAttributionSettings::AddMappings() const {
    AddMapping("systemDisableAfterHours", systemDisableAfterHours);
    AddMapping("attributionWindow", attributionWindow);
    AddMapping("conversionMethod", conversionMethod);
    AddMapping("conversionTable", conversionTable);
    AddMapping("averageRVAdRevenue", averageRVAdRevenue);
    AddMapping("averageIntAdRevenue", averageIntAdRevenue);
    AddMapping("sendDataToAppsFlyer", sendDataToAppsFlyer);
}

}  // namespace VNGameSettings::GameSettings
