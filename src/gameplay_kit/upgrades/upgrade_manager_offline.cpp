/*
 * Pays the player for time spent away by comparing the clock with a saved time stamp. A pause
 * writes the stamp; a resume or Configure reads it and may open the pop-up with the seconds away
 * and the current value of the registered upgrade. Opening the pop-up leaves the stamp as it is;
 * ResetOfflineTime moves it.
 */
#include "core/utils/time_utils.h"
#include "core/vornel.h"
#include "engine/base/saturate.h"
#include "gameplay_kit/earnings/offline_earnings_pop_up.h"
#include "gameplay_kit/upgrades/upgrade_manager.h"
#include "settings/document/upgrade_sections.h"

using namespace engine;
using VNCore::Utils::TimeUtils;

namespace VNGameplay {

namespace {

constexpr auto TIME_STAMP_KEY = "while_away_time_stamp";

int NowInSeconds() {
    return SaturatingCast<int>(TimeUtils::GetEpochTimeSeconds());
}

}  // namespace

void UpgradeManager::RegisterOfflineEarnings(Name name, UpgradeData data, int defaultLevel) {
    // Comes first because it may throw, which leaves the earlier offline upgrade in place.
    // Otherwise the newest registration replaces it.
    Register(name, std::move(data), defaultLevel);
    m_offlineEarnings = {name, MIN_TIME_AWAY, MAX_TIME_AWAY, nullptr};
}

void UpgradeManager::RegisterOfflineEarnings(Name name, const Settings& settings,
                                             std::shared_ptr<const ButtonSettings> buttonSettings, int defaultLevel) {
    Register(name, settings, defaultLevel);
    // Divided down to whole seconds, the unit NowInSeconds counts in.
    m_offlineEarnings = {name, SaturatingCast<int>(settings.minTimeAway / TimeUtils::SECOND),
                         SaturatingCast<int>(settings.maxTimeAway / TimeUtils::SECOND), std::move(buttonSettings)};
}

void UpgradeManager::CheckOfflineEarnings() const {
    if (!m_offlineEarnings || OfflineEarningsPopUp::IsShowing()) return;
    const int now = NowInSeconds();
    // Without a stamp the default makes this 0, and a clock set back makes it negative.
    const int away = SaturatingSubtract(now, Vornel::GetInt(TIME_STAMP_KEY, now));
    // With the default bounds, 60 seconds away are too few and 61 enough, while 9000 are paid as
    // 7200.
    if (away <= m_offlineEarnings->minTimeAway) return;

    if (auto* popUp = VNCore::UI::PopUpBase::ShowPopup<OfflineEarningsPopUp>(OfflineEarningsPopUp::PREFAB_NAME)) {
        popUp->Configure(std::min(away, m_offlineEarnings->maxTimeAway), GetValue(m_offlineEarnings->upgrade),
                         m_offlineEarnings->buttonSettings.get());
    }
}

void UpgradeManager::ResetOfflineTime() const {
    Vornel::SetInt(TIME_STAMP_KEY, NowInSeconds());
}

void UpgradeManager::OnApplicationPause(bool paused) {
    // A pause before Configure must not write the stamp, or the absence that Configure is about to
    // measure would be lost.
    if (!m_offlineEarnings || !m_initialised) return;
    if (paused) {
        ResetOfflineTime();
        // The framework has heard of the pause and saved already, and a paused application may never run again.
        Vornel::Save();
    } else {
        CheckOfflineEarnings();
    }
}

}  // namespace VNGameplay
