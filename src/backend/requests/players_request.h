/*
 * Holds the option types and the static calls for players on the backend. The calls return nothing
 * and report through their callbacks. The class has no per-object state; what is shared is one
 * process-wide hook that runs on each successful creation, so it must be set before the creation
 * whose answer it is to see.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/records/player.h"
#include "backend/requests/base_server.h"

namespace VNServer::Server {
class Server;
}

namespace VNServer::Requests {

/// The "users" endpoint. Creating and fetching take the server itself, because they run before the hub knows it.
class PlayersRequest {
public:
    struct UsersOptions : BaseOptions {
        explicit UsersOptions(std::vector<std::string> playerIDs) : m_playerIDs(std::move(playerIDs)) {}
        void UpdateArgs(VNCore::Table& args) const override;

    private:
        std::vector<std::string> m_playerIDs;
    };

    /// Only the values that are not empty are sent.
    struct UpdateOptions : BaseOptions {
        void UpdateArgs(VNCore::Table& args) const override;

        std::string m_countryCode;
        std::string m_facebookAuthCode;
        std::string m_facebookBusinessToken;
        std::string m_name;
        std::string m_facebookID;
        std::string m_notificationToken;
        std::string m_advertisingID;
        std::string m_vendorID;
        std::string m_adjustID;
    };

    struct UpdatePlayerAcquisitionDataOptions : BaseOptions {
        UpdatePlayerAcquisitionDataOptions(std::string playerID, Player::Acquisition acquisition)
            : m_playerID(std::move(playerID)), m_acquisition(std::move(acquisition)) {}
        void UpdateArgs(VNCore::Table& args) const override;

        // Names the object of the request; only the acquisition is added as an argument.
        std::string m_playerID;
        Player::Acquisition m_acquisition;
    };

    // Has no UpdateArgs of its own: its values reach the request through GeneratePayload.
    struct FBAuthOptions : BaseOptions {
        VNCore::Table GeneratePayload() const;

        std::string m_authPlayer;
        std::string m_facebookID;
        std::string m_businessToken;
        std::string m_authToken;
        std::string m_installID;
        std::string m_locale;
        std::string m_gameID;
        std::string m_gameEditionID;
        std::string m_gameEditionVersion;
    };

    /// An answer without an id or a key is an error. Otherwise the new-user hook runs before `success`.
    static void CreateUser(Server::Server& server, const std::optional<std::string>& locale, ErrorCallback error,
                           ResponseCallback success, ResponseCallback cache,
                           const std::optional<VNCore::Table>& clientABGroups);
    // The options supply the group and cache time. No cache callback is passed on, so an older
    // cached answer goes unreported.
    static void GetUsers(Server::Server& server, const std::string& playerID, const UsersOptions& options,
                         ErrorCallback error, ResponseCallback success);
    // Needs no server argument, because the options queue the request themselves.
    static void UpdateUser(const std::string& playerID, const UpdateOptions& options, ErrorCallback error,
                           ResponseCallback success);
    static void UpdatePlayerAcquisitionData(UpdatePlayerAcquisitionDataOptions options, ErrorCallback error,
                                            ResponseCallback success);
    static void FacebookaAuthenticate(FBAuthOptions options, ErrorCallback error, ResponseCallback success);

    // There is one hook: a later call replaces the earlier one, and an empty callback removes it.
    static void SetNewUserCreatedServerCallback(ResponseCallback hook) {
        s_newUserCreatedServerCallback = std::move(hook);
    }

private:
    // Nested so that it can reach the private hook below.
    struct NewUserCreatedInterupt;

    static inline ResponseCallback s_newUserCreatedServerCallback;
};

}  // namespace VNServer::Requests
