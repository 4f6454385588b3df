#pragma once

#include <cstdint>
#include <memory>

#include "backend/requests/game_settings_requests.h"
#include "engine/routines/routine.h"

namespace VNServer::Requests {
struct Player;
}

namespace VNGameSettings::GameSettings {

struct GameSettings;

/// Holds the one current settings document: first the designer's default, then a cached copy, then what the backend
/// sends. Reading it is what keeps it fresh.
class GameSettingsManager final : public engine::Tracked, private VNServer::Requests::GameSettingsServer::IDelegate {
public:
    using Document = std::shared_ptr<const GameSettings>;

    struct IDelegate {
        virtual ~IDelegate() = default;
        /// The default document, or null.
        virtual Document GetGameSettings() const = 0;
    };

    /// Milliseconds between refreshes, and for which a cached document may answer one.
    static constexpr std::int64_t GAME_SETTINGS_REQUEST_DELAY = 600'000;
    static constexpr std::int32_t GAME_SETTINGS_REQUEST_CACHE_TIME = 540'000;
    /// After a failed fetch, the next waits this long; it doubles with every further failure in a row, up to the
    /// refresh delay.
    static constexpr std::int64_t FAILED_REQUEST_DELAY = 30'000;

    /// Fetches nothing yet.
    void Initialise(const IDelegate* delegate);

    /// Starts a fetch when the document is old. A cached copy is taken within this call.
    Document GetGameSettings();
    Document GetDefaultGameSettings() const { return m_defaultSettings; }
    /// Whether the document came from the backend or its cache.
    bool HasSettings() const { return m_hasSettings; }
    /// Makes the next read go to the backend.
    void InvalidateSettings();
    /// Reads the settings once more when the fetch under way has ended.
    engine::Routine RepeatGameSettings();

    void DoOnApplicationPause(bool isPaused);

private:
    void RequestGameSettings();
    void GetGameSettingsSuccess(const VNServer::Server::Response& response) override;
    void GetGameSettingsCache(const VNServer::Server::Response& response) override;
    void GetGameSettingsFail() override;
    void HandleNewPlayer(const VNServer::Requests::Player& player);
    void SendGameSettingsReceivedAnalyticEvent() const;

    VNServer::Requests::GameSettingsServer m_server{*this};
    Document m_defaultSettings;
    Document m_gameSettings;
    std::int64_t m_lastGameSettingsRequestTime = 0;
    std::int64_t m_totalTimeInPause = 0;
    std::int64_t m_lastPauseTime = 0;
    /// Epoch ms before which no fetch starts, after failures.
    std::int64_t m_nextRequestAfter = 0;
    int m_failuresInARow = 0;
    bool m_requestSent = false;
    bool m_hasSettings = false;
};

}  // namespace VNGameSettings::GameSettings
