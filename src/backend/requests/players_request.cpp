/*
 * Builds and queues the requests of the users endpoint. Creating and fetching fill a request by
 * hand and queue it on the server they are given; the others hand theirs to the Queue method of
 * their options. Option values travel as arguments through UpdateArgs, except that creation and
 * the Facebook call put theirs in unAuthPayload. A creation answer passes through
 * NewUserCreatedInterupt before the caller sees it.
 */
#include "backend/requests/players_request.h"

#include "backend/client/server.h"
#include "core/utils/vendor_id.h"

using namespace VNCore;

namespace VNServer::Requests {

namespace {
constexpr const char* ENDPOINT = "users";
}

void PlayersRequest::UsersOptions::UpdateArgs(Table& args) const {
    // The override replaces the base version, so the base's arguments are lost unless it is called
    // by name.
    BaseOptions::UpdateArgs(args);
    args.Set("player_ids", List(m_playerIDs.begin(), m_playerIDs.end()));
}

void PlayersRequest::UpdateOptions::UpdateArgs(Table& args) const {
    BaseOptions::UpdateArgs(args);
    // The pairs refer to the members, so no string is copied to build the list.
    const std::pair<const char*, const std::string&> values[] = {
        {"country", m_countryCode},
        {"facebook_auth_code", m_facebookAuthCode},
        {"facebook_id", m_facebookID},
        {"facebook_business_token", m_facebookBusinessToken},
        {"name", m_name},
        {"push_notification_token", m_notificationToken},
        {"advertising_id", m_advertisingID},
        {"vendor_id", m_vendorID},
        {"adjust_id", m_adjustID},
    };
    for (const auto& [key, value] : values) {
        // With only m_vendorID set, vendor_id is the one key added to those of the base.
        if (!value.empty()) args.Set(key, value);
    }
}

void PlayersRequest::UpdatePlayerAcquisitionDataOptions::UpdateArgs(Table& args) const {
    BaseOptions::UpdateArgs(args);
    args.Set("acquisition", m_acquisition.GenerateFields(Fields::Form::ALL_KEYS));
}

// Unlike UpdateOptions, this keeps empty values, so all nine keys are in the table.
Table PlayersRequest::FBAuthOptions::GeneratePayload() const {
    return {{"auth_player_id", m_authPlayer},
            {"facebook_id", m_facebookID},
            {"facebook_business_token", m_businessToken},
            {"facebook_auth_code", m_authToken},
            {"install_id", m_installID},
            {"locale", m_locale},
            {"game_id", m_gameID},
            {"game_edition_id", m_gameEditionID},
            {"game_edition_version", m_gameEditionVersion}};
}

/// Stands between a creation answer and its caller, so that the credentials are saved first.
struct PlayersRequest::NewUserCreatedInterupt {
    void operator()(const Response& response) const {
        // Returns before the hook, so that an answer without credentials is not announced as a new
        // player. The table uses the "code" and "status" keys that PlayerServer::NewPlayerError
        // reads.
        if (!response->HasNewCredentials()) {
            const Table error{{"code", Server::StatusCodes::NO_CODE_RETURNED},
                              {"status", "The answer lacks the player's id or key"}};
            if (m_errorCallback) m_errorCallback(error);
            return;
        }
        if (s_newUserCreatedServerCallback) s_newUserCreatedServerCallback(response);
        if (m_successCallback) m_successCallback(response);
    }

    ResponseCallback m_successCallback;
    ErrorCallback m_errorCallback;
};

void PlayersRequest::CreateUser(Server::Server& server, const std::optional<std::string>& locale, ErrorCallback error,
                                ResponseCallback success, ResponseCallback cache,
                                const std::optional<Table>& clientABGroups) {
    Server::Request request{.method = "POST", .endpoint = ENDPOINT, .forceDoRequest = true};
    request.unAuthPayload.Set("locale", locale);
    if (clientABGroups) request.unAuthPayload.Set("client_ab_groups", *clientABGroups);
    request.unAuthPayload.Set("vendor_id", Utils::VendorID::get());
    // `error` is needed twice: by the server for a failed request, and by the interrupt for an
    // answer without credentials. It is copied because moving it into one would leave the other
    // without it.
    server.QueueRequest(std::move(request), "", error, NewUserCreatedInterupt{success, error}, cache);
}

void PlayersRequest::GetUsers(Server::Server& server, const std::string& playerID, const UsersOptions& options,
                              ErrorCallback error, ResponseCallback success) {
    Server::Request request{.endpoint = ENDPOINT, .uriObject = playerID, .ignoreFrozenRequestsFlag = true};
    // The request does not go through the options' Queue, so the arguments are filled in here, and
    // the group id and cache time are passed on by hand.
    options.UpdateArgs(request.requestData.args);
    server.QueueRequest(std::move(request), options.requestGroupId, error, success, {}, options.cacheTimeOut);
}

void PlayersRequest::UpdateUser(const std::string& playerID, const UpdateOptions& options, ErrorCallback error,
                                ResponseCallback success) {
    options.Queue({.method = "PUT", .endpoint = ENDPOINT, .uriObject = playerID}, error, success);
}

void PlayersRequest::UpdatePlayerAcquisitionData(UpdatePlayerAcquisitionDataOptions options, ErrorCallback error,
                                                 ResponseCallback success) {
    // A cached answer younger than this time could stand as the finished one; 0 admits none. The
    // options are taken by value, so the caller's copy keeps its own setting.
    options.cacheTimeOut = 0;
    options.Queue({.method = "PUT", .endpoint = ENDPOINT, .uriObject = options.m_playerID}, error, success);
}

void PlayersRequest::FacebookaAuthenticate(FBAuthOptions options, ErrorCallback error, ResponseCallback success) {
    // Overrides the caller's group and cache time, so setting them in the options has no effect
    // here.
    options.requestGroupId.clear();
    options.cacheTimeOut = 0;
    options.Queue({.method = "POST",
                   .endpoint = ENDPOINT,
                   .action = "facebook-authenticate",
                   .unAuthPayload = options.GeneratePayload()},
                  error, success);
}

}  // namespace VNServer::Requests
