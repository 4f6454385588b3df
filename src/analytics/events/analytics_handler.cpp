/*
 * Passes each analytics call on to the registered providers and decides which events they may
 * record. Initialize builds the provider list, opens the session and applies the sampling lists,
 * which are applied once more when the game settings first arrive. The SendEvent overloads clean
 * their values and end in LogEvent, where m_enabled can stop them. Session, user id and sampling
 * calls reach the providers regardless of that flag.
 */
#include "analytics/events/analytics_handler.h"

#include <algorithm>
#include <stdexcept>

#include "analytics/events/sdk_providers.h"
#include "analytics/events/tolva_provider.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/service.h"
#include "settings/game_settings_events.h"
#include "settings/sections.h"

namespace VNAnalytics::Analytics {

using VNCore::Table;
using VNCore::Value;
using VNGameSettings::GameSettings::GameSettingsEvents;
namespace Sections = VNGameSettings::Sections;

AnalyticsHandler::AnalyticsHandler() = default;
AnalyticsHandler::~AnalyticsHandler() = default;

// Can be called again: the old providers are flushed before they are destroyed, and the old
// subscription is dropped so that updates are not handled twice. The user id is set before the
// session starts, so the providers have it by then. Recording counts as on if no preference was
// ever stored.
void AnalyticsHandler::Initialize(const std::optional<std::string>& userId) {
    FlushSession();
    m_providersList.clear();
    GameSettingsEvents::GameSettingsUpdated.UnsubscribeAll(this);

    RegisterProvider(std::make_unique<TolvaProvider>());
    RegisterProvider(std::make_unique<GAProvider>());
    RegisterProvider(std::make_unique<FacebookProvider>());
    SetUserId(userId);
    StartSession();

    SetSampling();
    GameSettingsEvents::GameSettingsUpdated.Subscribe(this, &AnalyticsHandler::GameSettingsReceived);
    SetPlayerRecordTolvaAnalytics(platform::Service<platform::Preferences>().GetInt(PREF_RECORDANALYTICS, 1) != 0);
}

// Takes ownership but does nothing else: a provider added after Initialize has missed its user id,
// session start and sampling lists. One added before is destroyed by it.
void AnalyticsHandler::RegisterProvider(std::unique_ptr<Provider> provider) {
    m_providersList.push_back(std::move(provider));
}

void AnalyticsHandler::SetUserId(const std::optional<std::string>& userId) {
    for (const auto& provider : m_providersList) provider->SetUserId(userId);
}

void AnalyticsHandler::SendEvent(std::string_view eventName) {
    LogEvent(eventName, std::nullopt);
}

// The catch covers the providers as well as the building of the table, so a standard exception
// from either is logged and does not reach the game code.
void AnalyticsHandler::SendEvent(std::string_view eventName, std::string_view paramName, const Value& paramVal) {
    try {
        LogEvent(eventName, Table{{std::string(paramName), Filter(paramVal)}});
    } catch (const std::exception& error) {
        platform::Log::Error("Analytic event {0} with param {1} and value {2} contained errors. {3}", eventName,
                             paramName, ParameterText(paramVal).value_or(""), error.what());
    }
}

void AnalyticsHandler::SendEvent(std::string_view eventName, const std::vector<Param>& moreParams) {
    try {
        Table parameters;
        for (const auto& [name, value] : moreParams) {
            // A repeated name rejects the whole event instead of letting one value win: "level"
            // given as 1 and again as 2 sends nothing and logs an error.
            if (parameters.Contains(name)) throw std::invalid_argument("\"" + name + "\" is given twice.");
            parameters.Set(name, Filter(value));
        }
        LogEvent(eventName, std::move(parameters));
    } catch (const std::exception& error) {
        platform::Log::Error("Analytic event {0} with Param array contained errors. {1}", eventName, error.what());
    }
}

// Does not pass through LogEvent, so it has to check m_enabled itself.
void AnalyticsHandler::SendProgressionEvent(int levelNumber, int stageNumber, ProgressPhase progressPhase,
                                            ProgressState progressState, int score) {
    if (!m_enabled) return;
    for (const auto& provider : m_providersList) {
        provider->SendProgressionEvent(levelNumber, stageNumber, progressPhase, progressState, score);
    }
}

// Parameters are passed on as they are; code that calls this directly bypasses Filter.
void AnalyticsHandler::LogEvent(std::string_view eventName, const EventParameters& parameters) {
    if (!m_enabled) return;
    for (const auto& provider : m_providersList) provider->LogEvent(eventName, parameters);
}

void AnalyticsHandler::LogAdEvent(std::string_view eventName) {
    if (!m_enabled) return;
    for (const auto& provider : m_providersList) provider->LogAdEvent(eventName);
}

void AnalyticsHandler::LogErrorEvent(std::string_view eventName, std::string_view description) {
    if (!m_enabled) return;
    for (const auto& provider : m_providersList) provider->LogErrorEvent(eventName, description);
}

void AnalyticsHandler::StartTimeEvent(std::string_view eventName, const EventParameters& parameters) {
    if (!m_enabled) return;
    for (const auto& provider : m_providersList) provider->StartTimedEvent(eventName, parameters);
}

// Also while events are off, so that no timer is left running.
void AnalyticsHandler::StopTimedEvent(std::string_view eventName, const EventParameters& /*parameters*/) {
    for (const auto& provider : m_providersList) provider->StopTimedEvent(eventName);
}

// Works on a copy and changes only text: "level-1/boss fight" becomes "level_1_boss_fight", while
// other kinds of value come back unchanged. Parameter names are not filtered.
Value AnalyticsHandler::Filter(const Value& param) {
    Value filtered = param;
    if (auto* text = filtered.As<std::string>()) {
        std::ranges::replace_if(
            *text, [](char letter) { return letter == '/' || letter == '-' || letter == ' '; }, '_');
    }
    return filtered;
}

void AnalyticsHandler::StartSession() {
    for (const auto& provider : m_providersList) provider->StartSession();
}

void AnalyticsHandler::FlushSession() {
    for (const auto& provider : m_providersList) provider->FlushSession();
}

void AnalyticsHandler::DoOnApplicationPause(bool paused) {
    // A paused app may be ended by the system without further notice, so pending events are
    // flushed now. Resuming needs no action here.
    if (paused) FlushSession();
}

void AnalyticsHandler::SetSampling() {
    // Clearing comes first, so that lists from an earlier call do not linger when the settings no
    // longer contain them. Without a sampling section the providers are left with cleared lists.
    for (const auto& provider : m_providersList) provider->ClearLists();

    const auto sampling = Sections::Find(&Sections::Document::analitycsSamplingSettings);
    if (!sampling) return;
    for (const auto& list : sampling->samplingLists) {
        // An empty list is skipped and does not reach a provider as a white list with no events.
        if (list.events.empty()) continue;
        for (const auto& provider : m_providersList) {
            if (!DoesListContainsProvider(list.providers, provider->GetName())) continue;
            if (list.isWhiteList) {
                provider->SetWhiteList(list.events);
            } else {
                provider->SetBlackList(list.events);
            }
        }
    }
}

// The list holds base pointers, so the cast picks out the Tolva provider. If none is registered,
// nothing happens and the preference is not written either.
void AnalyticsHandler::SetPlayerRecordTolvaAnalytics(bool recordAnalitycs) {
    for (const auto& provider : m_providersList) {
        if (auto* tolva = dynamic_cast<TolvaProvider*>(provider.get()))
            SetTolvaMandatoryEvents(*tolva, recordAnalitycs);
    }
}

// The lists stay the same from the first update on, so that one run is sampled one way.
void AnalyticsHandler::GameSettingsReceived() {
    SetSampling();
    // One update is enough for this run; calling Initialize again subscribes anew.
    GameSettingsEvents::GameSettingsUpdated.Unsubscribe(this, &AnalyticsHandler::GameSettingsReceived);
}

// Stores the choice so that the next Initialize can restore it. The mandatory events matter only
// when recording is off, hence the early return. If the sampling section is missing, the
// provider's mandatory list is left as it was.
void AnalyticsHandler::SetTolvaMandatoryEvents(TolvaProvider& tolvaProvider, bool recordEvents) {
    tolvaProvider.SetRecordAnalytics(recordEvents);
    platform::Service<platform::Preferences>().SetInt(PREF_RECORDANALYTICS, recordEvents ? 1 : 0);
    if (recordEvents) return;

    if (const auto sampling = Sections::Find(&Sections::Document::analitycsSamplingSettings)) {
        tolvaProvider.SetMandatoryList(sampling->tolvaMandatoryEvents);
    }
}

// Names must match exactly, including case: a list with "Debug" does not cover a provider called
// "debug". An empty list matches none.
bool AnalyticsHandler::DoesListContainsProvider(const std::vector<std::string>& providers, std::string_view provider) {
    return std::ranges::find(providers, provider) != providers.end();
}

}  // namespace VNAnalytics::Analytics
