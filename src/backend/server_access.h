#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "backend/client/request.h"
#include "core/arbor.h"
#include "engine/base/handle.h"

namespace VNServer::Server {
class Server;
}
namespace VNServer::ClientAB {
class ClientABTestSystem;
}
namespace VNServer::Player {
class PlayerHandler;
}

namespace VNCore {

/// The backend client, as other modules reach it. Without the client no request goes out, and there is no player.
class Arbor::ServerAccess {
public:
    ServerAccess(VNServer::Server::Server* server, VNServer::ClientAB::ClientABTestSystem* clientABTestSystem,
                 VNServer::Player::PlayerHandler* playerHandler);

    /// A cached answer arrives inside this call: one younger than `cacheTimeout` ms as the finished one, an older one
    /// through `cacheCallback`. Before there is a player, and while requests are frozen, nothing else may follow.
    void AddRequest(VNServer::Server::Request request, const std::string& groupId,
                    VNServer::Server::ErrorCallback errorCallback, VNServer::Server::ResponseCallback finishedCallback,
                    VNServer::Server::ResponseCallback cacheCallback = {}, std::int64_t cacheTimeout = 0,
                    float responseTimeout = VNServer::Server::NO_RESPONSE_TIMEOUT) const;
    void WriteOutCache() const;

    bool GetHasAuthPlayer() const;
    /// "" until the player exists.
    std::string GetPlayerID() const;
    std::string GetInstallID() const;
    std::string GetPlatformID() const;
    bool GetIsLiveEnvironment() const;
    std::optional<std::string> GetClientABGroupIDFromTestID(const std::string& testID) const;

    VNServer::Server::Server& GetServer() const { return *m_server; }
    VNServer::Player::PlayerHandler* GetPlayerHandler() const { return m_playerHandler.Get(); }

private:
    engine::Handle<VNServer::Server::Server> m_server;
    engine::Handle<VNServer::ClientAB::ClientABTestSystem> m_clientABTestSystem;
    engine::Handle<VNServer::Player::PlayerHandler> m_playerHandler;
};

}  // namespace VNCore
