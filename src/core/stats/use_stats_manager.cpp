/*
 * Keeps usage counts and times in the save store: boots, sessions, plays, versions and the install
 * time. Initialise updates them for this boot through the store it is given, while the other
 * methods go through Arbor::Core(). The pause callback opens and closes sessions, and the running
 * times rely on the start time and paused flag that it leaves in the manager.
 */
#include "core/stats/use_stats_manager.h"

#include "core/core_access.h"
#include "core/events/core_events.h"
#include "core/save_data/buckets.h"
#include "core/save_data/save_data_manager.h"
#include "core/stats/session_report.h"
#include "core/utils/application.h"
#include "engine/base/saturate.h"

namespace VNCore::Stats {

using namespace engine;
using Keys = SaveData::BucketUseStats;
using Utils::Application;
using Utils::TimeUtils;

namespace {

// At the largest int the count stays there instead of wrapping round to a negative number.
void Increment(const char* key) {
    Arbor::Core()->SetInt(key, SaturatingAdd(Arbor::Core()->GetInt(key, 0), 1));
}

}  // namespace

void UseStatsManager::Initialise(SaveData::SaveDataManager& saveDataManager) {
    SaveData::SaveDataManager& store = saveDataManager;
    // 0 stands for no install time yet, so later boots leave a stored time alone.
    if (store.GetLong(Keys::INSTALL_TIME, {}, 0) == 0) {
        store.SetLong(Keys::INSTALL_TIME, {}, TimeUtils::GetEpochTimeMills());
    }
    for (const char* key : {Keys::BOOT_COUNT, Keys::BOOT_COUNT_THIS_VERSION}) {
        store.SetInt(key, {}, SaturatingAdd(store.GetInt(key, {}, 0), 1));
    }

    const std::string version = Application::GetApplicationVersion();
    // Runs after the boot counts are raised, so the first boot of a version ends with a boot count
    // of 0 and the next one makes it 1.
    if (store.GetString(Keys::CURRENT_INSTALL_VERSION, {}, "") != version) {
        store.SetInt(Keys::SESSION_COUNT_THIS_VERSION, {}, 0);
        store.SetInt(Keys::BOOT_COUNT_THIS_VERSION, {}, 0);
        store.SetString(Keys::CURRENT_INSTALL_VERSION, {}, version);
    }
    if (store.GetString(Keys::ORIGINAL_INSTALL_VERSION, {}, "").value_or("").empty()) {
        store.SetString(Keys::ORIGINAL_INSTALL_VERSION, {}, version);
    }
}

void UseStatsManager::DoOnApplicationPause(bool paused) {
    const std::int64_t now = TimeUtils::GetEpochTimeMills();
    if (paused) {
        Arbor::Core()->SetLong(Keys::SESSION_FINISHED_TIME_STAMP, now);
        // Has to run before m_paused is set, while the total still includes the running session:
        // with 60000 stored and a session of 5000, 65000 is written. Afterwards the flag keeps
        // those 5000 from being added again.
        Arbor::Core()->SetLong(Keys::ACCUMULATIVE_SESSION_TIME, GetAccumulativeSessionTime());
        ReportSession(m_sessionStartTime, now);
    } else {
        Increment(Keys::SESSION_COUNT);
        Increment(Keys::SESSION_COUNT_THIS_VERSION);
        m_sessionStartTime = now;
    }
    m_paused = paused;
}

void UseStatsManager::RecordANewPlay() {
    ++m_gamesPlayedThisBoot;
    Increment(Keys::TOTAL_NUMBER_OF_PLAYS);
    // Sent last, so that a handler reading the counts finds this play in them.
    Events::CoreEvents::SendNewPlayRecordedEvent();
}

int UseStatsManager::GetNumberOfBoots() const {
    return Arbor::Core()->GetInt(Keys::BOOT_COUNT, 0);
}

int UseStatsManager::GetNumberOfBootsThisVersion() const {
    return Arbor::Core()->GetInt(Keys::BOOT_COUNT_THIS_VERSION, 0);
}

int UseStatsManager::GetNumberOfSessions() const {
    return Arbor::Core()->GetInt(Keys::SESSION_COUNT, 0);
}

int UseStatsManager::GetNumberOfSessionsThisVersion() const {
    return Arbor::Core()->GetInt(Keys::SESSION_COUNT_THIS_VERSION, 0);
}

int UseStatsManager::GetTotalNumberOfPlays() const {
    return Arbor::Core()->GetInt(Keys::TOTAL_NUMBER_OF_PLAYS, 0);
}

int UseStatsManager::GetInterstitialsWatched() const {
    return Arbor::Core()->GetInt(Keys::INTERSTITIALS_WATCHED, 0);
}

bool UseStatsManager::GetHasBeenUpdated() const {
    // Until Initialise has stored a version, the empty default differs from the running one and
    // the result is true.
    return Arbor::Core()->GetString(Keys::ORIGINAL_INSTALL_VERSION, "") != Application::GetApplicationVersion();
}

// Goes on counting through a pause, because only a resume moves the start.
std::int64_t UseStatsManager::GetTimeSinceSessionStartTime() const {
    return TimeUtils::GetEpochTimeMills() - m_sessionStartTime;
}

std::int64_t UseStatsManager::GetLastSessionFinishedTimeStamp() const {
    return Arbor::Core()->GetLong(Keys::SESSION_FINISHED_TIME_STAMP, 0);
}

std::int64_t UseStatsManager::GetAccumulativeSessionTime() const {
    const std::int64_t earlier = Arbor::Core()->GetLong(Keys::ACCUMULATIVE_SESSION_TIME, 0);
    return m_paused ? earlier : SaturatingAdd(earlier, GetTimeSinceSessionStartTime());
}

std::int64_t UseStatsManager::GetAccumulativeSessionTimeSeconds() const {
    return GetAccumulativeSessionTime() / TimeUtils::SECOND;
}

std::int64_t UseStatsManager::GetInstallTime() const {
    return Arbor::Core()->GetLong(Keys::INSTALL_TIME, 0);
}

std::int64_t UseStatsManager::GetTimeSinceInstallTime() const {
    return SaturatingSubtract(TimeUtils::GetEpochTimeMills(), GetInstallTime());
}

// Gives the date and time of the install itself, not a span.
Utils::DateTime UseStatsManager::DateTimeSinceInstall() const {
    return TimeUtils::GetDateTimeFromEpochTime(GetInstallTime());
}

// Counts full days by division: a difference of 47 hours gives 1.
int UseStatsManager::NumberOfDaysSinceInstall() const {
    return SaturatingCast<int>(SaturatingSubtract(TimeUtils::GetLocalTimeMills(), GetInstallTime()) / TimeUtils::DAY);
}

// Subtracts day numbers, so two hours that cross a day boundary already count as 1.
int UseStatsManager::NumberOfDaysSinceInstallIgnoringTime() const {
    return SaturatingCast<int>(TimeUtils::GetDayNumber(TimeUtils::GetLocalTimeMills()) -
                               TimeUtils::GetDayNumber(GetInstallTime()));
}

}  // namespace VNCore::Stats
