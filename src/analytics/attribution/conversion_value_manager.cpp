/*
 * Turns saved totals of revenue, impressions, sessions or session time into a conversion value. Ad
 * events and pauses update or trigger the measure that the settings chose, and SendConversionValue
 * grades it against the settings' table. A grade above the saved one is stored and, if the
 * settings allow, reported to the SDK. An analytics record is added for each grading, whether or
 * not the value rose.
 */
#include "analytics/attribution/conversion_value_manager.h"

#include <fmt/core.h>

#include <array>

#include "ads/mediation/mopub_events.h"
#include "analytics/analytics_access.h"
#include "analytics/records/app_schemas.h"
#include "core/core_access.h"
#include "core/save_data/buckets.h"
#include "engine/base/saturate.h"
#include "engine/base/strings.h"
#include "platform/sdks/attribution_sdk.h"
#include "platform/service.h"
#include "settings/game_settings_events.h"
#include "settings/sections.h"

namespace VNAttribution::Attribution {

using Bucket = VNCore::SaveData::BucketAttribution;
using Manager = AppsFlyerConversionValueManager;
using VNAds::Ads::MopubEvents;
using VNCore::Arbor;
namespace Sections = VNGameSettings::Sections;

namespace {

struct MethodNames {
    /// As the settings write it; records carry it in upper case.
    std::string_view method;
    std::string_view rawEvent;
    const char* rawParameter;
};

/// In the order of ConversionMethod.
constexpr std::array<MethodNames, 4> METHODS{{
    {"revenue", Manager::APPSFLYER_REVENUE_EVENT, Manager::APPSFLYER_REVENUE_PARAM},
    {"impression", Manager::APPSFLYER_IMPRESSIONS_EVENT, Manager::APPSFLYER_IMPRESSIONS_PARAM},
    {"session", Manager::APPSFLYER_SESSIONS_EVENT, Manager::APPSFLYER_SESSIONS_PARAM},
    {"session_time", Manager::APPSFLYER_SESSIONS_TIME_EVENT, Manager::APPSFLYER_SESSIONS_TIME_PARAM},
}};

// The enumerator's number is the index into METHODS, and SetSettings casts an index back the same
// way, so the enum and the table must change together. at() throws if a method has no row.
const MethodNames& NamesOf(Manager::ConversionMethod method) {
    return METHODS.at(static_cast<std::size_t>(method));
}

auto Settings() {
    return Sections::Find(&Sections::Document::appsFlyerAttributionSettings);
}

const VNCore::Stats::UseStatsManager& UseStats() {
    return *Arbor::Core()->GetUseStats();
}

int TotalImpressions() {
    return Arbor::Core()->GetInt(Bucket::TOTAL_IMPRESSIONS, 0);
}

}  // namespace

Manager::AppsFlyerConversionValueManager() {
    // Grades once right away if settings are there; otherwise the first grading waits for the
    // update event subscribed to below.
    SetSettings();
    VNGameSettings::GameSettings::GameSettingsEvents::GameSettingsUpdated.Subscribe(this, &Manager::SetSettings);
    MopubEvents::ImpressionTracked.Subscribe(this, &Manager::HandleImpressionTracked);
    MopubEvents::EarlyImpression.Subscribe(this, &Manager::HandleEarlyImpression);
}

void Manager::DoOnApplicationPause(bool paused) {
    // A new session is counted on return to the game, so SESSION sends only on resume.
    // SESSION_TIME sends on both pause and resume. The other two methods send when their totals
    // change.
    const bool isNewSession = m_conversionMethod == ConversionMethod::SESSION && !paused;
    if (isNewSession || m_conversionMethod == ConversionMethod::SESSION_TIME) SendConversionValue();
}

int Manager::CalculateConversionValue(std::span<const float> conversionTable, float measure) {
    // Scans from the end, so thresholds must ascend. With {0, 1, 5, 10} and a measure of 5, 10 and
    // 5 fail the strict test and 1 passes, giving 1. The index is unsigned, so it is tested before
    // it is lowered; an empty table skips the loop and gives 0.
    for (std::size_t index = conversionTable.size(); index-- > 0;) {
        if (conversionTable[index] < measure) return static_cast<int>(index);
    }
    return 0;
}

void Manager::SetSettings() {
    const auto settings = Settings();
    m_appsFlyerSettingsReceived = settings != nullptr;
    for (std::size_t index = 0; settings && index < METHODS.size(); ++index) {
        // A name that matches no row leaves the method as it was, which is IMPRESSION at first.
        if (METHODS[index].method == settings->conversionMethod)
            m_conversionMethod = static_cast<ConversionMethod>(index);
    }
    SendConversionValue();
}

// The one place where impressions are counted; banners add revenue only, through
// HandleImpressionTracked.
void Manager::HandleEarlyImpression(const VNAds::Ads::MopubImpressionDataWrapper& pending) {
    AddRevenue(pending.GetMopubData());
    AddImpression();
}

// Full-screen ads were counted before they showed, because the player may never come back from one.
void Manager::HandleImpressionTracked(const std::string& /*adUnitId*/, const platform::ImpressionData& impression) {
    if (impression.adUnitFormat == platform::ImpressionData::BANNER_FORMAT) AddRevenue(impression);
}

void Manager::AddRevenue(const platform::ImpressionData& impression) {
    const auto revenue = static_cast<float>(impression.publisherRevenue.value_or(0));
    // Both sums grow whatever the method, so a later switch to REVENUE finds them complete. The
    // first is the lifetime total that gets graded; the second is what the SDK has not yet been
    // told. An impression without a revenue figure adds 0.
    for (const char* key : {Bucket::TOTAL_REVENUE, Bucket::REVENUE_SINCE_LAST_CV_UPDATE}) {
        Arbor::Core()->SetFloat(key, Arbor::Core()->GetFloat(key, 0) + revenue);
    }
    if (m_conversionMethod == ConversionMethod::REVENUE) SendConversionValue();
}

void Manager::AddImpression() {
    Arbor::Core()->SetInt(Bucket::TOTAL_IMPRESSIONS, engine::SaturatingAdd(TotalImpressions(), 1));
    if (m_conversionMethod == ConversionMethod::IMPRESSION) SendConversionValue();
}

float Manager::Measure() const {
    switch (m_conversionMethod) {
        case ConversionMethod::REVENUE:
            return Arbor::Core()->GetFloat(Bucket::TOTAL_REVENUE, 0);
        case ConversionMethod::IMPRESSION:
            return static_cast<float>(TotalImpressions());
        case ConversionMethod::SESSION:
            return static_cast<float>(UseStats().GetNumberOfSessions());
        case ConversionMethod::SESSION_TIME:
            return static_cast<float>(UseStats().GetAccumulativeSessionTimeSeconds());
    }
    // Reached only if the method holds a value outside the enumerators.
    return 0;
}

void Manager::SendConversionValue() const {
    const auto settings = m_appsFlyerSettingsReceived ? Settings() : nullptr;
    // Once the attribution window has passed, nothing is stored, reported or recorded.
    if (!settings || UseStats().GetTimeSinceInstallTime() > settings->attributionWindow) return;

    const float measure = Measure();
    const int value = CalculateConversionValue(settings->conversionTable, measure);
    // The default of -1 makes the first grade a rise even when it is 0. If the grades then run 0,
    // 0, 2, the first and the last are stored and reported, and the middle one only gets a record.
    // The new value is stored even when sending to the SDK is switched off.
    if (value > Arbor::Core()->GetInt(Bucket::CURRENT_CV, -1)) {
        Arbor::Core()->SetInt(Bucket::CURRENT_CV, value);
        if (settings->sendDataToAppsFlyer) SendRawValueSinceLastCVUpdate();
    }

    VNAnalytics::Analytics::AppsFlyerConversionSchema record("conversion_value");
    record.SetDescription(engine::ToUpper(NamesOf(m_conversionMethod).method));
    record.SetValue(value);
    record.SetCummulativeValue(measure);
    Arbor::Analytics()->AddEvent(record);
}

// Revenue goes out as the amount since the last report, the other measures as running totals. If
// the value rises at a total of 0.25 and again at 0.75, the SDK gets 0.25000000 and then
// 0.50000000.
void Manager::SendRawValueSinceLastCVUpdate() const {
    const auto send = [&names = NamesOf(m_conversionMethod)](std::string value) {
        platform::Service<platform::AttributionSdk>().SendEvent(names.rawEvent,
                                                                {{names.rawParameter, std::move(value)}});
    };
    switch (m_conversionMethod) {
        case ConversionMethod::REVENUE:
            // A rise with no unsent revenue sends no event.
            if (const float unsent = Arbor::Core()->GetFloat(Bucket::REVENUE_SINCE_LAST_CV_UPDATE, 0); unsent > 0) {
                // Eight fixed decimals keep the tiny revenue of a single ad from being rounded to
                // zero.
                send(fmt::format("{:.8f}", unsent));
                Arbor::Core()->SetFloat(Bucket::REVENUE_SINCE_LAST_CV_UPDATE, 0);
            }
            break;
        case ConversionMethod::IMPRESSION:
            send(std::to_string(TotalImpressions()));
            break;
        case ConversionMethod::SESSION:
            send(std::to_string(UseStats().GetNumberOfSessions()));
            break;
        case ConversionMethod::SESSION_TIME:
            send(std::to_string(UseStats().GetAccumulativeSessionTime()));
            break;
    }
}

}  // namespace VNAttribution::Attribution
