#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/requests/player_server.h"
#include "engine/routines/routine.h"

namespace VNCore::Utils {
class DeviceSettingsManager;
}
namespace VNServer::ClientAB {
class ClientABTestSystem;
}

namespace VNServer::Player {

/// Creates the device's backend player at the first start and fetches it at every later one, announces it through
/// ServerEvents, and keeps its advertising id and push token up to date.
class PlayerHandler final : public engine::Tracked, private Requests::PlayerServer::IDelegate {
public:
    void Initialise(Server::Server& server, VNCore::Utils::DeviceSettingsManager* deviceSettingsManager,
                    ClientAB::ClientABTestSystem& clientABTestSystem);

    /// For a player that the backend no longer knows: a new one is made.
    void Renew();

    static constexpr float FIRST_RETRY_SECONDS = 30;
    static constexpr float LONGEST_RETRY_SECONDS = 600;

private:
    void CreateOrGetPlayer();
    void CreatePlayer();
    void HandlePlayer(std::shared_ptr<const Requests::Player> player, const Server::Response& response) override;
    void PlayerCreated(std::shared_ptr<const Requests::Player> player) override;
    /// Until this run has a player, asks again after a pause that doubles up to ten minutes.
    void Error() override;
    engine::Routine AskAgainAfter(float seconds);
    void SetPlayer(std::shared_ptr<const Requests::Player> player);
    /// Once a run, in one line: the backend sees a new player, though the progress on this device stays.
    void TellOfNewPlayer();

    void HandleIDFAReceived(bool trackingEnabled);
    void RequestAdvertisingID();
    void GotAdvertisingIdentifier(const std::string& advertisingId, bool trackingEnabled, const std::string& error);
    static void SendADIDEvent(const std::string& hash);
    void GotNotificationToken(const std::string& token);
    void UpdatePlayerSegments(const VNCore::Table& extraData);

    Requests::PlayerServer m_playerServer{*this};
    engine::Handle<Server::Server> m_server;
    /// Null until the first answer.
    std::shared_ptr<const Requests::Player> m_player;
    bool m_requestedAdvertisingIDThisBoot = false;
    ClientAB::ClientABTestSystem* m_clientABTestSystem = nullptr;
    /// Drawn once, so that asking again sends the same.
    std::optional<std::optional<VNCore::Table>> m_clientABGroups;
    float m_nextRetrySeconds = FIRST_RETRY_SECONDS;
    bool m_isRetryWaiting = false;
    bool m_hasToldOfNewPlayer = false;
    std::vector<std::string> m_segmentIDs;
};

}  // namespace VNServer::Player
