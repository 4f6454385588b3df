/*
 * Adapts the named-event pipeline to two outside SDKs. Each constructor initialises its SDK, and
 * every later call fetches the SDK again through Service, so the providers hold no SDK state of
 * their own. Progression goes to the game-analytics SDK with its values turned into labels, while
 * the app-events SDK gets named events with their parameters turned into text.
 */
#include "analytics/events/sdk_providers.h"

#include "platform/sdks/analytics_sdks.h"
#include "platform/service.h"

namespace VNAnalytics::Analytics {

using platform::AppEventsSdk;
using platform::GameAnalyticsSdk;
using platform::Service;

namespace {

GameAnalyticsSdk::ProgressionStatus StatusOf(ProgressState state) {
    if (state == ProgressState::FAIL) return GameAnalyticsSdk::ProgressionStatus::FAIL;
    if (state == ProgressState::COMPLETE) return GameAnalyticsSdk::ProgressionStatus::COMPLETE;
    // START is also the fallback for a state that is neither FAIL nor COMPLETE.
    return GameAnalyticsSdk::ProgressionStatus::START;
}

/// Nothing when one of the values is more than the SDK can take.
std::optional<platform::SdkParameters> ToSdkParameters(const VNCore::Table& parameters) {
    platform::SdkParameters converted;
    for (const auto& [name, value] : parameters) {
        auto text = ParameterText(value);
        // A single list or table discards the whole set, including the entries already converted.
        if (!text) return std::nullopt;
        converted[name] = std::move(*text);
    }
    return converted;
}

}  // namespace

GAProvider::GAProvider() : Provider(NAME) {
    Service<GameAnalyticsSdk>().Initialise();
}

void GAProvider::SendProgressionEvent(int levelNumber, int stageNumber, ProgressPhase progressPhase,
                                      ProgressState progressState, int score) {
    // Level 3, stage 2 is reported as "Level_3" and "Stage_2". NO_SCORE becomes an absent score,
    // so a real score of 0 still goes out as 0.
    Service<GameAnalyticsSdk>().NewProgressionEvent(
        StatusOf(progressState), "Level_" + std::to_string(levelNumber), "Stage_" + std::to_string(stageNumber),
        progressPhase == ProgressPhase::FIGHT_WITH_BOSS ? "Fight_With_Boss" : "Level_Progress",
        score == AnalyticsHandler::NO_SCORE ? std::nullopt : std::optional(score));
}

void GAProvider::LogAdEventInternal(std::string_view /*eventName*/) {
    Service<GameAnalyticsSdk>().NewDesignEvent("SecretWeapons:NuclearCannon");
}

FacebookProvider::FacebookProvider() : Provider(NAME) {
    Service<AppEventsSdk>().Initialise(&FBInitCallback);
}

// Static, so that it can be handed to the SDK as a plain function. It checks readiness itself
// because being called does not prove that initialisation succeeded.
void FacebookProvider::FBInitCallback() {
    auto& sdk = Service<AppEventsSdk>();
    if (sdk.IsInitialised()) sdk.ActivateApp();
}

void FacebookProvider::LogEventInternal(std::string_view eventName, const EventParameters& parameters) {
    auto& sdk = Service<AppEventsSdk>();
    // The event goes out even when its parameters cannot be converted; it then looks the same as
    // one that had none.
    if (sdk.IsInitialised()) sdk.LogAppEvent(eventName, parameters ? ToSdkParameters(*parameters) : std::nullopt);
}

// Calls the hook directly, since the sampling lists were already applied to this name in
// LogAdEvent.
void FacebookProvider::LogAdEventInternal(std::string_view eventName) {
    LogEventInternal(eventName, std::nullopt);
}

}  // namespace VNAnalytics::Analytics
