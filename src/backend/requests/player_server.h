/*
 * Declares the class that manages a player on the backend and the delegate that hears the outcome.
 * Fetches and single-value updates end in the same handlers, whereas a creation has its own, so
 * the delegate can tell a new player from a known one but not a fetch from an update. Error
 * carries no details and may follow any of these three.
 */
#pragma once

#include "backend/requests/players_request.h"

namespace VNServer::Requests {

/// Creates, fetches and updates this device's player.
class PlayerServer : public BaseServer {
public:
    struct IDelegate {
        virtual ~IDelegate() = default;
        /// After a fetch or an update. The player is never null.
        virtual void HandlePlayer(std::shared_ptr<const Player> player, const Response& response) = 0;
        // The player may hold little more than its id, when the creation answer brought no record.
        virtual void PlayerCreated(std::shared_ptr<const Player> player) = 0;
        virtual void Error() = 0;
    };

    explicit PlayerServer(IDelegate& delegate) : m_delegate(delegate) {}

    void CreatePlayer(Server::Server& server, const std::optional<VNCore::Table>& clientABGroups);
    void GetPlayer(Server::Server& server, const std::string& playerID);

    void UpdatePlayer(const std::string& playerID, const std::string& countryCode);
    void UpdatePlayerAdvertisingID(const std::string& playerID, const std::string& hashedID);
    void UpdatePlayerNotificationToken(const std::string& playerID, const std::string& token);
    void UpdatePlayerVendorID(const std::string& playerID, const std::string& vendorID);
    /// The outcome is not reported.
    void UpdateAcquisition(const std::string& playerID, const Player::Acquisition& acquisition);

private:
    void Update(const std::string& playerID, std::string PlayersRequest::UpdateOptions::* field,
                const std::string& value);
    void NewPlayerSuccess(const Response& response);
    void NewPlayerError(const VNCore::Table& error);
    void GetPlayerSuccess(const Response& response);
    void GetPlayerError(const VNCore::Table& /*error*/) { m_delegate.Error(); }
    // The answer to an update must carry the player record, as a fetch's does, or it ends in
    // Error.
    void UpdatePlayerSuccess(const Response& response) { GetPlayerSuccess(response); }
    void UpdatePlayerError(const VNCore::Table& error) { GetPlayerError(error); }

    // Not owned. It must stay alive for as long as an answer may reach this object.
    IDelegate& m_delegate;
};

}  // namespace VNServer::Requests
