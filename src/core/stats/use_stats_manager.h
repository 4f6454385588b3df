#pragma once

#include <cstdint>

#include "core/utils/time_utils.h"
#include "engine/base/handle.h"

namespace VNCore::SaveData {
class SaveDataManager;
}

namespace VNCore::Stats {

/// Counts boots, sessions and plays, and keeps the install time and the time played. A session is a return from pause.
/// Times are milliseconds.
class UseStatsManager final : public engine::Tracked {
public:
    static constexpr const char* TRIGGER_TYPE_SESSION_COUNT = "session_count";
    static constexpr const char* TRIGGER_TYPE_BOOT_COUNT = "boot_count";
    static constexpr const char* TRIGGER_TYPE_TIME_SINCE_INSTALL = "time_since_install";
    static constexpr const char* TRIGGER_TYPE_TIME_SINCE_SESSION_START = "time_since_session_start";
    static constexpr const char* TRIGGER_TYPE_TIME_SINCE_LAST_OFFER = "time_since_last_offer";

    /// Counts this boot. It takes the store itself because the hub is not yet filled.
    void Initialise(SaveData::SaveDataManager& saveDataManager);
    void DoOnApplicationPause(bool paused);
    void RecordANewPlay();

    int GetNumberOfBoots() const;
    /// 0 during a version's first boot.
    int GetNumberOfBootsThisVersion() const;
    int GetNumberOfSessions() const;
    int GetNumberOfSessionsThisVersion() const;
    int GetTotalNumberOfPlays() const;
    int GetNumberOfPlaysThisBoot() const { return m_gamesPlayedThisBoot; }
    int GetInterstitialsWatched() const;
    bool GetHasBeenUpdated() const;

    std::int64_t GetSessionStartTime() const { return m_sessionStartTime; }
    std::int64_t GetTimeSinceSessionStartTime() const;
    std::int64_t GetLastSessionFinishedTimeStamp() const;
    std::int64_t GetAccumulativeSessionTime() const;
    std::int64_t GetAccumulativeSessionTimeSeconds() const;

    std::int64_t GetInstallTime() const;
    std::int64_t GetTimeSinceInstallTime() const;
    Utils::DateTime DateTimeSinceInstall() const;
    int NumberOfDaysSinceInstall() const;
    int NumberOfDaysSinceInstallIgnoringTime() const;

private:
    int m_gamesPlayedThisBoot = 0;
    std::int64_t m_sessionStartTime = Utils::TimeUtils::GetEpochTimeMills();
    bool m_paused = false;
};

}  // namespace VNCore::Stats
