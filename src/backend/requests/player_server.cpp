/*
 * Turns player operations into requests on the users endpoint, and their answers into calls on one
 * delegate. Creating and fetching use the server passed in, while the updates go through the
 * request options. A creation answer has a path of its own, because it counts as a success even
 * without a player record.
 */
#include "backend/requests/player_server.h"

#include <fmt/core.h>

#include "core/core_access.h"
#include "platform/sdks/crash_reporter.h"
#include "platform/service.h"

using namespace VNCore;

namespace VNServer::Requests {

using UpdateOptions = PlayersRequest::UpdateOptions;

void PlayerServer::CreatePlayer(Server::Server& server, const std::optional<Table>& clientABGroups) {
    PlayersRequest::CreateUser(server, Arbor::Core()->DeviceGetLanguageCode(), Bind(&PlayerServer::NewPlayerError),
                               Bind(&PlayerServer::NewPlayerSuccess), {}, clientABGroups);
}

void PlayerServer::GetPlayer(Server::Server& server, const std::string& playerID) {
    // The id goes in twice: as the object of the request and as the only entry of the player_ids
    // list.
    PlayersRequest::GetUsers(server, playerID, PlayersRequest::UsersOptions({playerID}),
                             Bind(&PlayerServer::GetPlayerError), Bind(&PlayerServer::GetPlayerSuccess));
}

void PlayerServer::UpdatePlayer(const std::string& playerID, const std::string& countryCode) {
    Update(playerID, &UpdateOptions::m_countryCode, countryCode);
}

void PlayerServer::UpdatePlayerAdvertisingID(const std::string& playerID, const std::string& hashedID) {
    Update(playerID, &UpdateOptions::m_advertisingID, hashedID);
}

void PlayerServer::UpdatePlayerNotificationToken(const std::string& playerID, const std::string& token) {
    Update(playerID, &UpdateOptions::m_notificationToken, token);
}

void PlayerServer::UpdatePlayerVendorID(const std::string& playerID, const std::string& vendorID) {
    Update(playerID, &UpdateOptions::m_vendorID, vendorID);
}

void PlayerServer::UpdateAcquisition(const std::string& playerID, const Player::Acquisition& acquisition) {
    PlayersRequest::UpdatePlayerAcquisitionData({playerID, acquisition}, {}, {});
}

// `field` points to a member of UpdateOptions, so one body serves all the single-value updates.
// The other values stay empty and are therefore not sent; an empty `value` is left out as well.
void PlayerServer::Update(const std::string& playerID, std::string UpdateOptions::* field, const std::string& value) {
    UpdateOptions options;
    options.*field = value;
    PlayersRequest::UpdateUser(playerID, options, Bind(&PlayerServer::UpdatePlayerError),
                               Bind(&PlayerServer::UpdatePlayerSuccess));
}

void PlayerServer::NewPlayerSuccess(const Response& response) {
    std::shared_ptr<Player> player = response->GetHitFromIndex<Player>(0);
    if (!player) {
        // The credentials are saved, so the player exists even though its record did not come along.
        player = std::make_shared<Player>();
        // Gives the bare player its id; its other fields keep their defaults.
        player->objectID = response->GetObjectId().value_or("");
    }
    m_delegate.PlayerCreated(player);
}

void PlayerServer::NewPlayerError(const Table& error) {
    constexpr int UNKNOWN_CODE = -2;
    // A pointer, null when the status is not a string, hence the "none" below. With neither value
    // readable the log says "NewPlayerError code: -2, status: none".
    const auto* status = error.Get("status").As<std::string>();
    auto& crashReporter = platform::Service<platform::CrashReporter>();
    crashReporter.Log(fmt::format("NewPlayerError code: {}, status: {}",
                                  error.Get("code").AsInteger().value_or(UNKNOWN_CODE), status ? *status : "none"));
    crashReporter.LogException("NewPlayerError");
    m_delegate.Error();
}

// A missing record is an error even when the request itself succeeded, which keeps a null player
// from reaching HandlePlayer.
void PlayerServer::GetPlayerSuccess(const Response& response) {
    if (const auto player = response->GetHitFromIndex<Player>(0)) {
        m_delegate.HandlePlayer(player, response);
    } else {
        m_delegate.Error();
    }
}

}  // namespace VNServer::Requests
