/*
 * Ties the fields of the two install attribution sections to their document keys, with limits on
 * the time windows but none on the revenue averages or the conversion thresholds.
 */
#include "settings/document/attribution_sections.h"

namespace VNGameSettings::GameSettings {

void GameSettings::TenjinAttributionSettings::AddMappings() const {
    AddMapping("attributionWindow", attributionWindow, Within::LIFETIME);
    AddMapping("conversionMethod", conversionMethod);
    AddMapping("conversionTable", conversionTable);
    AddMapping("averageRVAdRevenue", averageRVAdRevenue);
    AddMapping("averageIntAdRevenue", averageIntAdRevenue);
}

void GameSettings::AppsFlyerAttributionSettings::AddMappings() const {
    AddMapping("systemDisableAfterHours", systemDisableAfterHours, Within::HOURS);
    AddMapping("attributionWindow", attributionWindow, Within::LIFETIME);
    AddMapping("conversionMethod", conversionMethod);
    // The order of the entries carries meaning, since the index is the result: with thresholds 0,
    // 0.5 and 2, a measure of 1 gives 1, and so does a measure of exactly 2.
    AddMapping("conversionTable", conversionTable);
    AddMapping("averageRVAdRevenue", averageRVAdRevenue);
    AddMapping("averageIntAdRevenue", averageIntAdRevenue);
    AddMapping("sendDataToAppsFlyer", sendDataToAppsFlyer);
}

}  // namespace VNGameSettings::GameSettings
