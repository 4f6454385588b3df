/*
 * Keeps the current settings document and decides, on a read, whether to ask the backend for a
 * newer one. A request ends in the success or the failure handler, and both clear the flag that
 * holds back the next; a cached copy may replace the document before that. Success restarts the
 * refresh delay, failure sets a growing wait, and a new player forces a request. Initialise has to
 * run first, as both documents are null until then.
 */
#include "settings/game_settings_manager.h"

#include <algorithm>

#include "analytics/analytics_access.h"
#include "analytics/records/app_schemas.h"
#include "backend/records/player.h"
#include "backend/server_access.h"
#include "backend/server_events.h"
#include "core/core_access.h"
#include "core/game_core/load_game_settings.h"
#include "core/utils/time_utils.h"
#include "engine/base/saturate.h"
#include "settings/document/game_settings.h"
#include "settings/game_settings_events.h"

namespace VNGameSettings::GameSettings {

using VNCore::Arbor;
using VNCore::Utils::TimeUtils;
using VNServer::Server::Response;

namespace {

/// Enough for the wait to reach the refresh delay.
constexpr int MAX_DOUBLINGS = 8;

}  // namespace

void GameSettingsManager::Initialise(const IDelegate* delegate) {
    VNServer::Events::ServerEvents::NewPlayer.Subscribe(this, &GameSettingsManager::HandleNewPlayer);
    m_defaultSettings = delegate ? delegate->GetGameSettings() : nullptr;
    // From here on the default is not null, and the current document starts as the same object.
    if (!m_defaultSettings) m_defaultSettings = std::make_shared<GameSettings>();
    m_gameSettings = m_defaultSettings;
}

GameSettingsManager::Document GameSettingsManager::GetGameSettings() {
    const std::int64_t now = TimeUtils::GetEpochTimeMills();
    // The request time is 0 before the first success and after InvalidateSettings. The age is then
    // the whole epoch time, far above the delay, so a fetch is due.
    const std::int64_t age = engine::SaturatingSubtract(now, m_lastGameSettingsRequestTime);
    if (age > GAME_SETTINGS_REQUEST_DELAY && !m_requestSent && now >= m_nextRequestAfter) RequestGameSettings();
    // Returned after the request, which may have put a cached copy here.
    return m_gameSettings;
}

void GameSettingsManager::InvalidateSettings() {
    m_lastGameSettingsRequestTime = 0;
    m_hasSettings = false;
}

engine::Routine GameSettingsManager::RepeatGameSettings() {
    // The manager may be gone by the time a frame has passed, so the handle is tested after each
    // wait.
    const engine::Handle self(this);
    while (self && m_requestSent) co_await engine::NextFrame();
    if (self) GetGameSettings();
}

void GameSettingsManager::DoOnApplicationPause(bool isPaused) {
    const std::int64_t now = TimeUtils::GetEpochTimeMills();
    if (isPaused) {
        m_lastPauseTime = now;
    } else if (m_lastPauseTime > 0) {
        // A pause at 10,000 and a resume at 14,000 add 4,000. Without an earlier pause the branch
        // is skipped, or the whole epoch time would be added.
        m_totalTimeInPause += now - m_lastPauseTime;
    }
}

void GameSettingsManager::RequestGameSettings() {
    // Set before the call, because an answer that comes within it clears the flag; set afterwards,
    // it would block later reads.
    m_requestSent = true;
    m_server.GetGameSettings(m_hasSettings ? GAME_SETTINGS_REQUEST_CACHE_TIME : 0);
}

void GameSettingsManager::GetGameSettingsSuccess(const Response& response) {
    m_requestSent = false;
    m_failuresInARow = 0;
    m_nextRequestAfter = 0;
    m_hasSettings = true;
    // Noted even when the answer holds no document, so an empty answer also waits out the refresh
    // delay.
    m_lastGameSettingsRequestTime = TimeUtils::GetEpochTimeMills();

    Document document = response->GetHelperObject<GameSettings>();
    if (!document) document = response->GetHit<GameSettings>(GameSettings::OBJECT_ID);
    if (!document) return;

    m_gameSettings = std::move(document);
    Arbor::Server()->WriteOutCache();
    // Sent after the document is replaced, so a listener that reads the settings gets the new one.
    GameSettingsEvents::SendGameSettingsUpdatedEvent();
    SendGameSettingsReceivedAnalyticEvent();
}

void GameSettingsManager::GetGameSettingsCache(const Response& response) {
    m_hasSettings = true;
    if (Document cached = response->GetHit<GameSettings>(GameSettings::OBJECT_ID)) m_gameSettings = std::move(cached);
}

// Without a pause, every read of the settings would ask a failing backend again at once.
void GameSettingsManager::GetGameSettingsFail() {
    m_requestSent = false;
    // The count is read before it rises: the waits are 30,000, 60,000, 120,000, 240,000 and
    // 480,000 ms, then the cap of 600,000. Limiting the shift keeps a long run of failures from
    // overflowing it.
    const int doublings = std::min(m_failuresInARow, MAX_DOUBLINGS);
    m_failuresInARow = engine::SaturatingAdd(m_failuresInARow, 1);
    const std::int64_t wait = std::min(FAILED_REQUEST_DELAY << doublings, GAME_SETTINGS_REQUEST_DELAY);
    m_nextRequestAfter = engine::SaturatingAdd(TimeUtils::GetEpochTimeMills(), wait);
}

// A fetch made before there was a player was never sent, so this one does not wait for it.
void GameSettingsManager::HandleNewPlayer(const VNServer::Requests::Player& /*player*/) {
    // Comes first, so that the request goes out with a cache time of 0.
    InvalidateSettings();
    RequestGameSettings();
}

void GameSettingsManager::SendGameSettingsReceivedAnalyticEvent() const {
    const auto* useStats = Arbor::Core() ? Arbor::Core()->GetUseStats() : nullptr;
    // While requests are frozen the cache answers the very first read, which comes before analytics has started.
    if (!useStats || !Arbor::Analytics()) return;

    const std::int64_t start = VNGameCore::LoadGame::VNLoadGameSettings::LoadingStartTime;
    // Loading that began at 1,000 and ends at 9,000 with 3,000 of pause counts as 5,000. A
    // negative start gives 0.
    const std::int64_t duration = start < 0 ? 0 : TimeUtils::GetEpochTimeMills() - start - m_totalTimeInPause;
    Arbor::Analytics()->AddEvent(
        VNAnalytics::Analytics::GameSettingsReceivedSchema(static_cast<float>(duration), useStats->GetNumberOfBoots()));
}

}  // namespace VNGameSettings::GameSettings
