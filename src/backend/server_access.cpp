/*
 * Forwards calls from other modules to the backend client. The methods test their handle first, so
 * a missing client gives a quiet default: an empty string, false, nullopt or no request at all.
 * Identity comes from the server's auth player, read anew at each call and not kept here.
 */
#include "backend/server_access.h"

#include "backend/client/server.h"
#include "backend/player/client_ab_test_system.h"
#include "backend/player/player_handler.h"

using namespace VNServer::Server;

namespace VNCore {

Arbor::ServerAccess::ServerAccess(VNServer::Server::Server* server,
                                  VNServer::ClientAB::ClientABTestSystem* clientABTestSystem,
                                  VNServer::Player::PlayerHandler* playerHandler)
    : m_server(server), m_clientABTestSystem(clientABTestSystem), m_playerHandler(playerHandler) {}

void Arbor::ServerAccess::AddRequest(Request request, const std::string& groupId, ErrorCallback errorCallback,
                                     ResponseCallback finishedCallback, ResponseCallback cacheCallback,
                                     std::int64_t cacheTimeout, float responseTimeout) const {
    // Without a server none of the callbacks runs, the error one included, so a caller must not
    // count on one of them to finish its work.
    if (m_server)
        m_server->QueueRequest(std::move(request), groupId, std::move(errorCallback), std::move(finishedCallback),
                               std::move(cacheCallback), cacheTimeout, responseTimeout);
}

void Arbor::ServerAccess::WriteOutCache() const {
    if (m_server) m_server->WriteOutCache();
}

bool Arbor::ServerAccess::GetHasAuthPlayer() const {
    // A server alone is not enough: while the id is "" the answer is false.
    return m_server && !m_server->GetAuthPlayer().authPlayerId.empty();
}

std::string Arbor::ServerAccess::GetPlayerID() const {
    return m_server ? m_server->GetAuthPlayer().authPlayerId : "";
}

std::string Arbor::ServerAccess::GetInstallID() const {
    return m_server ? m_server->GetAuthPlayer().authInstallId : "";
}

// The value returned is the id of the game edition.
std::string Arbor::ServerAccess::GetPlatformID() const {
    return m_server ? m_server->GetAuthPlayer().authGameEditionId : "";
}

bool Arbor::ServerAccess::GetIsLiveEnvironment() const {
    return m_server && m_server->IsCurrentEnvironmentLive();
}

std::optional<std::string> Arbor::ServerAccess::GetClientABGroupIDFromTestID(const std::string& testID) const {
    return m_clientABTestSystem ? m_clientABTestSystem->GetGroupIDFromTestID(testID) : std::nullopt;
}

}  // namespace VNCore
