#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/utils/value.h"
#include "engine/base/handle.h"

namespace VNAnalytics::Analytics {

class Provider;
class TolvaProvider;

enum class ProgressState { START, COMPLETE, FAIL };
enum class ProgressPhase { LEVEL_PROGRESS, FIGHT_WITH_BOSS };

/// Absent for an event without parameters, which is not the same as an empty table on the wire.
using EventParameters = std::optional<VNCore::Table>;

/// The hub of the named-event pipeline: passes each event to every provider whose sampling lists let it through.
class AnalyticsHandler : public engine::Tracked {
public:
    struct Param {
        std::string name;
        VNCore::Value value;
    };

    using ProgressState = Analytics::ProgressState;
    using ProgressPhase = Analytics::ProgressPhase;

    static constexpr auto PREF_RECORDANALYTICS = "prefs_recordAnalytics";
    static constexpr int NO_SCORE = -1;

    AnalyticsHandler();
    ~AnalyticsHandler() override;

    /// Flushes and replaces any earlier providers.
    void Initialize(const std::optional<std::string>& userId);
    void ChangePlayerID(const std::optional<std::string>& userId) { Initialize(userId); }
    void RegisterProvider(std::unique_ptr<Provider> provider);
    void SetUserId(const std::optional<std::string>& userId);
    void EnableEvents(bool enabled) { m_enabled = enabled; }

    void SendEvent(std::string_view eventName);
    void SendEvent(std::string_view eventName, std::string_view paramName, const VNCore::Value& paramVal);
    /// An event that names a parameter twice is logged as an error and not sent.
    void SendEvent(std::string_view eventName, const std::vector<Param>& moreParams);
    void SendProgressionEvent(int levelNumber, int stageNumber, ProgressPhase progressPhase,
                              ProgressState progressState, int score);
    void SendAdEvent(std::string_view eventName) { LogAdEvent(eventName); }

    void LogEvent(std::string_view eventName, const EventParameters& parameters);
    void LogAdEvent(std::string_view eventName);
    void LogErrorEvent(std::string_view eventName, std::string_view description);
    void StartTimeEvent(std::string_view eventName, const EventParameters& parameters);
    void StopTimedEvent(std::string_view eventName, const EventParameters& parameters);

    /// In a text, each '/', '-' and ' ' becomes '_'. Other values stay as they are.
    static VNCore::Value Filter(const VNCore::Value& param);

    void StartSession();
    void FlushSession();
    void DoOnApplicationPause(bool paused);
    void DoOnApplicationQuit() { FlushSession(); }

    void SetSampling();
    /// When off, our own backend gets only the events that the settings call mandatory.
    void SetPlayerRecordTolvaAnalytics(bool recordAnalitycs);

private:
    void GameSettingsReceived();
    static void SetTolvaMandatoryEvents(TolvaProvider& tolvaProvider, bool recordEvents);
    static bool DoesListContainsProvider(const std::vector<std::string>& providers, std::string_view provider);

    std::vector<std::unique_ptr<Provider>> m_providersList;
    bool m_enabled = true;
};

}  // namespace VNAnalytics::Analytics
